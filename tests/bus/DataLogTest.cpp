// The transfer log: button captions, status texts and the file byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bus/BusStatus.h"
#include "bus/DataLog.h"
#include "bus/I2CForm.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "support/WriteFailures.h"

namespace {

struct LogFixture : ::testing::Test {
    qvn::test::ScratchDir dir;
    qvn::test::SimBus bus;
    TDataLog log;
    std::string caption = "?";
    bool visible = false;
    std::vector<std::string> status;
    qvn::bus::StatusSink previous;

    void SetUp() override {
        bus.board.AddChip(0x68);
        previous = qvn::bus::SetStatusSink([this](const std::string& s, bool) { status.push_back(s); });
        log.SetView({[this](bool v) { visible = v; }, [this](const std::string& c) { caption = c; }});
        TI2CForm::SetDataLog(&log);
        log.Enable(1);
    }
    void TearDown() override {
        TI2CForm::SetDataLog(nullptr);
        qvn::bus::SetStatusSink(previous);
    }
};

}  // namespace

TEST_F(LogFixture, ButtonTogglesLoggingAndEachStartEmptiesTheFile) {
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, "DL OFF");
    const uint8_t a[] = {0x04, 0x00, 0x1F};
    I2CForm->I2CWrite(0x68, 3, a);  // not logging yet
    EXPECT_FALSE(dir.Exists("DataLog.txt"));

    log.Toggle();
    EXPECT_EQ(caption, "DL ON ");
    EXPECT_EQ(status.back(), "DataLog.txt opened");
    I2CForm->I2CWrite(0x68, 3, a);
    const uint8_t b[] = {0xA5};
    I2CForm->I2CWriteWithSubaddress(0x69, 0x10, 1, b);
    log.Toggle();
    EXPECT_EQ(caption, "DL OFF");
    EXPECT_EQ(status.back(), "Ready");
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x4 0x0 0x1f }\r\n{0x69 0xa5 }\r\n");

    I2CForm->I2CWrite(0x68, 3, a);  // off again: nothing
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x4 0x0 0x1f }\r\n{0x69 0xa5 }\r\n");

    log.Toggle();
    log.Toggle();
    EXPECT_EQ(dir.Read("DataLog.txt"), "");
}

// A register read-back logs only its one-byte subaddress write; failed
// transfers are logged as well.
TEST_F(LogFixture, ReadsAreNotLoggedFailuresAre) {
    log.Toggle();
    const uint8_t sub[] = {0x4F};
    I2CForm->I2CWrite(0x68, 1, sub);
    uint8_t buf[2];
    I2CForm->I2CRead(0x68, 0, 2, buf);
    const uint8_t z[] = {0x00};
    EXPECT_FALSE(I2CForm->I2CWrite(0x70, 1, z));
    EXPECT_FALSE(I2CForm->I2CWrite(0x70, 0, nullptr));
    log.Close();
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x4f }\r\n{0x70 0x0 }\r\n{0x70 }\r\n");
}

TEST_F(LogFixture, OpenErrorKeepsTheButtonOff) {
    std::filesystem::create_directory(dir.Path() / "DataLog.txt");
    log.Toggle();
    EXPECT_EQ(caption, "DL OFF");
    EXPECT_EQ(status.back(), "DataLog.txt open error");
    EXPECT_EQ(log.Logging, 0);
    const uint8_t a[] = {0x01};
    I2CForm->I2CWrite(0x68, 1, a);  // nothing to write to, nothing breaks
    std::filesystem::remove(dir.Path() / "DataLog.txt");
    log.Toggle();  // the next press tries again
    EXPECT_EQ(caption, "DL ON ");
}

// The log appends as it goes; a line that cannot be written (a full disk)
// is reported once and ends the logging, keeping the lines before it.
TEST_F(LogFixture, AFailedWriteIsReportedOnceAndStopsTheLogging) {
    const uint8_t a[] = {0x01}, b[] = {0x02}, c[] = {0x03};
    auto errors = [&] { return std::count(status.begin(), status.end(), "Error: DataLog.txt"); };
    log.Toggle();
    I2CForm->I2CWrite(0x68, 1, a);
    {
        qvn::test::FailingWrites fail(qvn::sys::WriteStep::Write, "DataLog.txt");
        I2CForm->I2CWrite(0x68, 1, b);
        EXPECT_EQ(status.back(), "Error: DataLog.txt");
        EXPECT_EQ(caption, "DL OFF");
        EXPECT_EQ(log.Logging, 0);
        I2CForm->I2CWrite(0x68, 1, c);
        EXPECT_EQ(fail.Failures(), 1);
    }
    I2CForm->I2CWrite(0x68, 1, c);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x1 }\r\n");
    log.Toggle();  // the button starts a new log
    EXPECT_EQ(caption, "DL ON ");
    I2CForm->I2CWrite(0x68, 1, c);
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x3 }\r\n");
    log.Toggle();

    // On a full disk, the log in the working folder being a link to it.
    qvn::test::FullDisk disk(dir);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    std::filesystem::remove(dir.Path() / "DataLog.txt");
    std::filesystem::create_symlink("full/DataLog.txt", dir.Path() / "DataLog.txt");
    disk.Fill();
    status.clear();
    log.Toggle();
    EXPECT_EQ(caption, "DL ON ");
    I2CForm->I2CWrite(0x68, 1, a);
    I2CForm->I2CWrite(0x68, 1, b);
    EXPECT_EQ(status, (std::vector<std::string>{"DataLog.txt opened", "Error: DataLog.txt"}));
    EXPECT_EQ(caption, "DL OFF");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "DataLog.txt"));
}

TEST_F(LogFixture, AnEarlierLogInAnotherCaseIsReused) {
    dir.Write("DATALOG.TXT", "old\r\n");
    log.Toggle();
    const uint8_t a[] = {0x02};
    I2CForm->I2CWrite(0x68, 1, a);
    log.Close();
    EXPECT_EQ(dir.Read("DATALOG.TXT"), "{0x68 0x2 }\r\n");
    EXPECT_FALSE(dir.Exists("DataLog.txt"));
}

TEST_F(LogFixture, DisabledLogHidesTheButton) {
    log.Enable(0);
    EXPECT_FALSE(visible);
    EXPECT_EQ(caption, "DL OFF");
}

// The exit path closes the log and detaches it before deleting it, so a
// transfer after that (the mutes of Exit) reaches no log.
TEST(DataLogExit, DetachBeforeDeleteLeavesNoDanglingLog) {
    qvn::test::ScratchDir dir;
    qvn::test::SimBus bus;
    bus.board.AddChip(0x68);
    auto* log = new TDataLog;
    TI2CForm::SetDataLog(log);
    log->Enable(1);
    log->Toggle();
    const uint8_t a[] = {0x01};
    I2CForm->I2CWrite(0x68, 1, a);
    log->Detach();
    EXPECT_EQ(DataLog, nullptr);
    delete log;
    I2CForm->I2CWrite(0x68, 1, a);
    EXPECT_EQ(dir.Read("DataLog.txt"), "{0x68 0x1 }\r\n");

    auto* other = new TDataLog;  // deleting the log in use also forgets it
    TI2CForm::SetDataLog(other);
    delete other;
    EXPECT_EQ(DataLog, nullptr);
}
