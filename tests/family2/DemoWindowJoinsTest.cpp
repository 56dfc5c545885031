// Where the balance and delay windows meet the rest of the tool: the block
// pages' delay buttons select the delay window for the page's chip, the
// main window's mode buttons hide all four windows, and the start-up
// instances exist from the start.
#include <gtest/gtest.h>

#include <vector>

#include "ZOPPageFixture.h"
#include "app/AppFixture.h"
#include "bus/I2CBusMaster.h"
#include "family2/BalanceForms.h"
#include "family2/BQ7100Unit.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DelayForms.h"
#include "family2/Dither7100Unit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"

using qvn::test::PageBench;
using Bytes = std::vector<std::uint8_t>;
namespace ui = qvn::testing;

namespace {

// The delay window of the test as the global one, in bypass so that the
// busy waits of the writes end at once.
class DelayWindowAsGlobal {
public:
    DelayWindowAsGlobal() : previous_(ThreeChDelayForm), bypass_(I2CBypass) {
        ThreeChDelayForm = &window;
        I2CBypass = 1;
    }
    ~DelayWindowAsGlobal() {
        ThreeChDelayForm = previous_;
        I2CBypass = bypass_;
    }
    TThreeChDelayForm window{0, 0x68, nullptr, nullptr};

private:
    TThreeChDelayForm* previous_;
    unsigned char bypass_;
};

TEST(DelayPageButtons, EveryDelayButtonSelectsThePagesChip) {
    PageBench bench({{"ZVA7100", 0x68}, {"ZVA7100", 0x6A}});
    DelayWindowAsGlobal global;
    TThreeChDelayForm& w = global.window;
    TRegisterEntry* fa = ConfigDataForms[1]->EntryOfRegFA();
    fa[2] = 0x05;   // Left Front 5
    fa[12] = 0x07;  // Reverb Sub-Woofer 7

    std::vector<std::pair<TZOPPage*, TButton*>> buttons;
    for (TButton* b : ZOPPage1[1]->RDButtons) buttons.push_back({ZOPPage1[1], b});
    for (TButton* b : ZOPPage2[1]->DelayButtons) buttons.push_back({ZOPPage2[1], b});
    ASSERT_EQ(buttons.size(), 6u);
    for (auto [page, button] : buttons) {
        SCOPED_TRACE(page->Caption());
        w.SelectDevice(0, "elsewhere");
        w.Hide();
        page->Show();
        ASSERT_TRUE(ui::Click(button));
        EXPECT_EQ(w.DeviceIndex, 1);
        EXPECT_EQ(w.Caption(), page->Caption());
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.UpDown("LeftFront")->Position(), 5);
        EXPECT_EQ(w.UpDown("ReverbSubWoofer")->Position(), 7);
        EXPECT_EQ(w.Readout("ReverbSubWoofer")->Caption(), " 7");
        EXPECT_EQ(Bytes(fa + 1, fa + 13), (Bytes{0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
        page->Hide();
    }
}

}  // namespace

namespace qvn::test {
namespace {

class DemoModeWindows : public AppFixture {};

TEST_F(DemoModeWindows, StartUpInstancesExistAndTheModeButtonsHideThem) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Bypass), -1);
    std::vector<TForm*> windows{ThreeChBalanceForm, SixChBalanceForm, ThreeChDelayForm, SixChDelayForm};
    for (TForm* w : windows) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->Visible());
    }
    QV_MAIN->Show();
    ASSERT_NE(Mode5_1RadioBtn[0], nullptr);
    for (TRadioButton* radio : {Mode5_1RadioBtn[0], Mode2_1RadioBtn[0]}) {
        for (TForm* w : windows) w->Show();
        ASSERT_TRUE(ui::Click(radio)) << radio->Caption();
        for (TForm* w : windows) EXPECT_FALSE(w->Visible()) << radio->Caption() << " " << w->Caption();
    }
}

}  // namespace
}  // namespace qvn::test

namespace qvn::test {
namespace {

class PageLoadHides : public AppFixture {};

// LOAD hides every detail window before it asks for the file, also when the
// dialog is then cancelled.
TEST_F(PageLoadHides, TheDetailWindowsBeforeTheDialog) {
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Bypass), -1);
    const std::vector<TForm*> windows{Treble7100Form, Bass7100Form,     Vol7100Form,  Loudness7100Form,
                                      Dither7100Form, ThreeChDelayForm, BQ4_7100Form, BQ12_7100Form,
                                      DRCE7100Form};
    for (TZOPPage* page : {static_cast<TZOPPage*>(ZOPPage1[0]), static_cast<TZOPPage*>(ZOPPage2[0])}) {
        ASSERT_NE(page, nullptr);
        for (TForm* w : windows) {
            ASSERT_NE(w, nullptr);
            w->Show();
        }
        page->Show();
        ui::CancelNextFileDialog();
        ASSERT_TRUE(ui::Click(page->LoadBitBtn));
        for (TForm* w : windows) EXPECT_FALSE(w->Visible()) << page->Caption() << ": " << w->Caption();
    }
}

}  // namespace
}  // namespace qvn::test
