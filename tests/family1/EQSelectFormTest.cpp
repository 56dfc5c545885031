// The equaliser preset window as a user works it: bank radios, the bank
// combo boxes, ALL PASS, activation and the file-list refresh, asserted as
// the transfers on the simulated board.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EqWindowsFixture.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/EQSelect7K2A.h"
#include "family1/Format7K2A.h"

using namespace qvn::test;
namespace ui = qvn::testing;

namespace {

class EQSelectWindow : public ::testing::Test {
protected:
    ScratchDir dir;
    LevelBench bench;
    EqHost host;

    // ALLPASS.EQ: one biquad a side, 0 dB. ROCK.EQ: other biquads, -10 dB
    // volume, tone +6/-4 dB and -6 dB on the first mixer (the model-1 lines
    // "7"/"8" and the model-2 lines "71"/"81", so it serves both models).
    const std::string allpassLeft = "0A " + Coefficients(0x10);
    const std::string allpassRight = "13 " + Coefficients(0x20);
    const std::string rockLeft = "0B " + Coefficients(0x30);
    const std::string rockRight = "14 " + Coefficients(0x40);

    void SetUp() override {
        dir.Write("ALLPASS.EQ", allpassLeft + "\r\n" + allpassRight + "\r\n4 0\r\n");
        dir.Write("ROCK.EQ", rockLeft + "\r\n" + rockRight +
                                 "\r\n4 -10\r\n5 6\r\n6 -4\r\n7 -6\r\n8 -6\r\n71 -6\r\n81 -6\r\n");
        host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ"};
    }

    static bool Contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    static void ExpectOnlyChecked(TEQSelectForm7K2A* form, int bank) {
        for (int k = 0; k < TEQSelectForm7K2A::BankCount; ++k) {
            EXPECT_EQ(form->BankRadio(k)->Checked(), k == bank) << "bank " << k;
            EXPECT_EQ(form->BankBox(k)->Visible(), k != bank) << "bank " << k;
            EXPECT_EQ(form->BankPanel(k)->Color(), k == bank ? clMaroon : clSilver) << "bank " << k;
            EXPECT_EQ(form->BankRadio(k)->Color(), k == bank ? clYellow : clSilver) << "bank " << k;
        }
    }
};

// The bank's combo box covers the radio's caption: the user clicks its circle.
bool ClickCircle(TRadioButton* radio) { return ui::ClickAt(radio, 6, radio->Height() / 2); }

struct Chip {
    std::unique_ptr<TZVA7000> driver;
    TEQSelectForm7K2A* form = nullptr;
};

Chip MakeChip(int model) {
    Chip chip;
    if (model == 1) {
        auto d = std::make_unique<TZVA7001>(1, 0x68, "Chip");
        d->CreateWindows();
        chip.form = d->EQSelectForm;
        chip.driver = std::move(d);
    } else {
        auto d = std::make_unique<TZVA7002>(1, 0x68, "Chip", 0);
        d->CreateWindows();
        chip.form = d->EQSelectForm;
        chip.driver = std::move(d);
    }
    return chip;
}

}  // namespace

// A click on bank B's radio: mute, fast load on, B's biquads, fast load off,
// "Ready", unmute with B's levels, then the windows that re-send their
// bank (tone on model 1; mixer, tone and loudness on model 2).
TEST_F(EQSelectWindow, BankRadioClickSwitchesAndDownloadsTheBank) {
    struct Case {
        int model;
        Writes expected;
    };
    const std::string mixer2L = "07 08 04 DC 00 00 00 00 00 00";  // mixers 2 and 3 stay muted
    const std::string mixer2R = "08 08 04 DC 00 00 00 00 00 00";
    const std::vector<Case> cases = {
        {1, Concat({{kVolumeMuted, kMixer1Ch1Muted, kMixer1Ch2Muted},
                    {"01 E9", rockLeft, rockRight, "01 69"},
                    {kVolumeMinus10dB, "07 08 04 DC", "08 08 04 DC"},
                    // the tone bars move to the bank's levels (each move writes), then
                    // activation writes both
                    {Model1Bass(-4), Model1Treble(6), Model1Bass(-4), Model1Treble(6)}})},
        {2, Concat({{kVolumeMuted, kMixer2LeftMuted, kMixer2RightMuted, kLoudLeftMuted, kLoudRightMuted},
                    {"43 00", "01 E1", rockLeft, rockRight, "01 61"},
                    {kVolumeMinus10dB, mixer2L, mixer2R, kLoudLeftMuted, kLoudRightMuted},
                    {mixer2L, mixer2R},
                    {Model2Bass(-4), Model2Treble(6), Model2Treble(6), Model2Bass(-4)},
                    {kLoudLeftMuted, kLoudRightMuted}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model));
        Chip chip = MakeChip(c.model);
        chip.driver->ShowEQSelect();  // bank A is shown checked: activation sends nothing
        ExpectOnlyChecked(chip.form, 0);
        bench.Clear();

        ASSERT_TRUE(ClickCircle(chip.form->EQRadioButtonB));
        EXPECT_EQ(bench.Sent(), c.expected);
        EXPECT_EQ(chip.driver->GetBank(), 1);
        ExpectOnlyChecked(chip.form, 1);
        EXPECT_EQ(chip.form->EQRadioButtonB->Caption(), "ROCK.EQ");
        EXPECT_EQ(host.status.back(), "Ready");
        EXPECT_EQ(host.background, TStatusColour::Navy);
        EXPECT_EQ(host.font, TStatusColour::Yellow);

        // The radio of the bank shown selected does nothing.
        bench.Clear();
        ASSERT_TRUE(ClickCircle(chip.form->EQRadioButtonB));
        EXPECT_TRUE(bench.Sent().empty());
        chip.driver->CloseWindows();
    }
}

TEST_F(EQSelectWindow, BanksStartOnTheListInOrderWithAllPassForTheRest) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> banks;
    };
    const std::vector<Case> cases = {
        {{"ALLPASS.EQ"}, {"ALLPASS.EQ", "ALLPASS.EQ", "ALLPASS.EQ", "ALLPASS.EQ", "ALLPASS.EQ"}},
        {{"ALLPASS.EQ", "B.EQ", "C.EQ"}, {"ALLPASS.EQ", "B.EQ", "C.EQ", "ALLPASS.EQ", "ALLPASS.EQ"}},
        {{"ALLPASS.EQ", "B.EQ", "C.EQ", "D.EQ", "E.EQ", "F.EQ"}, {"ALLPASS.EQ", "B.EQ", "C.EQ", "D.EQ", "E.EQ"}},
    };
    for (const char* name : {"B.EQ", "C.EQ", "D.EQ", "E.EQ", "F.EQ"}) dir.Write(name, "4 -6\r\n");
    for (const Case& c : cases) {
        host.eqFiles = c.files;
        Chip chip = MakeChip(1);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(chip.form->BankFileName[k], c.banks[k]) << "bank " << k;
            EXPECT_EQ(chip.form->BankRadio(k)->Caption(), c.banks[k]);
            EXPECT_EQ(chip.form->BankBox(k)->Text(), c.banks[k]);
            EXPECT_EQ(chip.form->BankBox(k)->Items()->Count(), static_cast<int>(c.files.size()));
        }
        auto* d = static_cast<TZVA7001*>(chip.driver.get());
        EXPECT_FLOAT_EQ(d->Volume[1].GetLeftVolume(), c.banks[1] == "ALLPASS.EQ" ? 0.0f : -6.0f);
        EXPECT_EQ(d->GetBank(), 0);
        ExpectOnlyChecked(chip.form, 0);
        EXPECT_FALSE(chip.form->AllpassRadioButton->Visible());  // model 1
    }
}

// A file picked for a bank that is not selected goes into the driver; the
// chip hears it only when the bank is selected. A reset forgets the pick.
TEST_F(EQSelectWindow, PickedFileLoadsTheBankAndSendsNothingUntilSelected) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TEQSelectForm7K2A* form = driver.EQSelectForm;
    driver.ShowEQSelect();
    EXPECT_EQ(form->BankFileName[3], "ALLPASS.EQ");
    bench.Clear();

    ASSERT_TRUE(ui::Pick(form->EQSelectBoxD, 1));
    EXPECT_TRUE(bench.Sent().empty());
    EXPECT_EQ(form->BankFileName[3], "ROCK.EQ");
    EXPECT_EQ(form->EQRadioButtonD->Caption(), "ROCK.EQ");
    EXPECT_EQ(driver.Bank[3].LeftValid[1], 1);
    EXPECT_EQ(driver.Bank[3].LeftValid[0], 0);
    EXPECT_EQ(driver.GetBank(), 0);

    ASSERT_TRUE(ClickCircle(form->EQRadioButtonD));
    const Writes sent = bench.Sent();
    ASSERT_EQ(sent.size(), 14u);
    EXPECT_EQ(Writes(sent.begin() + 3, sent.begin() + 7), (Writes{"01 E9", rockLeft, rockRight, "01 69"}));
    EXPECT_EQ(driver.GetBank(), 3);

    driver.ResetDevice();
    EXPECT_EQ(form->BankFileName[3], "ALLPASS.EQ");
    EXPECT_EQ(form->EQSelectBoxD->Text(), "ALLPASS.EQ");
    EXPECT_EQ(driver.GetBank(), 0);
    ExpectOnlyChecked(form, 0);
    driver.CloseWindows();
}

// ALL PASS sends only MCR2 with the all-pass bit and shows no bank; a click
// on it while on does nothing. Activating the window re-selects the
// current bank (its download clears the bit first); switching ALL PASS off
// returns to bank A.
TEST_F(EQSelectWindow, AllPassOnAndOff) {
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    TEQSelectForm7K2A* form = driver.EQSelectForm;
    driver.ShowEQSelect();
    ASSERT_TRUE(ClickCircle(form->EQRadioButtonC));
    bench.Clear();

    ASSERT_TRUE(ui::Click(form->AllpassRadioButton));
    EXPECT_EQ(bench.Sent(), Writes{"43 02"});
    EXPECT_TRUE(form->AllPassOn);
    EXPECT_TRUE(form->AllpassRadioButton->Checked());
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(form->BankRadio(k)->Checked());
    EXPECT_EQ(driver.GetBank(), 2);
    EXPECT_FALSE(form->EQSelectBoxC->Visible());  // the slots stay as they were

    bench.Clear();
    ASSERT_TRUE(ui::Click(form->AllpassRadioButton));
    EXPECT_TRUE(bench.Sent().empty());

    // Another window takes over, then the user comes back to this one.
    driver.ShowTone();
    bench.Clear();
    ui::ClickForm(form);
    Writes sent = bench.Sent();
    ASSERT_GE(sent.size(), 8u);
    EXPECT_EQ(Writes(sent.begin() + 5, sent.begin() + 7), (Writes{"43 00", "01 E1"}));
    EXPECT_FALSE(form->AllPassOn);
    EXPECT_FALSE(form->AllpassRadioButton->Checked());
    ExpectOnlyChecked(form, 2);
    EXPECT_EQ(driver.FormatForm->Mcr2, 0x00);

    ASSERT_TRUE(ui::Click(form->AllpassRadioButton));
    bench.Clear();
    form->AllPassButtonClick();  // its second branch: off, back to bank A
    sent = bench.Sent();
    ASSERT_GE(sent.size(), 9u);
    EXPECT_EQ(sent[0], "43 00");                  // normal mode ...
    EXPECT_EQ(sent[6], "43 00");                  // ... and bank A's download clears it again
    EXPECT_EQ(Writes(sent.begin() + 7, sent.begin() + 10), (Writes{"01 E1", allpassLeft, allpassRight}));
    EXPECT_FALSE(form->AllPassOn);
    EXPECT_EQ(driver.GetBank(), 0);
    ExpectOnlyChecked(form, 0);
    driver.CloseWindows();
}

TEST_F(EQSelectWindow, Model1HasNoAllPassControl) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    driver.ShowEQSelect();
    bench.Clear();
    EXPECT_FALSE(ui::Click(driver.EQSelectForm->AllpassRadioButton));
    EXPECT_TRUE(bench.Sent().empty());
    driver.CloseWindows();
}

// What the user sees of a bank radio's background: a spot right of its
// caption, as the radio draws itself.
QColor RadioBackground(TRadioButton* radio) {
    const QImage image = radio->QtWidget()->grab().toImage();
    return image.pixelColor(image.width() - 4, image.height() / 2);
}

TEST_F(EQSelectWindow, SelectedBankRadioIsDrawnOnYellow) {
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TEQSelectForm7K2A* form = driver.EQSelectForm;
    driver.ShowEQSelect();
    ASSERT_TRUE(ClickCircle(form->EQRadioButtonB));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(RadioBackground(form->BankRadio(k)), k == 1 ? QColor(255, 255, 0) : QColor(192, 192, 192))
            << "bank " << k;
    driver.CloseWindows();
}

// The bank combo boxes are pick-only: typing reaches none of them. A picked
// file that no longer opens fails, the main window refreshes the lists, the
// bank falls back to "ALLPASS.EQ" and bank A is selected and downloaded.
TEST_F(EQSelectWindow, PickedFileThatFailsRefreshesTheListsAndTypingIsNotPossible) {
    dir.Write("GONE.EQ", "4 -6\r\n");
    host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ", "GONE.EQ"};
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TEQSelectForm7K2A* form = driver.EQSelectForm;
    host.onRefresh = [&] {
        host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ"};
        driver.RefreshFileLists();
    };
    driver.ShowEQSelect();
    ASSERT_TRUE(ClickCircle(form->EQRadioButtonB));
    bench.Clear();
    host.status.clear();

    for (int k = 0; k < 5; ++k) {
        if (!form->BankBox(k)->Visible()) continue;
        EXPECT_FALSE(ui::Type(form->BankBox(k), "X")) << "bank " << k;
    }
    EXPECT_TRUE(bench.Sent().empty());
    EXPECT_EQ(host.refreshes, 0);

    std::filesystem::remove(dir.Path() / "GONE.EQ");
    ASSERT_TRUE(ui::Pick(form->EQSelectBoxC, 2));
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(Contains(host.status, "File open error: GONE.EQ"));
    ASSERT_FALSE(host.status.empty());
    EXPECT_EQ(host.status.back(), "EQ Files refreshed");
    EXPECT_EQ(host.background, TStatusColour::Red);
    EXPECT_EQ(host.font, TStatusColour::Yellow);
    EXPECT_EQ(form->BankFileName[2], "ALLPASS.EQ");
    EXPECT_EQ(form->EQSelectBoxC->Text(), "ALLPASS.EQ");
    EXPECT_EQ(form->EQRadioButtonC->Caption(), "ALLPASS.EQ");
    EXPECT_EQ(driver.Bank[2].LeftValid[0], 1);
    EXPECT_EQ(driver.GetBank(), 0);
    ExpectOnlyChecked(form, 0);
    const Writes sent = bench.Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), allpassLeft), sent.end());
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(form->BankPanel(k)->Enabled());
    driver.CloseWindows();
}

// "Refresh Files": a bank keeps its file while it is listed (not read
// again) and falls back to "ALLPASS.EQ" otherwise; bank A ends up selected.
TEST_F(EQSelectWindow, RefreshKeepsListedFilesAndSelectsBankA) {
    dir.Write("JAZZ.EQ", "4 -20\r\n");
    host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ", "JAZZ.EQ"};
    TZVA7002 driver(1, 0x68, "Main", 0);
    driver.CreateWindows();
    TEQSelectForm7K2A* form = driver.EQSelectForm;
    driver.ShowEQSelect();
    ASSERT_TRUE(ClickCircle(form->EQRadioButtonB));
    EXPECT_FLOAT_EQ(driver.Volume[2].GetLeftVolume(), -20.0f);

    dir.Write("ROCK.EQ", "4 -30\r\n");  // changed on disk: a kept bank is not read again
    std::filesystem::remove(dir.Path() / "JAZZ.EQ");
    host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ"};
    bench.Clear();
    driver.RefreshFileLists();

    const std::string expected[5] = {"ALLPASS.EQ", "ROCK.EQ", "ALLPASS.EQ", "ALLPASS.EQ", "ALLPASS.EQ"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(form->BankFileName[k], expected[k]) << "bank " << k;
        EXPECT_EQ(form->BankRadio(k)->Caption(), expected[k]);
        EXPECT_TRUE(form->BankPanel(k)->Enabled());
    }
    EXPECT_FLOAT_EQ(driver.Volume[1].GetLeftVolume(), -10.0f);
    EXPECT_FLOAT_EQ(driver.Volume[2].GetLeftVolume(), 0.0f);
    EXPECT_EQ(driver.GetBank(), 0);
    ExpectOnlyChecked(form, 0);
    const Writes sent = bench.Sent();
    ASSERT_GE(sent.size(), 9u);
    EXPECT_EQ(Writes(sent.begin() + 5, sent.begin() + 9), (Writes{"43 00", "01 E1", allpassLeft, allpassRight}));
    EXPECT_EQ(host.status.back(), "EQ Files refreshed");
    EXPECT_EQ(host.background, TStatusColour::Red);
    driver.CloseWindows();
}

// The fallback file itself failing to open refreshes once more; each
// refresh finds the banks already moved to the fallback name listed, so
// the chain ends.
TEST_F(EQSelectWindow, FailingFallbackEndsAfterASecondRefresh) {
    dir.Write("GONE.EQ", "4 -6\r\n");
    host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ", "GONE.EQ"};
    TZVA7001 driver(1, 0x68, "Chip");
    driver.CreateWindows();
    TEQSelectForm7K2A* form = driver.EQSelectForm;
    host.onRefresh = [&] {
        host.eqFiles = {"ALLPASS.EQ", "ROCK.EQ"};
        driver.RefreshFileLists();
    };
    driver.ShowEQSelect();
    std::filesystem::remove(dir.Path() / "GONE.EQ");
    std::filesystem::remove(dir.Path() / "ALLPASS.EQ");  // listed, but no longer readable
    host.status.clear();

    ASSERT_TRUE(ui::Pick(form->EQSelectBoxB, 2));
    // GONE.EQ fails (bank B), then the fallback of bank B and, in the
    // refresh that this causes, that of bank C (also on GONE.EQ).
    EXPECT_EQ(host.refreshes, 3);
    EXPECT_EQ(form->BankFileName[2], "ALLPASS.EQ");
    EXPECT_TRUE(Contains(host.status, "File open error: GONE.EQ"));
    EXPECT_TRUE(Contains(host.status, "File open error: ALLPASS.EQ"));
    EXPECT_EQ(form->BankFileName[1], "ALLPASS.EQ");
    EXPECT_EQ(host.status.back(), "EQ Files refreshed");
    driver.CloseWindows();
}
