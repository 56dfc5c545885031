// The serial format windows on the simulated board, worked as a user would:
// the lists, the Format/Set button, the creation write, and the main control
// registers that the driver's bank download and reset send through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drivers/DriverFixture.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/Format7K1A.h"
#include "family1/Format7K2A.h"
#include "platform/components/Testing.h"

using qvn::test::DriverBench;
using qvn::test::RecordingHost;
using qvn::test::ScratchDir;
using Writes = std::vector<std::string>;

namespace {

class FormatWindowTest : public ::testing::Test {
protected:
    ScratchDir dir;
    RecordingHost host;
    DriverBench bench{0x68};

    void SetUp() override {
        qvn::testing::ResetSeams();
        dir.Write("ALLPASS.EQ", "0A 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF\r\n4 0\r\n");
    }
};

// Picks an item by its text, as the user reads the list.
void PickText(TComboBox* combo, const std::string& text) {
    const int index = combo->Items()->IndexOf(text);
    ASSERT_GE(index, 0) << text;
    ASSERT_TRUE(qvn::testing::Pick(combo, index)) << text;
}

// Writes to the MCR registers only (0x01 and 0x43), in order.
Writes McrWrites(const Writes& all) {
    Writes out;
    for (const std::string& w : all)
        if (w.rfind("01 ", 0) == 0 || w.rfind("43 ", 0) == 0) out.push_back(w);
    return out;
}

// Notes the status line as it stands when each transfer starts, so a test
// can see what the user saw while a given register went out.
class StatusAtStart final : public qvn::test::SimSlave {
public:
    struct Seen {
        std::string text;
        TStatusColour background;
        TStatusColour font;
    };
    explicit StatusAtStart(const RecordingHost& host) : host_(host) {}
    std::vector<Seen> seen;
    void OnStart() override {
        seen.push_back({host_.status.empty() ? "" : host_.status.back(), host_.background, host_.font});
    }
    bool OnAddress(uint8_t) override { return false; }

private:
    const RecordingHost& host_;
};

// Picks an item, presses the button and returns the status line as it stood
// when the first 0x01 write of the press went on the wire.
template <class Form>
StatusAtStart::Seen StatusDuringFormatWrite(DriverBench& bench, Form& form, StatusAtStart& probe) {
    PickText(form.InputFormatComboBox, "Left Justified");
    bench.Clear();
    probe.seen.clear();
    EXPECT_TRUE(qvn::testing::Click(form.SetFormatButton));
    const auto& transfers = bench.Board().Transfers();
    EXPECT_EQ(probe.seen.size(), transfers.size());
    for (std::size_t i = 0; i < transfers.size() && i < probe.seen.size(); ++i)
        if (!transfers[i].IsRead() && !transfers[i].bytes.empty() && transfers[i].bytes[0] == 0x01)
            return probe.seen[i];
    ADD_FAILURE() << "no 0x01 write";
    return {"", TStatusColour::Unchanged, TStatusColour::Unchanged};
}

}  // namespace

// The press keeps the pending text but turns the line purple for the write
// (the mutes around it included), and only then says "Ready" on navy.
TEST_F(FormatWindowTest, StatusLineIsPurpleWhileTheRegisterIsWritten) {
    StatusAtStart probe(host);
    bench.Board().AddSlave(&probe);
    auto check = [&](const StatusAtStart::Seen& during, const char* model) {
        EXPECT_EQ(during.text, "Press Set Format; When Ready") << model;
        EXPECT_EQ(during.background, TStatusColour::Purple) << model;
        EXPECT_EQ(during.font, TStatusColour::Yellow) << model;
        for (const auto& s : probe.seen) EXPECT_EQ(s.background, TStatusColour::Purple) << model;
        EXPECT_EQ(host.status.back(), "Ready") << model;
        EXPECT_EQ(host.background, TStatusColour::Navy) << model;
        EXPECT_EQ(host.font, TStatusColour::Yellow) << model;
    };
    {
        TZVA7001 driver(1, 0x68, "Chip");
        driver.CreateWindows();  // volume and mixers: the press mutes and unmutes them
        driver.FormatForm->Show();
        check(StatusDuringFormatWrite(bench, *driver.FormatForm, probe), "model 1");
        EXPECT_GT(probe.seen.size(), 1u);
        driver.CloseWindows();
    }
    {
        TZVA7002 driver(1, 0x68, "Chip", 0);
        driver.CreateWindows();
        driver.FormatForm->Show();
        check(StatusDuringFormatWrite(bench, *driver.FormatForm, probe), "model 2");
        EXPECT_GT(probe.seen.size(), 1u);
        driver.CloseWindows();
    }
}

// ---------------------------------------------------------------- model 1

TEST_F(FormatWindowTest, Model1WindowSendsTheDefaultRegisterOnceWhenCreated) {
    TZVA7001 driver(1, 0x68, "Chip");  // no other windows: mute and unmute send nothing
    TFormatForm7K1A form(&driver);
    EXPECT_EQ(bench.Writes(), (Writes{"01 69"}));
    EXPECT_EQ(form.Mcr, 0x69);
    EXPECT_EQ(form.Address, 0x68);
    EXPECT_EQ(form.WordLengthComboBox->Text(), "18");
    EXPECT_EQ(form.InputFormatComboBox->Text(), "I2S");
    EXPECT_EQ(form.OutputFormatComboBox->Text(), "I2S");
}

TEST_F(FormatWindowTest, Model1PicksWaitForTheButton) {
    TZVA7001 driver(1, 0x68, "Chip");
    TFormatForm7K1A form(&driver);
    form.Show();
    bench.Clear();

    PickText(form.WordLengthComboBox, "20");
    PickText(form.OutputFormatComboBox, "Right Justified");
    EXPECT_TRUE(bench.Writes().empty());
    EXPECT_EQ(host.status.back(), "Press Set Format; When Ready");
    EXPECT_EQ(host.background, TStatusColour::Red);
    EXPECT_EQ(host.font, TStatusColour::Yellow);
    EXPECT_EQ(form.SetFormatButton->Caption(), "Set");
    EXPECT_EQ(form.SetFormatButton->Font()->Color(), clLime);

    ASSERT_TRUE(qvn::testing::Click(form.SetFormatButton));
    EXPECT_EQ(bench.Writes(), (Writes{"01 5A"}));  // 0x02 | 0x08 | 0x10 | 0x40
    EXPECT_EQ(form.SetFormatButton->Caption(), "Format");
    EXPECT_EQ(form.SetFormatButton->Font()->Color(), clBlack);
    EXPECT_EQ(host.status.back(), "Ready");
    EXPECT_EQ(host.background, TStatusColour::Navy);
    EXPECT_EQ(host.font, TStatusColour::Yellow);
}

// Every item of each list, alone, against the register it gives.
TEST_F(FormatWindowTest, Model1EachItemGivesItsBits) {
    struct Case {
        const char* list;
        const char* item;
        std::uint8_t mcr;
    };
    const Case cases[] = {
        {"bits", "16", 0x68},           {"bits", "18", 0x69},
        {"bits", "20", 0x6A},           {"in", "I2S", 0x69},
        {"in", "Left Justified", 0x61}, {"in", "Right Justified", 0x65},
        {"out", "I2S", 0x69},           {"out", "Left Justified", 0x49},
        {"out", "Right Justified", 0x59},
    };
    TZVA7001 driver(1, 0x68, "Chip");
    TFormatForm7K1A form(&driver);
    form.Show();
    for (const Case& c : cases) {
        form.InitMCR();
        const std::string list = c.list;
        TComboBox* combo = list == "bits" ? form.WordLengthComboBox
                           : list == "in" ? form.InputFormatComboBox
                                          : form.OutputFormatComboBox;
        PickText(combo, c.item);
        bench.Clear();
        ASSERT_TRUE(qvn::testing::Click(form.SetFormatButton));
        char expected[8];
        std::snprintf(expected, sizeof expected, "01 %02X", c.mcr);
        EXPECT_EQ(bench.Writes(), (Writes{expected})) << c.list << " " << c.item;
    }
}

// A choice held in the window goes out with the next bank download, the
// fast-load bit set around the biquads; a reset returns to the default.
TEST_F(FormatWindowTest, Model1HeldChoiceGoesOutWithTheBankDownloadAndResetRestoresTheDefault) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    driver.FormatForm->Show();
    PickText(driver.FormatForm->WordLengthComboBox, "16");
    PickText(driver.FormatForm->InputFormatComboBox, "Left Justified");
    bench.Clear();

    driver.DownloadBank();
    EXPECT_EQ(McrWrites(bench.Writes()), (Writes{"01 E0", "01 60"}));

    bench.Clear();
    driver.ResetDevice();
    EXPECT_EQ(McrWrites(bench.Writes()), (Writes{"01 69", "01 E9", "01 69"}));
    EXPECT_EQ(driver.FormatForm->WordLengthComboBox->Text(), "18");
    EXPECT_EQ(driver.FormatForm->InputFormatComboBox->Text(), "I2S");
    EXPECT_EQ(driver.FormatForm->SetFormatButton->Caption(), "Format");
    driver.CloseWindows();
}

TEST_F(FormatWindowTest, Model1CloseHides) {
    TZVA7001 driver(1, 0x68, "Chip");
    TFormatForm7K1A form(&driver);
    form.Show();
    ASSERT_TRUE(qvn::testing::Click(form.CloseButton));
    EXPECT_FALSE(form.Visible());
}

// ---------------------------------------------------------------- model 2

TEST_F(FormatWindowTest, Model2WindowSendsMcr1OnlyWhenCreated) {
    TZVA7002 driver(1, 0x68, "Chip", 0);
    TFormatForm7K2A form(&driver);
    EXPECT_EQ(bench.Writes(), (Writes{"01 61"}));
    EXPECT_EQ(form.Mcr2, 0x00);
    EXPECT_EQ(form.WordLengthComboBox->Text(), "18");
    EXPECT_EQ(form.InputFormatComboBox->Text(), "I2S");
    EXPECT_EQ(form.WordLengthComboBox->Items()->Count(), 4);
}

TEST_F(FormatWindowTest, Model2ChoiceThenFastLoadDownload) {
    TZVA7002 driver(1, 0x68, "Chip", 0);
    driver.CreateWindows();
    TFormatForm7K2A& form = *driver.FormatForm;
    form.Show();
    bench.Clear();

    PickText(form.WordLengthComboBox, "24");
    PickText(form.InputFormatComboBox, "Left Justified");
    EXPECT_TRUE(bench.Writes().empty());
    ASSERT_TRUE(qvn::testing::Click(form.SetFormatButton));
    EXPECT_EQ(McrWrites(bench.Writes()), (Writes{"01 43"}));

    bench.Clear();
    driver.DownloadBank();
    // All-pass off first, then the fast-load write around the biquads.
    EXPECT_EQ(McrWrites(bench.Writes()), (Writes{"43 00", "01 C3", "01 43"}));
    EXPECT_EQ(form.Mcr1, 0x43);
    driver.CloseWindows();
}

TEST_F(FormatWindowTest, Model2SerialModeItems) {
    struct Case {
        const char* item;
        const char* mcr1;
    };
    const Case cases[] = {{"I2S", "01 61"}, {"Left Justified", "01 41"}, {"Right Justified", "01 51"}};
    TZVA7002 driver(1, 0x68, "Chip", 0);
    TFormatForm7K2A form(&driver);
    form.Show();
    for (const Case& c : cases) {
        PickText(form.InputFormatComboBox, c.item);
        bench.Clear();
        ASSERT_TRUE(qvn::testing::Click(form.SetFormatButton));
        EXPECT_EQ(bench.Writes(), (Writes{c.mcr1})) << c.item;
    }
}

// MCR2 holds its two fields apart: each switch changes only its own bit.
TEST_F(FormatWindowTest, Model2Mcr2Switches) {
    TZVA7002 driver(1, 0x68, "Chip", 0);
    TFormatForm7K2A form(&driver);
    bench.Clear();
    form.SetToDownLoadBassAndTreb();
    form.SetToAllpassMode();
    form.SetNormalMode();
    form.SetToAllpassMode();
    form.SetToNormalBassAndTreb();
    form.SetNormalMode();
    EXPECT_EQ(bench.Writes(), (Writes{"43 80", "43 82", "43 80", "43 82", "43 02", "43 00"}));
}

// A reset re-initialises MCR1 only: the download bit stays, and the bank
// download of the reset clears the all-pass bit.
TEST_F(FormatWindowTest, Model2ResetKeepsTheDownloadBit) {
    TZVA7002 driver(1, 0x68, "Chip", 0);
    driver.CreateWindows();
    driver.FormatForm->SetToDownLoadBassAndTreb();
    driver.FormatForm->SetToAllpassMode();
    bench.Clear();
    driver.ResetDevice();
    const Writes mcr = McrWrites(bench.Writes());
    ASSERT_FALSE(mcr.empty());
    EXPECT_EQ(mcr.front(), "01 61");
    EXPECT_NE(std::find(mcr.begin(), mcr.end(), "43 80"), mcr.end());
    EXPECT_EQ(driver.FormatForm->Mcr2, 0x80);
    driver.CloseWindows();
}
