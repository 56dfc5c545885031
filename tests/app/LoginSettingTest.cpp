// The debug login's accepted texts: a per-user setting of salted hashes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "app/LoginSetting.h"
#include "platform/system/Trace.h"
#include "support/ScratchDir.h"
#include "support/WriteFailures.h"

namespace login = qvn::app::login;

namespace {

// Points the desktop's configuration folder at a scratch folder.
class LoginSettingTest : public ::testing::Test {
protected:
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // that getenv returned.
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("XDG_CONFIG_HOME", (scratch_.Path() / "config").c_str(), 1);
    }
    // An unset variable and an empty one are different states, so hadOld_ decides between
    // restoring a value and removing the variable.
    void TearDown() override {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    qvn::test::ScratchDir scratch_;
    bool hadOld_ = false;
    std::string old_;
};

TEST(Pbkdf2, KnownVectors) {
    // Published PBKDF2-HMAC-SHA256 vectors (password "password", salt "salt").
    EXPECT_EQ(login::Pbkdf2Sha256("password", "salt", 1, 32).toHex(),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    // With one iteration there is nothing to combine; the second vector also covers the XOR of
    // successive rounds.
    EXPECT_EQ(login::Pbkdf2Sha256("password", "salt", 2, 32).toHex(),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    // 40 bytes are more than one SHA-256 output of 32, so the derivation has to go on to a second
    // block and use only its first 8 bytes.
    EXPECT_EQ(login::Pbkdf2Sha256("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40)
                  .toHex(),
              "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
}

TEST_F(LoginSettingTest, NoSettingAcceptsNothing) {
    EXPECT_FALSE(QFile::exists(login::SettingFilePath()));
    EXPECT_FALSE(login::IsAccepted(""));
    EXPECT_FALSE(login::IsAccepted("anything"));
}

TEST_F(LoginSettingTest, EmptyOrGarbledSettingAcceptsNothing) {
    QString error;
    ASSERT_TRUE(login::WriteSetting({}, &error, 10)) << error.toStdString();
    EXPECT_FALSE(login::IsAccepted(""));
    QFile f(login::SettingFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is the very text tried below, but in the clear, so it must not count as a
    // record. The second has the shape of a record with an iteration count of zero.
    f.write("secret\npbkdf2-sha256$0$AAAA$AAAA\n");
    f.close();
    EXPECT_FALSE(login::IsAccepted("secret"));
}

TEST_F(LoginSettingTest, AcceptsExactlyTheStoredTexts) {
    QString error;
    // 50 iterations in place of the default keep the checks quick; the count is stored in the
    // record, so the check uses the same one.
    ASSERT_TRUE(login::WriteSetting({"Open Sesame", "zweites"}, &error, 50)) << error.toStdString();
    EXPECT_TRUE(login::IsAccepted("Open Sesame"));
    EXPECT_TRUE(login::IsAccepted("zweites"));
    EXPECT_FALSE(login::IsAccepted("open Sesame"));
    EXPECT_FALSE(login::IsAccepted("Open Sesame "));
    // Four blanks are what the main window puts into its login field after an attempt, so they
    // must not pass as a text.
    EXPECT_FALSE(login::IsAccepted("    "));
    EXPECT_FALSE(login::IsAccepted(""));
}

// Every byte of the stored hash counts: a record whose hash is the true one
// with a single byte changed refuses the text.
TEST_F(LoginSettingTest, HashWithOneByteChangedRefusesTheText) {
    const QByteArray text = "Open Sesame";
    const QByteArray salt = "0123456789abcdef";
    // Salt and iteration count are fixed here and the record is put together by hand, so the hash
    // is the only part that varies between the cases.
    const QByteArray hash = login::Pbkdf2Sha256(text, salt, 10, 32);
    auto writeRecord = [&](const QByteArray& stored) {
        QFile f(login::SettingFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("pbkdf2-sha256$10$" + salt.toBase64() + '$' + stored.toBase64() + '\n');
    };
    QString error;
    ASSERT_TRUE(login::WriteSetting({}, &error, 10)) << error.toStdString();  // the folder
    writeRecord(hash);
    ASSERT_TRUE(login::IsAccepted(QString::fromLatin1(text)));  // the record as made is good
    // Both ends and the middle of the 32 bytes are tried, so a comparison that starts late or
    // stops early would show up.
    const struct {
        const char* name;
        int index;
    } changed[] = {{"first byte", 0}, {"middle byte", 16}, {"last byte", 31}};
    for (const auto& c : changed) {
        SCOPED_TRACE(c.name);
        QByteArray stored = hash;
        // Flipping one bit changes the byte whatever its value was; storing a fixed value could
        // happen to leave it the same.
        stored[c.index] = static_cast<char>(stored[c.index] ^ 0x01);
        writeRecord(stored);
        EXPECT_FALSE(login::IsAccepted(QString::fromLatin1(text)));
    }
}

TEST_F(LoginSettingTest, StoredPrivatelyAndNeverInTheClear) {
    QString error;
    ASSERT_TRUE(login::WriteSetting({"Open Sesame"}, &error, 50)) << error.toStdString();
    const QString path = login::SettingFilePath();
    EXPECT_TRUE(path.startsWith(QString::fromStdString((scratch_.Path() / "config").string())));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask removes the file type bits that st_mode also carries. The file is for its owner to
    // read and write, and the folder around it is closed to others as well.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_FALSE(content.contains("Open Sesame"));
    // Records hold their salt and hash in Base64, so the text is looked for in that form too,
    // where the plain search would miss it.
    EXPECT_FALSE(content.contains(QByteArray("Open Sesame").toBase64()));
    // Two writes of the same text differ: every record has its own salt.
    const QByteArray a = login::MakeRecord("x", 5), b = login::MakeRecord("x", 5);
    EXPECT_NE(a, b);
}

// A setting that cannot be written whole leaves the old one as it was: the
// accepted texts stay accepted and no temporary file is left beside it.
TEST_F(LoginSettingTest, AFailedWriteKeepsTheOldSetting) {
    qvn::test::FullDisk disk(scratch_, "config");  // the configuration folder on a small disk
    QString error;
    ASSERT_TRUE(login::WriteSetting({"Open Sesame"}, &error, 20)) << error.toStdString();
    const QString path = login::SettingFilePath();
    const std::filesystem::path folder = QFile::encodeName(QFileInfo(path).absolutePath()).toStdString();
    const std::string old = qvn::test::BytesOf(QFile::encodeName(path).toStdString());
    const auto entries = qvn::test::FolderEntries(folder);
    auto keptOld = [&] {
        EXPECT_EQ(error, "cannot write " + path);
        EXPECT_EQ(qvn::test::BytesOf(QFile::encodeName(path).toStdString()), old);
        EXPECT_EQ(qvn::test::FolderEntries(folder), entries);
        EXPECT_TRUE(login::IsAccepted("Open Sesame"));
        EXPECT_FALSE(login::IsAccepted("new text"));
    };
    for (const auto& c : qvn::test::FailingWriteSteps()) {
        SCOPED_TRACE(c.name);
        qvn::test::FailingWrites fail(c.step);
        error.clear();
        EXPECT_FALSE(login::WriteSetting({"new text"}, &error, 20));
        keptOld();
    }
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    disk.Fill();
    error.clear();
    EXPECT_FALSE(login::WriteSetting({"new text"}, &error, 20));
    keptOld();
}

}  // namespace

namespace {

// A record that parses but was never made from a text: it costs its
// iterations to check and matches nothing.
QByteArray CostlyRecord(int iterations) {
    return "pbkdf2-sha256$" + QByteArray::number(iterations) + "$" + QByteArray(16, 's').toBase64() + "$" +
           QByteArray(32, 'h').toBase64();
}

// Writes the bytes as they are, without the checks of WriteSetting, so tests can set up contents
// that it would refuse. A failed ASSERT leaves only this helper, not the calling test.
void WriteSettingText(const QByteArray& content) {
    const QString path = login::SettingFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

TEST(LoginSettingWork, RecordsAndTheirCost) {
    // Of these lines only two count. The comment, the blank line, the free text and the record one
    // above MaxIterations are skipped, which leaves 7 + 100000 = 100007 iterations.
    const QByteArray content = "# comment\n" + CostlyRecord(7) + "\n\n" + CostlyRecord(100000) +
                               "\nnot a record\n" + CostlyRecord(login::MaxIterations + 1) + "\n";
    const auto records = login::ParseSetting(content);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].iterations, 7);
    EXPECT_EQ(login::CheckWork(records), 100007);
    // Only the first 64 KB of a setting count.
    QByteArray big;
    while (big.size() < 64 * 1024) big += CostlyRecord(1) + "\n";
    // The loop ends at 64 KB or just beyond, so this record starts past the limit. Its 5
    // iterations would raise the cost of the whole text above that of the cut one if it were read.
    big += CostlyRecord(5) + "\n";
    EXPECT_EQ(login::CheckWork(login::ParseSetting(big)), login::CheckWork(login::ParseSetting(big.left(64 * 1024))));
}

// A setting whose records together cost more than the budget accepts
// nothing, not even its own text, and says so once.
TEST_F(LoginSettingTest, SettingOverTheWorkBudgetAcceptsNothingAndSaysSoOnce) {
    // Rounded down, four shares come to at most 3 iterations less than the budget, and the 20 of
    // the genuine record then take the sum over it.
    const int share = static_cast<int>(login::CheckBudgetIterations / 4);
    WriteSettingText(login::MakeRecord("Open Sesame", 20) + "\n" + CostlyRecord(share) + "\n" +
                     CostlyRecord(share) + "\n" + CostlyRecord(share) + "\n" + CostlyRecord(share) + "\n");
    std::vector<std::string> traced;
    const auto old = qvn::sys::SetTraceSink([&](const std::string& line) { traced.push_back(line); });
    EXPECT_FALSE(login::IsAccepted("Open Sesame"));
    EXPECT_FALSE(login::IsAccepted("Open Sesame"));
    // Put back before the assertions, because the sink refers to the local list and a failed
    // ASSERT would return with it still installed.
    qvn::sys::SetTraceSink(old);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("accepts nothing"), std::string::npos);
}

TEST_F(LoginSettingTest, SettingsOverTheWorkBudgetAreNotWritten) {
    QString error;
    // Four texts at the default iteration count exceed the budget together. The second call
    // exceeds it with a single text by asking for one iteration more than the whole budget.
    EXPECT_FALSE(login::WriteSetting({"a", "b", "c", "d"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(login::WriteSetting({"a"}, &error, static_cast<int>(login::CheckBudgetIterations) + 1));
    EXPECT_FALSE(QFile::exists(login::SettingFilePath()));
}

// A pipe, a folder or a device where the setting belongs accepts nothing,
// without waiting for a writer or reading on.
TEST_F(LoginSettingTest, SettingThatIsNoRegularFileAcceptsNothing) {
    const std::filesystem::path path = login::SettingFilePath().toStdString();
    std::filesystem::create_directories(path.parent_path());
    // Opening a pipe to read can block until someone writes, and /dev/zero never ends, so a plain
    // open and read would hang on either.
    const std::vector<std::function<void()>> makers = {
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_directory(path); },
        [&] { std::filesystem::create_symlink("/dev/zero", path); },
    };
    for (const auto& make : makers) {
        // Clears the kind of the round before. For the symbolic link this removes the link itself,
        // not the device it points to.
        std::filesystem::remove_all(path);
        make();
        EXPECT_FALSE(login::IsAccepted(""));
        EXPECT_FALSE(login::IsAccepted("x"));
    }
}

}  // namespace
