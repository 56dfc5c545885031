// The model-2 tone window's bass and treble table panel on the simulated
// board, worked as a user would: the list of "*.bt" files, "Download Mode"
// with its two coefficient blocks and the download bit, the conversions
// through the downloaded gain tables, "Normal Operation", and every error
// shown on the status line and in the data error dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "app/Dialogs.h"
#include "drivers/DriverFixture.h"
#include "drivers/ZVA7002.h"
#include "family1/Format7K2A.h"
#include "family1/Tone7K2A.h"
#include "platform/components/Testing.h"

using qvn::test::DriverBench;
using qvn::test::HexBytes;
using qvn::test::RecordingHost;
using qvn::test::ScratchDir;
using Writes = std::vector<std::string>;

namespace {

std::vector<uint8_t> Sequence(int count, int first) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(first + i));
    return bytes;
}

// A section: the marker line, then lines of 17 pairs each after two blanks.
// Lower-case digits where `lower` (the chip's bytes are the same).
std::string Section(const char* marker, const std::vector<uint8_t>& bytes, bool lower = false) {
    std::string text = std::string(marker) + "\r\n";
    for (std::size_t i = 0; i < bytes.size(); i += 17) {
        text += " ";
        for (std::size_t k = i; k < bytes.size() && k < i + 17; ++k) {
            char pair[4];
            std::snprintf(pair, sizeof pair, lower ? " %02x" : " %02X", bytes[k]);
            text += pair;
        }
        text += "\r\n";
    }
    return text;
}

const std::vector<uint8_t> kBassCoefficients = Sequence(118, 0x01);
const std::vector<uint8_t> kBassGains = Sequence(73, 0x20);
const std::vector<uint8_t> kTrebleCoefficients = Sequence(118, 0x81);
const std::vector<uint8_t> kTrebleGains = Sequence(73, 0xA0);

std::string BassFile(int coefficients = 118) {
    std::vector<uint8_t> c(kBassCoefficients.begin(), kBassCoefficients.begin() + coefficients);
    if (coefficients == 118) c.push_back(0xEE);  // a 119th byte: ignored
    return "Bass table\r\n" + Section("30", c, true) + Section("15", kBassGains, true);
}

std::string TrebleFile(int gains = 73) {
    std::vector<uint8_t> g(kTrebleGains.begin(), kTrebleGains.begin() + gains);
    return "Treble table\r\n" + Section("31", kTrebleCoefficients) + Section("16", g);
}

class DownloadTest : public ::testing::Test {
protected:
    ScratchDir dir;
    RecordingHost host;
    DriverBench bench{0x68};
    std::unique_ptr<TZVA7002> driver;
    TToneForm7K2A* tone = nullptr;

    void SetUp() override {
        qvn::testing::ResetSeams();
        dir.Write("ALLPASS.EQ", "4 0\r\n");
        dir.Write("GOOD.bt", "Tables\r\ngood.bs\r\nGOOD.TR \t \r\n");
        dir.Write("GOOD.BS", BassFile());
        dir.Write("GOOD.TR", TrebleFile());
        DataErrorDialogForm = new TDataErrorDialogForm();
    }
    void TearDown() override {
        if (driver) driver->CloseWindows();
        driver.reset();
        Device[1] = nullptr;
        DeviceCount = 0;
        delete DataErrorDialogForm;
        DataErrorDialogForm = nullptr;
    }

    // The chip at position 1 of the device table, its tone window shown.
    void MakeDriver() {
        driver = std::make_unique<TZVA7002>(1, 0x68, "Chip", 0);
        Device[1] = driver.get();
        DeviceCount = 2;
        driver->CreateWindows();
        tone = driver->ToneForm;
        driver->ShowTone();
        bench.Clear();
    }

    void PickList(const std::string& name) {
        const int index = tone->BT_ComboBox->Items()->IndexOf(name);
        ASSERT_GE(index, 0) << name;
        ASSERT_TRUE(qvn::testing::Pick(tone->BT_ComboBox, index));
    }
};

std::string Block(uint8_t subaddress, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> all{subaddress};
    all.insert(all.end(), bytes.begin(), bytes.end());
    return HexBytes(all);
}

std::string Code(uint8_t subaddress, uint8_t code) { return HexBytes({subaddress, code}); }

}  // namespace

TEST_F(DownloadTest, DownloadSwitchesTheChipAndSendsBothBlocks) {
    MakeDriver();
    PickList("GOOD.BT");
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    EXPECT_EQ(bench.Writes(), (Writes{"43 80", Block(0x1E, kBassCoefficients),
                                      Block(0x1F, kTrebleCoefficients)}));
    EXPECT_EQ(driver->FormatForm->Mcr2, 0x80);
    EXPECT_TRUE(tone->DownLoadButton->Checked());
    EXPECT_FALSE(tone->NormalOperationButton->Checked());
    EXPECT_TRUE(qvn::testing::ShownModals().empty()) << DataErrorDialogForm->ErrorLabel->Caption();
    EXPECT_EQ(tone->Tables.BassFileName(), "GOOD.BS");
    EXPECT_EQ(tone->Tables.TrebleFileName(), "GOOD.TR");

    // The registers keep their codes until a change converts through the
    // downloaded gain tables: entry p for bar position p.
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Drag(tone->BassTrackBar, 0));
    ASSERT_TRUE(qvn::testing::Drag(tone->TrebleTrackBar, 72));
    EXPECT_EQ(bench.Writes(), (Writes{Code(0x06, kBassGains[0]), Code(0x05, kTrebleGains[72])}));
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Drag(tone->BassTrackBar, 36));
    EXPECT_EQ(bench.Writes(), (Writes{Code(0x06, kBassGains[36])}));
    EXPECT_EQ(tone->LastBassCode, kBassGains[36]);

    // "Normal Operation": the bit cleared, nothing re-sent, built-in codes again.
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Click(tone->NormalOperationButton));
    EXPECT_EQ(bench.Writes(), (Writes{"43 00"}));
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Drag(tone->BassTrackBar, 72));
    EXPECT_EQ(bench.Writes(), (Writes{"06 96"}));
    // A click on the checked button does nothing.
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Click(tone->NormalOperationButton));
    EXPECT_TRUE(bench.Writes().empty());
}

// All-pass and download share MCR2; a bank download clears only all-pass.
TEST_F(DownloadTest, BankDownloadKeepsTheDownloadBitAndReSendsTheDownloadedCodes) {
    MakeDriver();
    PickList("GOOD.BT");
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    driver->FormatForm->SetToAllpassMode();
    ASSERT_FALSE(bench.Writes().empty());
    ASSERT_EQ(bench.Writes().back(), "43 82");
    bench.Clear();
    driver->DownloadBank();
    const Writes writes = bench.Writes();
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "43 80"), 1);
    // The tone window's activation in the download: treble, then bass, at 0 dB.
    const auto treble = std::find(writes.begin(), writes.end(), Code(0x05, kTrebleGains[36]));
    ASSERT_NE(treble, writes.end());
    ASSERT_NE(treble + 1, writes.end());
    EXPECT_EQ(*(treble + 1), Code(0x06, kBassGains[36]));
}

// A level stored beyond -18..+18 dB in Download Mode takes the end entry of
// the gain table.
TEST_F(DownloadTest, LevelsBeyondTheTableTakeItsEndEntries) {
    MakeDriver();
    PickList("GOOD.BT");
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    ASSERT_TRUE(qvn::testing::Drag(tone->BassTrackBar, 72));
    ASSERT_TRUE(qvn::testing::Drag(tone->TrebleTrackBar, 0));
    driver->Tone[0].SetBass(-30.0f);   // the bars stand at their ends: they do not move
    driver->Tone[0].SetTreble(25.0f);
    bench.Clear();
    tone->FormActivate();
    EXPECT_EQ(bench.Writes(), (Writes{Code(0x05, kTrebleGains[0]), Code(0x06, kBassGains[72])}));
    EXPECT_FLOAT_EQ(driver->Tone[0].GetBass(), -30.0f);
}

struct ErrorCase {
    const char* name;
    const char* list;      // contents of BAD.bt
    const char* bassFile;  // BAD.BS, nullptr: none
    const char* trebleFile;
    const char* message;
};

class DownloadErrorTest : public DownloadTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DownloadErrorTest, IsShownAndNothingIsSent) {
    const ErrorCase& c = GetParam();
    dir.Write("BAD.bt", c.list);
    if (c.bassFile) dir.Write("BAD.BS", c.bassFile);
    if (c.trebleFile) dir.Write("BAD.TR", c.trebleFile);
    MakeDriver();
    // A good download first: a failed one must leave its tables in place.
    PickList("GOOD.BT");
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    ASSERT_TRUE(qvn::testing::Click(tone->NormalOperationButton));
    bench.Clear();

    if (std::string(c.name) == "unopenable list") std::remove((dir.Path() / "BAD.bt").c_str());
    PickList("BAD.BT");
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));

    // Only the re-activation when the dialog closes: the built-in codes.
    EXPECT_EQ(bench.Writes(), (Writes{"05 72", "06 72"})) << c.name;
    EXPECT_EQ(host.status.back(), c.message);
    EXPECT_EQ(host.background, TStatusColour::Red);
    ASSERT_EQ(qvn::testing::ShownModals().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownModals()[0].caption, "Data Error!");
    EXPECT_EQ(DataErrorDialogForm->ErrorLabel->Caption(), c.message);
    // Back in normal operation with the tables as they were.
    EXPECT_TRUE(tone->NormalOperationButton->Checked());
    EXPECT_FALSE(tone->DownLoadButton->Checked());
    EXPECT_FALSE(tone->Tables.DownloadMode());
    EXPECT_EQ(tone->Tables.BassFileName(), "GOOD.BS");
    EXPECT_EQ(tone->Tables.BassData().Gains[5], kBassGains[5]);
    EXPECT_EQ(driver->FormatForm->Mcr2, 0x00);
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Drag(tone->BassTrackBar, 0));
    EXPECT_EQ(bench.Writes(), (Writes{"06 01"}));  // the built-in table

    // The next try with a good list works.
    PickList("GOOD.BT");
    bench.Clear();
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    EXPECT_EQ(bench.Writes().size(), 3u);
}

const std::string kShortBass = "Bass\r\n" + Section("30", Sequence(117, 1)) + Section("15", kBassGains);
const std::string kGainsFirst = "Bass\r\n" + Section("15", kBassGains) + "30\r\n" + Section("  ", Sequence(118, 1));
const std::string kShortTreble = TrebleFile(72);
const std::string kGoodBass = BassFile();

INSTANTIATE_TEST_SUITE_P(
    Tone, DownloadErrorTest,
    ::testing::Values(
        ErrorCase{"unopenable list", "BAD.BS\r\nBAD.TR\r\n", nullptr, nullptr, "Error: BAD.BT"},
        ErrorCase{"no treble name", "BAD.BS\r\n", kGoodBass.c_str(), nullptr,
                  "Error:A file name with the \".TR\" extension was not found."},
        ErrorCase{"no bass name", "BAD.TR\r\n", nullptr, nullptr,
                  "Error:A file name with the \".BS\" extension was not found."},
        ErrorCase{"missing data file", "BAD.BS\r\nBAD.TR\r\n", nullptr, nullptr, "Error: BAD.BS"},
        ErrorCase{"short coefficients", "BAD.BS\r\nBAD.TR\r\n", kShortBass.c_str(), nullptr,
                  "Bass Filter Coefficient Data Error."},
        ErrorCase{"short gains after a good bass", "BAD.BS\r\nBAD.TR\r\n", kGoodBass.c_str(),
                  kShortTreble.c_str(), "Treble Gain Data Error."},
        ErrorCase{"coefficient marker right after the gains", "BAD.BS\r\nBAD.TR\r\n", kGainsFirst.c_str(),
                  nullptr, "Bass Data Missing From BAD.BS"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) {
        std::string n;
        for (char ch : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
        return n;
    });

// Typed text is no entry of the list: nothing to read, nothing sent.
TEST_F(DownloadTest, NoListEntryPicked) {
    MakeDriver();
    ASSERT_TRUE(qvn::testing::Type(tone->BT_ComboBox, "GOOD.BT"));
    ASSERT_EQ(tone->BT_ComboBox->ItemIndex(), -1);
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    EXPECT_EQ(bench.Writes(), (Writes{"05 72", "06 72"}));  // the re-activation alone
    EXPECT_EQ(DataErrorDialogForm->ErrorLabel->Caption(), "Error: No table list file selected");
    EXPECT_EQ(host.status.back(), "Error: No table list file selected");
    EXPECT_EQ(qvn::testing::ShownModals().size(), 1u);
    EXPECT_TRUE(tone->NormalOperationButton->Checked());
}

TEST_F(DownloadTest, ListIsSortedByNamesAsFoundAndShownInUpperCase) {
    dir.Write("b.bt", "");
    dir.Write("C.bt", "");
    dir.Write("a2.bt", "");
    MakeDriver();
    std::vector<std::string> items(tone->BT_ComboBox->Items()->begin(), tone->BT_ComboBox->Items()->end());
    EXPECT_EQ(items, (std::vector<std::string>{"C.BT", "GOOD.BT", "A2.BT", "B.BT"}));
    EXPECT_EQ(tone->BT_ComboBox->ItemIndex(), 0);
    EXPECT_TRUE(tone->BTPanel->Visible());

    // "Refresh Files" rebuilds it through the driver.
    dir.Write("D.bt", "");
    driver->RefreshFileLists();
    EXPECT_EQ(tone->BT_ComboBox->Items()->Count(), 5);
    EXPECT_EQ(tone->BT_ComboBox->ItemIndex(), 0);
}

TEST_F(DownloadTest, WithoutTableListsThePanelGoesAndStaysAway) {
    std::remove((dir.Path() / "GOOD.bt").c_str());
    MakeDriver();
    EXPECT_FALSE(tone->BTPanel->Visible());
    EXPECT_FALSE(tone->DownLoadButton->Visible());
    EXPECT_FALSE(tone->NormalOperationButton->Visible());
    EXPECT_FALSE(tone->BT_ComboBox->Visible());
    const int panel = tone->BTPanel->Height();
    EXPECT_EQ(tone->ClientHeight(), 331 - panel);
    EXPECT_EQ(tone->TonePanel->Height(), 331 - panel);
    EXPECT_EQ(tone->CloseButton->Top(), 304 - panel);

    tone->GetBTFileNameList();
    EXPECT_EQ(tone->ClientHeight(), 331 - panel);
    EXPECT_EQ(tone->CloseButton->Top(), 304 - panel);

    dir.Write("LATE.bt", "");
    tone->GetBTFileNameList();
    EXPECT_FALSE(tone->BTPanel->Visible());
    EXPECT_EQ(tone->ClientHeight(), 331 - panel);
}

// The sample tables of the working folder download as read.
TEST_F(DownloadTest, SampleTablesDownload) {
    dir.CopyFrom(qvn::test::SampleDataDir());
    MakeDriver();
    PickList("WARM.BT");
    ASSERT_TRUE(qvn::testing::Click(tone->DownLoadButton));
    const Writes writes = bench.Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], "43 80");
    EXPECT_EQ(writes[1].substr(0, 15), "1E 4A 56 64 6D ");
    EXPECT_EQ(writes[1].size(), 119u * 3 - 1);
    EXPECT_EQ(writes[2].size(), 119u * 3 - 1);
    EXPECT_EQ(writes[2].substr(0, 3), "1F ");
    EXPECT_EQ(tone->Tables.BassData().Gains[0], 0x01);
}
