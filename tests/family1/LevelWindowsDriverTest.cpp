// The level windows as the drivers create, show, mute and unmute them: the
// user's road from the main window's "Volume" button to the transfer log,
// and bank switches through the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LevelWindowFixture.h"
#include "bus/DataLog.h"
#include "bus/I2CBusMaster.h"
#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/EQSelect7K2A.h"
#include "family1/Loud7K2A.h"
#include "family1/Mix7K1A.h"
#include "family1/Mix7K2A.h"
#include "family1/Vol7K1A.h"
#include "support/ScratchDir.h"

using qvn::test::Repeat;
using qvn::test::Writes;
namespace ui = qvn::testing;

namespace {

// The main window as the drivers see it: it keeps the buttons they ask for
// and offers the equaliser file list.
class ButtonHost final : public TDriverHost {
public:
    ButtonHost() { previous_ = SetDriverHost(this); }
    ~ButtonHost() override { SetDriverHost(previous_); }

    struct Button {
        TDeviceButtonKind kind;
        int position;
        std::string caption;
    };
    std::vector<Button> buttons;
    std::vector<std::string> eqFiles = {"ALLPASS.EQ"};

    void SetStatus(const std::string&, TStatusColour, TStatusColour) override {}
    void SetStatusColours(TStatusColour, TStatusColour) override {}
    std::array<int, 4> Index7100() const override { return {-1, -1, -1, -1}; }
    std::array<int, 4> Index7116() const override { return {-1, -1, -1, -1}; }
    void CreateDeviceButton(TDeviceButtonKind kind, int, int position, const std::string& caption, int, bool,
                            bool) override {
        buttons.push_back({kind, position, caption});
    }
    void ShowLowResourcesWarning() override {}
    void RefreshFiles() override {}
    std::vector<std::string> EQFileNames() const override { return eqFiles; }
    int ScreenWidth() const override { return 1024; }

    // What the main window does when the user presses a device's button.
    void Press(TZVA7000& driver, const std::string& caption) {
        for (const Button& b : buttons) {
            if (b.caption != caption) continue;
            switch (b.kind) {
                case TDeviceButtonKind::Volume: driver.ShowVolume(); return;
                case TDeviceButtonKind::Mixer: driver.ShowMixer(); return;
                case TDeviceButtonKind::Loudness: driver.ShowLoudness(); return;
                default: break;
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }

private:
    TDriverHost* previous_ = nullptr;
};

// A bus master in bypass, without the simulated board: what a fresh start
// without hardware has.
class BypassBus {
public:
    BypassBus() : savedBypass_(I2CBypass), previous_(I2CForm) {
        TI2CBusMaster::SetBypass(true);
        master_ = std::make_unique<TI2CForm>(TI2CForm::NoCalibration);
        I2CForm = master_.get();
    }
    ~BypassBus() {
        I2CForm = previous_;
        I2CBypass = savedBypass_;
    }

private:
    unsigned char savedBypass_;
    TI2CForm* previous_;
    std::unique_ptr<TI2CForm> master_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(LevelWindowsThroughTheDriver, VolumeButtonThenDragLogsOneLinePerWrite) {
    qvn::test::ScratchDir dir;
    dir.Write("ALLPASS.EQ", "4 0\r\n");
    ui::ResetSeams();
    ButtonHost host;
    BypassBus bus;
    TDataLog log;
    TI2CForm::SetDataLog(&log);
    log.Enable(1);

    // Start-up of a model-2 chip at position 0, as the device factory does it.
    TZVA7002 driver(0, 0x68, "Main", 0);
    driver.CreateButtons();
    driver.CreateWindows();
    driver.UnMute();
    log.Toggle();  // the user switches logging on
    ASSERT_EQ(log.Logging, 1);

    host.Press(driver, "Volume");
    TVolumeForm7K1A* volume = driver.VolumeForm;
    ASSERT_TRUE(volume->Active());
    EXPECT_EQ(volume->Caption(), "Main");
    EXPECT_EQ(volume->VolLReadout->Caption(), "0.0 dB");

    ASSERT_TRUE(ui::Drag(volume->VolLTrackBar, 56));
    EXPECT_EQ(volume->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(volume->VolRReadout->Caption(), "-10.0 dB");
    EXPECT_FLOAT_EQ(driver.Volume[0].GetLeftVolume(), -10.0f);
    log.Toggle();  // off: the file is complete

    // The button's activation wrote once; the ganged drag twice.
    EXPECT_EQ(Lines(dir.Read("DataLog.txt")),
              (std::vector<std::string>{"{0x68 0x4 0x1 0x0 0x0 0x1 0x0 0x0 }",
                                        "{0x68 0x4 0x0 0x50 0xf4 0x0 0x50 0xf4 }",
                                        "{0x68 0x4 0x0 0x50 0xf4 0x0 0x50 0xf4 }"}));
    TI2CForm::SetDataLog(nullptr);
    driver.CloseWindows();
}

class DriverBanks : public ::testing::Test {
protected:
    qvn::test::ScratchDir dir;
    ButtonHost host;
    qvn::test::LevelBench bench;

    void SetUp() override {
        dir.Write("ALLPASS.EQ", "4 0\r\n71 0\r\n81 0\r\n");
        dir.Write("B.EQ", "4 -10\r\n71 -6\r\n81 -6\r\n23 -6\r\n24 -6\r\n");
        host.eqFiles = {"ALLPASS.EQ", "B.EQ"};
    }
};

// A bank switch mutes through the windows, downloads, and unmutes through
// them with the new bank's levels; the model-2 driver then re-activates the
// mixer and loudness windows.
TEST_F(DriverBanks, Model2BankSwitchShowsAndWritesTheNewBank) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateButtons();
    driver.CreateWindows();
    driver.UnMute();
    bench.Clear();

    driver.EQSelectForm->CheckBank(1);
    const std::string mixerMutedL = "07 00 00 00 00 00 00 00 00 00";
    const std::string mixerMutedR = "08 00 00 00 00 00 00 00 00 00";
    const std::string mixerB_L = "07 08 04 DC 00 00 00 00 00 00";  // SDIN 2 and ADC muted
    const std::string mixerB_R = "08 08 04 DC 00 00 00 00 00 00";
    const Writes sent = bench.Sent();
    const Writes expectedStart = {"04 00 00 00 00 00 00", mixerMutedL, mixerMutedR, "23 00 00 00",
                                  "24 00 00 00"};
    ASSERT_GE(sent.size(), expectedStart.size());
    EXPECT_EQ(Writes(sent.begin(), sent.begin() + 5), expectedStart);
    // The unmute after the download, then the mixer's second activation.
    const Writes unmute = {"04 00 50 F4 00 50 F4", mixerB_L, mixerB_R, "23 00 00 00", "24 00 00 00",
                           mixerB_L, mixerB_R};
    auto at = std::search(sent.begin(), sent.end(), unmute.begin(), unmute.end());
    EXPECT_NE(at, sent.end());
    EXPECT_EQ(sent.back(), "24 00 00 00");  // loudness stays muted: bank B's mute flags are set

    EXPECT_EQ(driver.VolumeForm->VolLReadout->Caption(), "-10.0 dB");
    EXPECT_EQ(driver.MixerForm->M1Ch1Readout->Caption(), "-6.0 dB");
    EXPECT_EQ(driver.MixerForm->M2Ch1Readout->Caption(), "MUTE");
    const std::uint8_t mixerB[9] = {0x08, 0x04, 0xDC, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(driver.MixerForm->MixerRightGain[i], mixerB[i]);
    EXPECT_EQ(driver.VolumeForm->VolumeData[1], 0x50);

    // The user unmutes the loudness of bank B: ganged, both sides at -6 dB.
    host.Press(driver, "Loudness");
    bench.Clear();
    ASSERT_TRUE(ui::Click(driver.LoudnessForm->MuteLoudnessLButton));
    const Writes loud = bench.Sent();
    ASSERT_FALSE(loud.empty());
    EXPECT_EQ(Writes(loud.end() - 2, loud.end()), (Writes{"23 08 04 DC", "24 08 04 DC"}));
    driver.CloseWindows();
}

// The loudness gang belongs to the bank; the volume gang to the window.
TEST_F(DriverBanks, GangsAcrossBankSwitches) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateButtons();
    driver.CreateWindows();
    driver.UnMute();
    host.Press(driver, "Loudness");
    host.Press(driver, "Volume");
    ASSERT_TRUE(ui::Click(driver.LoudnessForm->LoudnessLinkButton));
    ASSERT_TRUE(ui::Click(driver.VolumeForm->VolLinkButton));
    EXPECT_EQ(driver.Loudness[0].GetGang(), 0);

    driver.EQSelectForm->CheckBank(1);
    EXPECT_EQ(driver.LoudnessForm->LoudnessLinkButton->Caption(), "UnGang");
    EXPECT_EQ(driver.VolumeForm->VolLinkButton->Caption(), "Gang");  // still unganged
    EXPECT_TRUE(driver.VolumeForm->VolRTrackBar->Enabled());

    driver.EQSelectForm->CheckBank(0);
    EXPECT_EQ(driver.LoudnessForm->LoudnessLinkButton->Caption(), "Gang");
    EXPECT_TRUE(driver.LoudnessForm->LoudnessRTrackBar->Enabled());
    driver.CloseWindows();
}

// Model 1: the mixer window is the two-channel one; a drag of channel 2
// writes register 0x08, and closing the windows mutes both registers.
TEST_F(DriverBanks, Model1MixerThroughTheDriver) {
    dir.Write("ALLPASS.EQ", "4 0\r\n7 0\r\n8 -6\r\n");
    host.eqFiles = {"ALLPASS.EQ"};
    TZVA7001 driver(1, 0x68, "Sub");
    driver.CreateButtons();
    driver.CreateWindows();
    driver.UnMute();
    host.Press(driver, "Mixer");
    EXPECT_EQ(driver.MixerForm->Mix2Readout->Caption(), "-6.0 dB");
    bench.Clear();
    ASSERT_TRUE(ui::Drag(driver.MixerForm->Mix2TrackBar, 56));
    EXPECT_EQ(bench.Sent(), Writes{"08 05 0F 44"});
    EXPECT_EQ(driver.MixerForm->MixerRightGain[0], 0x05);
    bench.Clear();
    driver.CloseWindows();
    EXPECT_EQ(bench.Sent(), (Writes{"04 00 00 00 00 00 00", "07 00 00 00", "08 00 00 00"}));
    EXPECT_FALSE(driver.MixerForm->Visible());
}

}  // namespace
