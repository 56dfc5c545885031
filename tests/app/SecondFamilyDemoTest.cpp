// The model-7100 driver's demo panel in the tool: what the start of the
// board's first chip sends (reset, the default demo, the mute), "Demo GUI"
// asking before it reloads, Reset reloading without asking, and the panel
// closed with the driver's windows.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "SecondFamilyLog.h"
#include "drivers/ZVA7100.h"
#include "family2/DebugFormUnit.h"
#include "family2/DemoFormUnit.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

// The transfers to the second chip instead of the first.
std::vector<std::string> ToSecondChip(std::vector<std::string> lines) {
    for (std::string& l : lines) l.replace(1, 4, "0x6a");
    return lines;
}

// "default.demo" of the working folder: a register file with two registers
// for the first chip, then the master level of -10 dB.
const std::vector<std::string> kRegisterFile = {
    // Under a temporary mute, which waits for the chip before and after.
    "{0x68 0xff }", "{0x68 0xf0 0xff 0xff 0xff 0xff }", "{0x68 0xff }",
    "{0x68 0x0 0x1 0x2 0x3 0x4 }", "{0x68 0x1 0x5 0x6 0x7 0x8 }",
    "{0x68 0xff }", "{0x68 0xf0 0x0 0x0 0x0 0x0 }", "{0x68 0xff }",
};
// -10 dB into the three channel volumes of the first chip.
const std::vector<std::string> kMasterLevel = {
    "{0x68 0xf2 0x0 0x28 0x7a 0x26 }", "{0x68 0xf3 0x0 0x28 0x7a 0x26 }", "{0x68 0xf4 0x0 0x28 0x7a 0x26 }"};
// At the start the master bar moves to the level (its handler sends it),
// and the level is applied once more.
const std::vector<std::string> kDemoLoad = kRegisterFile + kMasterLevel + kMasterLevel;
// The panel's Mute check box (clear) applied to the first chip.
const std::vector<std::string> kMuteApplied = {"{0x68 0xff }", "{0x68 0xf0 0x0 0x0 0x0 0x0 }", "{0x68 0xff }"};

const char* const kReloadWarning =
    "Changes have been made within the Detail GUI.\nThe Default Demo Data will be reloaded.\n";

class SecondFamilyDemo : public AppFixture {
protected:
    void WriteDemoFolder() {
        scratch.Write("default.demo", "CFG1 SMALL.cfg\r\nMVol -10\r\n");
        scratch.Write("SMALL.cfg", "X00 \r\n01 02 03 04 \r\nX01 \r\n05 06 07 08 \r\n");
        // The panel's lists: one equaliser and two effects list files, and
        // the DRC list files for "Off" and "Case 2" only.
        for (const char* name : {"ROCK.EQ71", "HALL.FX71", "ROOM.FX71", "DRCOFF.DR71", "DRC2.DR71"})
            scratch.Write(name, "");
        // The node glyphs that Reset redraws.
        for (const char* glyph : {"GreenMultiply.BMP", "RedMultiply.BMP", "BlueMultiply.BMP"})
            std::filesystem::copy_file(SampleDataDir() / glyph, scratch.Path() / glyph);
    }

    // One model-7100 chip at position 0 behind a first-family chip, whose
    // driver is made first: making it turns the transfer log on, as if DL
    // had been pressed before the start, so the log holds the whole start.
    int StartLogged(const std::string& chips) {
        fakes_ = std::make_unique<ScopedFakeDrivers>(events);
        fakes_->onMade = [](FakeDriver&) { ASSERT_EQ(DataLog->Open(), 1); };
        return Start(chips + Chip("ZVA7001", "36", "L") + Bypass);
    }

    std::vector<std::string> Logged() const { return LogLines(scratch.Read("DataLog.txt")); }

    // DL pressed: a fresh, empty log from now on.
    void RestartLog() {
        if (DataLog->Logging) {
            ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
        }
        ASSERT_TRUE(Click(QV_MAIN->DataLogButton));
        ASSERT_EQ(QV_MAIN->DataLogButton->Caption(), "DL ON ");
    }

    TZVA7100* Driver() const { return dynamic_cast<TZVA7100*>(Device[0]); }

private:
    std::unique_ptr<ScopedFakeDrivers> fakes_;
};

TEST_F(SecondFamilyDemo, StartOfTheFirstChipLoadsTheDefaultDemoThenAppliesTheMute) {
    WriteDemoFolder();
    ASSERT_EQ(StartLogged(Chip("ZVA7100", "68")), -1);
    EXPECT_EQ(Logged(), kDemoLoad + kMuteApplied);
    TZVA7100* d = Driver();
    ASSERT_NE(d, nullptr);
    TDemoForm* panel = d->DemoForm;
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, DemoForm);  // the global one keeps the mode
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->Caption(), "ZVA7103 Control");
    EXPECT_EQ(panel->VolumeTrackBar->Position(), 56);  // -10 dB
    EXPECT_FALSE(panel->MuteCheckBox->Checked());
    // The lists of the working folder.
    EXPECT_TRUE(panel->DRCoffRadioButton->Enabled());
    EXPECT_FALSE(panel->DRC2ndRadioButton->Enabled());
    EXPECT_TRUE(panel->DRC3rdRadioButton->Enabled());
    EXPECT_EQ(panel->EQSelectRadioButton[1]->Caption(), "ROCK.EQ71");
    EXPECT_EQ(panel->EffectsLoadRadioButton[1]->Caption(), "ROOM.FX71");
    EXPECT_EQ(panel->EffectsLoadRadioButton[2]->Caption(), "HALL.FX71");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ConfigDataForms[0]->EntryAt(0)[1], 0x01);
    EXPECT_FALSE(ConfigDataForms[0]->Changed());
}

TEST_F(SecondFamilyDemo, TheResetPulseComesBeforeTheDemo) {
    WriteDemoFolder();
    board.AddChip(0x68).readSource = [](int) { return std::uint8_t{0}; };  // never busy
    board.AddChip(0x36);
    ScopedFakeDrivers fakes(events);
    fakes.onMade = [this](FakeDriver&) { board.Clear(); };
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7001", "36", "L") + NoBypass), -1);
    // Reset line (bit 2) up and down, before the first clock or data line
    // moves.
    EXPECT_EQ(board.DataWrites(), (std::vector<std::uint8_t>{0x20, 0x24, 0x20}));
    EXPECT_EQ(board.Trace().find(" c"), board.Trace().find("d20 d24 d20 ") + 11);
    std::vector<std::string> frames;
    for (const auto& t : board.Transfers())
        if (!t.IsRead()) frames.push_back(t.Text().substr(0, t.Text().find('}') + 1));
    EXPECT_EQ(frames, kDemoLoad + kMuteApplied);
}

TEST_F(SecondFamilyDemo, WithoutTheDefaultDemoTheListsAreStillFilled) {
    WriteDemoFolder();
    std::filesystem::remove(scratch.Path() / "default.demo");
    ASSERT_EQ(StartLogged(Chip("ZVA7100", "68")), -1);
    EXPECT_EQ(Logged(), kMuteApplied);
    EXPECT_EQ(Driver()->DemoForm->EQSelectRadioButton[0]->Caption(), "ROCK.EQ71");
    EXPECT_FALSE(Driver()->DemoForm->DRC2ndRadioButton->Enabled());
}

TEST_F(SecondFamilyDemo, DemoGuiAsksThenReloadsAndShowsThePanel) {
    WriteDemoFolder();
    ASSERT_EQ(StartLogged(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A")), -1);
    TDemoForm* panel = Driver()->DemoForm;
    QV_MAIN->Show();
    ASSERT_TRUE(Click(Mode5_1RadioBtn[0]));
    // Set behind the radio buttons' back: Demo GUI puts the mode right.
    DemoForm->ThreeChannelMode = 1;
    DemoForm->SixChannelMode = 0;
    RestartLog();
    qvn::testing::ClearShownMessages();
    // Somewhere else than the working folder: the button goes back to it.
    ScratchDir elsewhere;

    // Cancel: nothing reloaded, nothing shown; the mode is set all the same.
    qvn::testing::AnswerNextMessageBox(IDCANCEL);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    ASSERT_EQ(qvn::testing::ShownMessages().size(), 1u);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].text, kReloadWarning);
    EXPECT_EQ(qvn::testing::ShownMessages()[0].caption, "Warning ");
    EXPECT_TRUE(Logged().empty());
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(DemoForm->SixChannelMode, 1);
    EXPECT_EQ(DemoForm->ThreeChannelMode, 0);

    // OK: the demo again, the panel's mute to both chips of the six-channel
    // mode, the panel shown. The master bar stands at the level already, so
    // only the second application sends it, to all six channels.
    qvn::testing::ClearShownMessages();
    qvn::sys::SetCurrentDirectory(elsewhere.Path().string());
    qvn::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    EXPECT_EQ(Messages(), std::vector<std::string>{kReloadWarning});
    EXPECT_EQ(Logged(), kRegisterFile + kMasterLevel + ToSecondChip(kMasterLevel) + kMuteApplied +
                            ToSecondChip(kMuteApplied));
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(panel->Active());

    // Visible: asked again, then brought to the front.
    QV_MAIN->Show();
    qvn::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    EXPECT_TRUE(panel->Active());
    // Cancelled while visible: it stays as it was.
    QV_MAIN->Show();
    qvn::testing::AnswerNextMessageBox(IDCANCEL);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(QV_MAIN->Active());
}

TEST_F(SecondFamilyDemo, DemoGuiWithoutTheDefaultDemoAsksNothingAndShowsNothing) {
    WriteDemoFolder();
    ASSERT_EQ(StartLogged(Chip("ZVA7100", "68")), -1);
    std::filesystem::remove(scratch.Path() / "default.demo");
    QV_MAIN->Show();
    RestartLog();
    qvn::testing::ClearShownMessages();
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Error: default.demo");
    EXPECT_TRUE(Logged().empty());
    EXPECT_FALSE(Driver()->DemoForm->Visible());
}

TEST_F(SecondFamilyDemo, ResetReloadsWithoutAskingAndLeavesTheMuteAlone) {
    WriteDemoFolder();
    ASSERT_EQ(StartLogged(Chip("ZVA7100", "68")), -1);
    QV_MAIN->Show();
    ConfigDataForms[0]->SetChanged(1);
    scratch.Write("DRC1.DR71", "");  // "Case 1" now has its file
    RestartLog();
    qvn::testing::ClearShownMessages();
    ASSERT_TRUE(Click(QV_MAIN->ResetButton));
    EXPECT_TRUE(Messages().empty());
    // The bar stands at the level already: one application, and no mute.
    EXPECT_EQ(Logged(), kRegisterFile + kMasterLevel);
    EXPECT_FALSE(ConfigDataForms[0]->Changed());
    EXPECT_TRUE(Driver()->DemoForm->DRC2ndRadioButton->Enabled());
    EXPECT_FALSE(Driver()->DemoForm->Visible());
}

TEST_F(SecondFamilyDemo, CloseWindowsHidesThePanelAndTheDebugWindow) {
    WriteDemoFolder();
    ASSERT_EQ(StartLogged(Chip("ZVA7100", "68")), -1);
    QV_MAIN->Show();
    qvn::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    ASSERT_TRUE(Click(DebugModeButton[0]));
    TZVA7100* d = Driver();
    ASSERT_TRUE(d->DemoForm->Visible());
    ASSERT_TRUE(d->Windows.Debug->Visible());
    d->CloseWindows();
    EXPECT_FALSE(d->DemoForm->Visible());
    EXPECT_FALSE(d->Windows.Debug->Visible());
}

// A driver whose Demo GUI fails once the panel is up, as when the window
// system runs out of resources.
class FailingDemoDriver : public TZVA7100 {
public:
    using TZVA7100::TZVA7100;
    void ShowDemo() override {
        TZVA7100::ShowDemo();
        throw Exception("Out of system resources");
    }
};

TEST_F(SecondFamilyDemo, AFailedDemoGuiClosesThePanelAndTheDebugWindowAndWarns) {
    WriteDemoFolder();
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Bypass), -1);
    delete Device[0];
    auto* d = new FailingDemoDriver(0, 0x68, "ZVA7103 Control", 1);
    Device[0] = d;
    d->CreateWindows();
    QV_MAIN->Show();
    ASSERT_TRUE(Click(DebugModeButton[0]));
    ASSERT_TRUE(d->Windows.Debug->Visible());
    qvn::testing::ClearShownMessages();
    qvn::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(Click(DemoGUIButton[0]));
    EXPECT_FALSE(d->DemoForm->Visible());
    EXPECT_FALSE(d->Windows.Debug->Visible());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], kReloadWarning);
    EXPECT_EQ(Messages()[1].rfind("WIN32 API Error: Running low on resources.\n", 0), 0u);
    // The driver and its windows stay.
    EXPECT_EQ(Device[0], d);
    EXPECT_EQ(DebugForm, d->Windows.Debug);
}

}  // namespace
}  // namespace qvn::test
