// Where the second family's windows open on a 1280 x 1024 screen: the tool
// started on two model-7100 chips in a copy of the sample folder, every
// window opened as its button opens it (the demo panel's View buttons in
// 2.1 and 5.1 mode, the block buttons of both pages, Debug Mode). No window
// of one button's set may lie under another, none may lie over the main
// window or wholly over (or wholly on) the demo panel, every one stays on
// the screen, and no window the user can open lies wholly under another one.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "drivers/ZVA7100.h"
#include "family2/BQ7100Unit.h"
#include "family2/BalanceForms.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DebugFormUnit.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/Dither7100Unit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/SAView.h"
#include "family2/SpectrumAnalyzerUnit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "forms/family2/WindowPlaces.h"

namespace qvn::test {
namespace {

using qvn::testing::Click;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
// A window manager's frame around the client area, where the platform
// reports none (offscreen): borders and a title bar of common size.
constexpr int kFrameWidth = 8, kFrameHeight = 30;

struct Box {
    int left, top, right, bottom;
    bool Within(const Box& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
    bool Meets(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// The outer window on the screen.
Box OuterBox(TForm* f) {
    const int width = std::max(f->Width(), f->ClientWidth() + kFrameWidth);
    const int height = std::max(f->Height(), f->ClientHeight() + kFrameHeight);
    return {f->Left(), f->Top(), f->Left() + width, f->Top() + height};
}
std::string Named(TForm* f) { return f->Name() + " \"" + f->Caption() + "\""; }

const Box kScreen{0, 0, kScreenWidth, kScreenHeight};

// What one button opened.
struct Opened {
    std::string button;
    std::vector<TForm*> windows;
};

const char* const kSevenOneHundredTwice = "{{ZVA7100\r\n  68\r\n{{ZVA7100\r\n  6A\r\n{{M\r\n   1\r\n{{D\r\nT\r\n";

class WindowPlaces : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        scratch.CopyFrom(SampleDataDir());
        ASSERT_EQ(Start(kSevenOneHundredTwice), -1);
        driver = dynamic_cast<TZVA7100*>(Device[0]);
        ASSERT_NE(driver, nullptr);
        QV_MAIN->Show();
        // The test's screen is 800 pixels wide, where the main window moves
        // up; on the wider screen it keeps its place.
        ASSERT_EQ(QV_MAIN->Left(), 10);
        QV_MAIN->SetTop(319);
    }

    // The windows that the walk does not open anew: the main window, the
    // panel and the pages stay as they are between buttons.
    bool Kept(TForm* f) const {
        if (f == QV_MAIN || f == driver->DemoForm) return true;
        for (int p = 0; p < 4; ++p)
            if ((ZOPPage1[p] && f == ZOPPage1[p]) || (ZOPPage2[p] && f == ZOPPage2[p])) return true;
        return false;
    }
    std::vector<TForm*> Shown() const {
        std::vector<TForm*> shown;
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (TForm* f = Screen->Forms(i); f->Visible()) shown.push_back(f);
        return shown;
    }
    // Hides what the last button opened, presses the button and records the
    // windows that it opened.
    void Press(const std::string& name, const std::function<void()>& press) {
        for (TForm* f : Shown())
            if (!Kept(f)) f->Hide();
        press();
        Opened o{name, {}};
        for (TForm* f : Shown())
            if (!Kept(f)) o.windows.push_back(f);
        EXPECT_FALSE(o.windows.empty()) << name << " opened nothing";
        opened.push_back(o);
    }
    void PressAll() {
        qvn::testing::AnswerNextMessageBox(IDOK);  // the reload warning
        ASSERT_TRUE(Click(DemoGUIButton[0]));
        TDemoForm* panel = driver->DemoForm;
        ASSERT_TRUE(panel->Visible());
        for (bool sixChannels : {false, true}) {
            ASSERT_TRUE(Click(sixChannels ? Mode5_1RadioBtn[0] : Mode2_1RadioBtn[0]));
            const std::string mode = sixChannels ? "5.1 " : "2.1 ";
            Press(mode + "Balance View", [&] { ASSERT_TRUE(Click(panel->BalanceBitBtn)); });
            Press(mode + "Delay View", [&] { ASSERT_TRUE(Click(panel->DelayBitBtn)); });
        }
        for (TRadioButton* view : {panel->SA10RadioButton, panel->SA_LR_RadioButton, panel->VURadioButton}) {
            ASSERT_TRUE(Click(view));
            Press("Spec Analyzer View " + view->Caption(), [&] { ASSERT_TRUE(Click(panel->SpecAnalyzerBitBtn)); });
        }
        for (int chip = 0; chip < 2; ++chip) {
            ASSERT_TRUE(Click(DetailGUIButton[chip]));
            TZOPFormPage1* one = ZOPPage1[chip];
            TZOPFormPage2* two = ZOPPage2[chip];
            ASSERT_TRUE(one->Visible());
            const std::string page = one->Caption() + " ";
            Press(page + "BQ4", [&] { ASSERT_TRUE(Click(one->BQ4Buttons[0])); });
            Press(page + "BQ12", [&] { ASSERT_TRUE(Click(one->BQ12Buttons[0])); });
            Press(page + "RD", [&] { ASSERT_TRUE(Click(one->RDButtons[0])); });
            ASSERT_TRUE(Click(one->Page2BitBtn()));
            ASSERT_TRUE(two->Visible());
            const std::string page2 = two->Caption() + " ";
            Press(page2 + "B&T", [&] { ASSERT_TRUE(Click(two->BTButtons[0])); });
            Press(page2 + "Vol", [&] { ASSERT_TRUE(Click(two->VolButtons[0])); });
            Press(page2 + "Loud", [&] { ASSERT_TRUE(Click(two->LoudButtons[0])); });
            Press(page2 + "DRC1,2", [&] { ASSERT_TRUE(Click(two->DRCButtons[0])); });
            Press(page2 + "Dither1", [&] { ASSERT_TRUE(Click(two->DitherButtons[0])); });
            Press(page2 + "Delay1", [&] { ASSERT_TRUE(Click(two->DelayButtons[0])); });
            Press(page2 + "S.A.", [&] { ASSERT_TRUE(Click(two->SpectAnalBitBtn)); });
            ASSERT_TRUE(Click(two->Page1BitBtn()));
        }
        Press("Debug Mode", [&] { ASSERT_TRUE(Click(DebugModeButton[0])); });
    }

    TZVA7100* driver = nullptr;
    std::vector<Opened> opened;
};

TEST_F(WindowPlaces, NoWindowOpensOverAnotherOrOverTheMainWindow) {
    PressAll();
    const Box main = OuterBox(QV_MAIN);
    const Box panel = OuterBox(driver->DemoForm);
    EXPECT_TRUE(panel.Within(kScreen)) << panel;
    EXPECT_FALSE(panel.Meets(main)) << "the demo panel " << panel << " over the main window " << main;

    std::set<TForm*> all;
    for (const Opened& o : opened) {
        SCOPED_TRACE(o.button);
        for (TForm* a : o.windows) {
            all.insert(a);
            const Box box = OuterBox(a);
            EXPECT_TRUE(box.Within(kScreen)) << Named(a) << " " << box << " off the screen";
            EXPECT_FALSE(box.Meets(main)) << Named(a) << " " << box << " over the main window " << main;
            EXPECT_FALSE(panel.Within(box)) << Named(a) << " " << box << " hides the demo panel " << panel;
            EXPECT_FALSE(box.Within(panel)) << Named(a) << " " << box << " wholly on the demo panel " << panel;
            // The windows of one button stand side by side.
            for (TForm* b : o.windows)
                EXPECT_FALSE(a != b && box.Meets(OuterBox(b)))
                    << Named(a) << " " << box << " over " << Named(b) << " " << OuterBox(b);
        }
    }
    // B&T opens both tone windows.
    const auto bt = std::find_if(opened.begin(), opened.end(), [](const Opened& o) {
        return o.button.find("B&T") != std::string::npos;
    });
    ASSERT_NE(bt, opened.end());
    EXPECT_EQ(std::set<TForm*>(bt->windows.begin(), bt->windows.end()),
              (std::set<TForm*>{Bass7100Form, Treble7100Form}));

    // Windows opened one after the other by buttons side by side: nothing
    // of the first may be hidden by the second.
    const std::vector<std::pair<TForm*, TForm*>> besides = {
        {ThreeChBalanceForm, ThreeChDelayForm}, {SixChBalanceForm, SixChDelayForm}, {BQ4_7100Form, BQ12_7100Form}};
    for (const auto& [a, b] : besides)
        EXPECT_FALSE(OuterBox(a).Meets(OuterBox(b)))
            << Named(a) << " " << OuterBox(a) << " over " << Named(b) << " " << OuterBox(b);

    // Of every two windows the user can have open at once, neither hides
    // the other. These pairs are never shown together, and so share a place:
    const std::vector<std::set<TForm*>> neverTogether = {
        // choosing the demo mode hides the balance and delay windows
        {ThreeChBalanceForm, SixChBalanceForm},
        {ThreeChDelayForm, SixChDelayForm},
        // one spectrum view at a time
        {SA10Form, SA_LR_Form},
        {SA10Form, SA_VUForm},
        {SA_LR_Form, SA_VUForm},
    };
    ASSERT_EQ(all.size(), 17u);
    for (TForm* a : all)
        for (TForm* b : all) {
            if (a == b || std::find(neverTogether.begin(), neverTogether.end(), std::set<TForm*>{a, b}) !=
                              neverTogether.end())
                continue;
            EXPECT_FALSE(OuterBox(a).Within(OuterBox(b)))
                << Named(a) << " " << OuterBox(a) << " lies under " << Named(b) << " " << OuterBox(b);
        }
}

// The driver of a first chip at configuration position 3 moves its windows
// 60 pixels right and down from their places; all stay on the screen. The
// spectrum views keep their places.
class WindowPlacesOfTheLastPosition : public AppFixture {};

TEST_F(WindowPlacesOfTheLastPosition, StayOnTheScreen) {
    ASSERT_EQ(Start(Chip("ZVA7116", "40") + Chip("ZVA7116", "42") + Chip("ZVA7116", "44") + Chip("ZVA7100", "68") +
                    Bypass),
              -1);
    auto* driver = dynamic_cast<TZVA7100*>(Device[3]);
    ASSERT_NE(driver, nullptr);
    const std::vector<TForm*> moved = {Bass7100Form,       BQ12_7100Form,     BQ4_7100Form,    DebugForm,
                                       driver->DemoForm,   Dither7100Form,    DRCE7100Form,    Loudness7100Form,
                                       SpectrumAnalyzerForm, ThreeChBalanceForm, ThreeChDelayForm, Treble7100Form,
                                       Vol7100Form};
    const std::vector<TForm*> kept = {SA10Form, SA_LR_Form, SA_VUForm};
    for (const auto* list : {&moved, &kept})
        for (TForm* f : *list) {
            ASSERT_NE(f, nullptr);
            const auto place = qvn::forms::DesignPlace(f->Name());
            ASSERT_TRUE(place) << Named(f) << " has no place";
            const int shift = list == &moved ? 60 : 0;
            EXPECT_EQ(f->Left(), place->Left + shift) << Named(f);
            EXPECT_EQ(f->Top(), place->Top + shift) << Named(f);
            EXPECT_TRUE(OuterBox(f).Within(kScreen)) << Named(f) << " " << OuterBox(f) << " off the screen";
        }
}

}  // namespace
}  // namespace qvn::test
