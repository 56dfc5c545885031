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

// <configuration folder>/qvn/login, the folder from QStandardPaths (XDG_CONFIG_HOME).
QString SettingFilePath();

// RFC 8018 PBKDF2 with HMAC-SHA256.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// One line of the setting for `text`, with a fresh random salt.
QByteArray MakeRecord(const QByteArray& text, int iterations = DefaultIterations);

// Writes the setting file (folder 0700, file 0600), replacing an earlier one.
// False with `error` set when it cannot be written.
bool WriteSetting(const std::vector<QByteArray>& texts, QString* error,
                  int iterations = DefaultIterations);
bool RemoveSetting();

// True when `text` is one of the accepted texts (exact, case-sensitive). Every
// record is checked and compared in constant time; the UTF-8 copy of the text
// is wiped before returning.
bool IsAccepted(const QString& text);

}  // namespace qvn::app::login
