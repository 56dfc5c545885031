// The right channel's zero button in the two stereo level windows: while the
// channels are ganged the right side follows the left and its zero button
// stays disabled, wherever the bars stand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LevelWindowFixture.h"
#include "drivers/Loudness.h"
#include "drivers/Volume.h"
#include "family1/Loud7K2A.h"
#include "family1/Vol7K1A.h"

namespace ui = qvn::testing;

namespace {

// What the test needs of one window, made ganged (as both start).
struct Window {
    std::shared_ptr<TForm> form;
    TTrackBar* leftBar;
    TTrackBar* rightBar;
    TControl* leftZero;
    TControl* rightZero;
    TButton* link;
};

struct Kind {
    const char* name;
    std::function<Window()> make;
};

TVolume volumeBanks[5];
TLoudness loudnessBanks[5];
int bank = 0;

const Kind kinds[] = {
    {"Volume",
     [] {
         auto f = std::make_shared<TVolumeForm7K1A>(0x68, volumeBanks, &bank);
         return Window{f, f->VolLTrackBar, f->VolRTrackBar, f->ZeroVolLeftButton, f->ZeroVolRightButton,
                       f->VolLinkButton};
     }},
    {"Loudness",
     [] {
         auto f = std::make_shared<TLoudnessForm7K2A>(0x68, loudnessBanks, &bank);
         return Window{f, f->LoudnessLTrackBar, f->LoudnessRTrackBar, f->ZeroLoudnessLeftButton,
                       f->ZeroLoudnessRightButton, f->LoudnessLinkButton};
     }},
};

TEST(GangedLevelWindow, RightZeroButtonStaysDisabledWhenTheLeftBarLeavesZeroDecibels) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        qvn::test::LevelBench bench;
        for (TVolume& b : volumeBanks) b = TVolume();
        for (TLoudness& b : loudnessBanks) b = TLoudness();
        Window w = k.make();
        w.form->Show();
        ASSERT_EQ(w.link->Caption(), "UnGang");

        ASSERT_TRUE(ui::Drag(w.leftBar, 36));  // 0 dB
        ASSERT_TRUE(ui::Drag(w.leftBar, 56));  // -10 dB: the right side follows
        EXPECT_EQ(w.rightBar->Position(), 56);
        EXPECT_TRUE(w.leftZero->Enabled());
        EXPECT_FALSE(w.rightZero->Enabled());

        // Ungang: the right side stands off 0 dB, so its zero button works again.
        ASSERT_TRUE(ui::Click(w.link));
        ASSERT_EQ(w.link->Caption(), "Gang");
        EXPECT_TRUE(w.rightZero->Enabled());
    }
}

}  // namespace
