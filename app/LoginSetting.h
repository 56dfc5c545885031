#pragma once
// The texts that the hidden debug login accepts. They are a per-user setting,
// never part of the program: a file in the desktop's configuration folder
// holds one salted PBKDF2-HMAC-SHA256 hash per accepted text, never the text.
// A missing, empty or unreadable setting accepts nothing.
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace qvn::app::login {

constexpr int DefaultIterations = 100000;  // about 0.3 s per accepted text here
constexpr int MaxIterations = 10000000;
// All that one check may cost: the iterations of every record together, about
// a second here. The check runs on the window's thread; a setting that asks
// for more accepts nothing (and says so once) rather than hang the tool.
constexpr long long CheckBudgetIterations = 3LL * DefaultIterations;

// One record of the setting: a salted hash of one accepted text.
struct SettingRecord {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// The records of a setting's text (at most its first 64 KB); lines that are
// comments or no valid record are left out.
std::vector<SettingRecord> ParseSetting(const QByteArray& content);
// What checking a text against these records costs, in iterations.
long long CheckWork(const std::vector<SettingRecord>& records);

// <configuration folder>/qvn/login, the folder from QStandardPaths (XDG_CONFIG_HOME).
QString SettingFilePath();

// RFC 8018 PBKDF2 with HMAC-SHA256.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// One line of the setting for `text`, with a fresh random salt.
QByteArray MakeRecord(const QByteArray& text, int iterations = DefaultIterations);

// Writes the setting file (folder 0700, file 0600), replacing an earlier one.
// False with `error` set when it cannot be written, or when checking it
// would cost more than CheckBudgetIterations.
bool WriteSetting(const std::vector<QByteArray>& texts, QString* error,
                  int iterations = DefaultIterations);
bool RemoveSetting();

// True when `text` is one of the accepted texts (exact, case-sensitive). Every
// record is checked and compared in constant time; the UTF-8 copy of the text
// is wiped before returning. The setting is read only when it is a regular
// file; one over the work budget accepts nothing, and a trace line says so
// once for that setting.
bool IsAccepted(const QString& text);

}  // namespace qvn::app::login
