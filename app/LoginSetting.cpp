/*
 * Stores the accepted login texts as salted PBKDF2-HMAC-SHA256 records in one file under the
 * user's configuration folder, and checks typed text against them. WriteSetting turns each text
 * into a line through MakeRecord and replaces the file. IsAccepted reads the file anew at each
 * call, parses it and derives one hash per record from that record's own salt and iteration count.
 * Writing and checking hold the summed iterations to the same CheckBudgetIterations, since a check
 * costs the sum over all records.
 */
#include "app/LoginSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>
#include <sys/stat.h>

#include "platform/system/FileWriter.h"
#include "platform/system/Files.h"
#include "platform/system/Trace.h"

namespace qvn::app::login {

namespace {

constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr qint64 MaxSettingBytes = 64 * 1024;
const QByteArray RecordTag = "pbkdf2-sha256";


// The volatile pointer keeps the compiler from dropping writes to a buffer that is released right
// after. data() detaches first, so another array sharing these bytes keeps them.
void Wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) {
        volatile char* p = bytes.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = 0;
    }
    bytes.clear();
}

// A record is tag$iterations$salt$hash, the last two in Base64, whose alphabet has no '$', so a
// good line splits into exactly four parts. `out` is touched only once every check has passed.
bool ParseRecord(const QByteArray& line, SettingRecord& out) {
    const QList<QByteArray> parts = line.trimmed().split('$');
    if (parts.size() != 4 || parts[0] != RecordTag) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations) return false;
    // Without the abort option the decoder would skip bad characters, and a damaged line would
    // give a different salt or hash instead of being rejected.
    const auto salt = QByteArray::fromBase64Encoding(parts[2], QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3], QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || (*salt).isEmpty() || (*hash).size() != HashBytes) return false;
    out.iterations = iterations;
    out.salt = *salt;
    out.hash = *hash;
    return true;
}

// The setting's text; empty when there is none or it is no regular file (a
// pipe there would block the check, a device never end it).
QByteArray ReadSettingText() {
    QByteArray content;
    std::FILE* file = qvn::sys::OpenRegularFileForReading(QFile::encodeName(SettingFilePath()).toStdString());
    if (!file) return content;
    content.resize(MaxSettingBytes);
    const std::size_t n = std::fread(content.data(), 1, static_cast<std::size_t>(MaxSettingBytes), file);
    std::fclose(file);
    // Shrinks the buffer to what was really read; otherwise the zero bytes behind a short file
    // would count as content.
    content.resize(static_cast<qsizetype>(n));
    return content;
}

// Collects the differences of all bytes instead of stopping at the first, so the time taken does
// not tell how many leading bytes matched.
bool EqualConstantTime(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// A line that does not parse is dropped and the others still count; a blank one fails on its
// number of parts.
std::vector<SettingRecord> ParseSetting(const QByteArray& content) {
    std::vector<SettingRecord> records;
    for (const QByteArray& line : content.left(MaxSettingBytes).split('\n')) {
        if (line.startsWith('#')) continue;
        SettingRecord r;
        if (ParseRecord(line, r)) records.push_back(r);
    }
    return records;
}

long long CheckWork(const std::vector<SettingRecord>& records) {
    long long work = 0;
    for (const SettingRecord& r : records) work += r.iterations;
    return work;
}

QString SettingFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/qvn/login";
}

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray out;
    // Each block yields 32 bytes: a length of 32 takes one round, while 40 would take two and lose
    // 24 bytes in the final truncate.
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
        // Starts at 1 because the HMAC over salt and counter is already the first iteration.
        // reset() keeps the key.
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

// The salt is fresh at each call, so the same text gives a different line every time.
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
    // Widened before multiplying, so the product cannot overflow an int. A refusal comes before
    // anything on disk is touched.
    if (static_cast<long long>(texts.size()) * iterations > CheckBudgetIterations) {
        if (error) *error = QString("%1 texts of %2 iterations are more than a check may cost (%3 in all)")
                                .arg(texts.size()).arg(iterations).arg(CheckBudgetIterations);
        return false;
    }
    const QString path = SettingFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) *error = "cannot create " + folder;
        return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);

    QByteArray content = "# QVN debug login: salted PBKDF2-HMAC-SHA256, one accepted text per line\n";
    for (const QByteArray& text : texts) content += MakeRecord(text, iterations) + '\n';

    // Written whole to a private temporary file and renamed, so that the
    // setting is never readable by others, not even for a moment, and a
    // failed write leaves the old setting as it was.
    const bool ok = qvn::sys::WriteWholeFile(QFile::encodeName(path).toStdString(),
                                             std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                                             {.privateFile = true});
    if (!ok && error) *error = "cannot write " + path;
    return ok;
}

// A setting that does not exist counts as removed.
bool RemoveSetting() {
    const QString path = SettingFilePath();
    return !QFile::exists(path) || QFile::remove(path);
}

bool IsAccepted(const QString& text) {
    const QByteArray content = ReadSettingText();
    const std::vector<SettingRecord> records = ParseSetting(content);
    if (records.empty()) return false;
    if (CheckWork(records) > CheckBudgetIterations) {
        // Said once per setting, not at every try of the login.
        static QByteArray refused;
        // Taken over the whole content, so an edited setting that is still too costly is reported
        // again.
        const QByteArray id = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
        if (id != refused) {
            refused = id;
            qvn::sys::Trace("Login setting " + SettingFilePath().toStdString() +
                            " asks for more work than a check may take; it accepts nothing");
        }
        return false;
    }
    // Hashed as UTF-8, so the bytes given to WriteSetting must be UTF-8 too for non-ASCII text to
    // match.
    QByteArray typed = text.toUtf8();
    bool accepted = false;
    for (const SettingRecord& r : records) {
        QByteArray hash = Pbkdf2Sha256(typed, r.salt, r.iterations, HashBytes);
        // The comparison stands left of the ||, so it runs for every record, even after a match.
        accepted = EqualConstantTime(hash, r.hash) || accepted;
        Wipe(hash);
    }
    Wipe(typed);
    return accepted;
}

}  // namespace qvn::app::login
