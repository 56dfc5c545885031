// What the windows of both families show on their buttons and readouts, with
// the tool started on chips of every model: no button is a blank square, and
// the level readouts keep the colours of their window whenever they change.
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "drivers/ZVA7100.h"
#include "family2/BalanceForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"

namespace qvn::test {
namespace {

class WindowLooks : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_EQ(Start(Chip("ZVA7002", "36", "Main") + Chip("ZVA7001", "3A", "Sub") + Chip("ZVA7100", "68") +
                        Chip("ZVA7100", "6A") + Bypass),
                  -1);
        driver = dynamic_cast<TZVA7100*>(Device[2]);
        ASSERT_NE(driver, nullptr);
    }
    TZVA7100* driver = nullptr;
};

// Every button the layout shows (its own flag and its parents') and that
// shows neither caption nor glyph, as "window: button".
void BlankButtons(const std::string& window, TControl* c, std::vector<std::string>& found) {
    if (!c->Visible()) return;
    const auto* bit = dynamic_cast<TBitBtn*>(c);
    if (const auto* b = dynamic_cast<TButton*>(c))
        if (b->Caption().empty() && !(bit && !const_cast<TBitBtn*>(bit)->Glyph()->Empty()))
            found.push_back(window + ": " + c->Name());
    if (auto* s = dynamic_cast<TSpeedButton*>(c))
        if (s->Caption().empty() && s->Glyph()->Empty()) found.push_back(window + ": " + c->Name());
    if (auto* w = dynamic_cast<TWinControl*>(c))
        for (int i = 0; i < w->ControlCount(); ++i) BlankButtons(window, w->Controls(i), found);
}

TEST_F(WindowLooks, EveryButtonShowsACaptionOrAGlyph) {
    std::vector<std::string> found;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* f = Screen->Forms(i);
        for (int k = 0; k < f->ControlCount(); ++k) BlankButtons(f->Name(), f->Controls(k), found);
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
    // The tone windows' zero buttons read as every other zero button does.
    for (TTone7100Form* tone : {static_cast<TTone7100Form*>(Bass7100Form), static_cast<TTone7100Form*>(Treble7100Form)})
        for (TBitBtn* zero : tone->ZeroButtons) EXPECT_EQ(zero->Caption(), "0") << tone->Name();
}

// A readout and the bar that changes it, with the colour its window shows
// levels in.
struct ReadoutCase {
    const char* window;
    std::function<TTrackBar*(TZVA7100&)> bar;
    std::function<TLabel*(TZVA7100&)> readout;
    TColor font;
};

TEST_F(WindowLooks, LevelReadoutsKeepTheColoursOfTheirWindow) {
    const auto balance = [](TZVA7100&) { return ThreeChBalanceForm->Row(TSurround::LeftFront); };
    const std::vector<ReadoutCase> cases = {
        {"volume", [](TZVA7100&) { return Vol7100Form->TrackBars[2]; },
         [](TZVA7100&) { return Vol7100Form->Readouts[2]; }, clGreen},
        {"bass", [](TZVA7100&) { return Bass7100Form->TrackBars[0]; },
         [](TZVA7100&) { return Bass7100Form->Readouts[0]; }, clGreen},
        {"treble", [](TZVA7100&) { return Treble7100Form->TrackBars[1]; },
         [](TZVA7100&) { return Treble7100Form->Readouts[1]; }, clGreen},
        {"demo master", [](TZVA7100& d) { return d.DemoForm->VolumeTrackBar; },
         [](TZVA7100& d) { return d.DemoForm->VolReadout; }, clLime},
        {"demo bass", [](TZVA7100& d) { return d.DemoForm->BassTrackBar; },
         [](TZVA7100& d) { return d.DemoForm->BassReadout; }, clLime},
        {"balance", [&](TZVA7100& d) { return balance(d)->TrackBar; },
         [&](TZVA7100& d) { return balance(d)->Readout; }, clLime},
    };
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(c.window);
        TTrackBar* bar = c.bar(*driver);
        TLabel* readout = c.readout(*driver);
        TControl* form = bar;
        while (form->Parent()) form = form->Parent();
        static_cast<TForm*>(form)->Show();
        for (const char* when : {"as laid out", "after a move"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(readout->Font()->Color(), c.font);
            EXPECT_EQ(readout->Color(), clBlack);
            ASSERT_TRUE(qvn::testing::Drag(bar, bar->Position() == bar->Min() ? bar->Min() + 1 : bar->Min()));
        }
        EXPECT_EQ(readout->Caption().substr(readout->Caption().size() - 3), " dB");
    }
}

}  // namespace
}  // namespace qvn::test
