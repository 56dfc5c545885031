#include "app/LoginSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvn::app::login {

namespace {

constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr qint64 MaxSettingBytes = 64 * 1024;
const QByteArray RecordTag = "pbkdf2-sha256";

struct Record {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

void Wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) {
        volatile char* p = bytes.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = 0;
    }
    bytes.clear();
}

bool ParseRecord(const QByteArray& line, Record& out) {
    const QList<QByteArray> parts = line.trimmed().split('$');
    if (parts.size() != 4 || parts[0] != RecordTag) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations) return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2], QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3], QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || (*salt).isEmpty() || (*hash).size() != HashBytes) return false;
    out.iterations = iterations;
    out.salt = *salt;
    out.hash = *hash;
    return true;
}

std::vector<Record> ReadRecords() {
    std::vector<Record> records;
    QFile file(SettingFilePath());
    if (!file.open(QIODevice::ReadOnly)) return records;
    const QByteArray content = file.read(MaxSettingBytes);
    for (const QByteArray& line : content.split('\n')) {
        if (line.startsWith('#')) continue;
        Record r;
        if (ParseRecord(line, r)) records.push_back(r);
    }
    return records;
}

bool EqualConstantTime(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

QString SettingFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/qvn/login";
}

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray out;
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray counter(4, 0);
        counter[0] = static_cast<char>(block >> 24);
        counter[1] = static_cast<char>(block >> 16);
        counter[2] = static_cast<char>(block >> 8);
        counter[3] = static_cast<char>(block);
        mac.reset();
        mac.addData(salt);
        mac.addData(counter);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
        }
        out.append(t);
        Wipe(u);
        Wipe(t);
    }
    out.truncate(length);
    return out;
}

QByteArray MakeRecord(const QByteArray& text, int iterations) {
    QByteArray salt(SaltBytes, 0);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    QByteArray hash = Pbkdf2Sha256(text, salt, iterations, HashBytes);
    QByteArray line = RecordTag + '$' + QByteArray::number(iterations) + '$' + salt.toBase64() + '$' +
                      hash.toBase64();
    Wipe(hash);
    return line;
}

bool WriteSetting(const std::vector<QByteArray>& texts, QString* error, int iterations) {
    const QString path = SettingFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) *error = "cannot create " + folder;
        return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);

    QByteArray content = "# QVN debug login: salted PBKDF2-HMAC-SHA256, one accepted text per line\n";
    for (const QByteArray& text : texts) content += MakeRecord(text, iterations) + '\n';

    // Written to a private temporary file and renamed, so that the setting is
    // never readable by others, not even for a moment, and never half written.
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".new";
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = QString("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::fchmod(fd, 0600);
    qsizetype done = 0;
    bool ok = true;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    if (::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.constData(), target.constData()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.constData());
        if (error) *error = "cannot write " + path;
    }
    return ok;
}

bool RemoveSetting() {
    const QString path = SettingFilePath();
    return !QFile::exists(path) || QFile::remove(path);
}

bool IsAccepted(const QString& text) {
    const std::vector<Record> records = ReadRecords();
    if (records.empty()) return false;
    QByteArray typed = text.toUtf8();
    bool accepted = false;
    for (const Record& r : records) {
        QByteArray hash = Pbkdf2Sha256(typed, r.salt, r.iterations, HashBytes);
        accepted = EqualConstantTime(hash, r.hash) || accepted;
        Wipe(hash);
    }
    Wipe(typed);
    return accepted;
}

}  // namespace qvn::app::login
