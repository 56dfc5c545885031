// The level readouts as a window shows them: label caption, colours and
// alignment, and the mute button's caption.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "drivers/Helpers.h"
#include "platform/components/Components.h"
#include "platform/components/Testing.h"

namespace {

// The label and button are created on the form and are not deleted by the test, so the plain
// pointers may be used only while the form lives.
struct Readouts : ::testing::Test {
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TLabel* label = nullptr;
    TButton* button = nullptr;
    void SetUp() override {
        qvn::testing::ResetSeams();
        label = new TLabel(form.get());
        button = new TButton(form.get());
        // A layout as a window might leave it, so that every change shows.
        label->SetColor(clSilver);
        label->Font()->SetColor(clBlue);
        label->SetAlignment(taLeftJustify);
        label->SetCaption("layout");
        button->SetCaption("MUTE");
        form->Show();
    }
    void TearDown() override { qvn::testing::ResetSeams(); }
    // Covers the look that the level functions share. The caption differs from call to call and
    // stays with the tests.
    void ExpectLevelLook() const {
        EXPECT_EQ(label->Color(), clBlack);
        EXPECT_EQ(label->Font()->Color(), clLime);
        EXPECT_EQ(label->Alignment(), taRightJustify);
    }
};

// The three calls run on the same controls, so the second also shows that a level undoes the mute
// colours, alignment, caption and flag. In the third, the button keeps the "Mute" left by the
// second, as no button was passed.
TEST_F(Readouts, LevelOrMuteBeyondTheBottomOfTheBar) {
    std::uint8_t muted = 0;
    ShowLevelOrMute(177, 176, label, button, &muted, -70.0f);
    EXPECT_EQ(label->Caption(), "MUTE");
    EXPECT_EQ(label->Color(), clYellow);
    EXPECT_EQ(label->Font()->Color(), clRed);
    EXPECT_EQ(label->Alignment(), taCenter);
    EXPECT_EQ(button->Caption(), "UnMute");
    EXPECT_EQ(muted, 1);

    ShowLevelOrMute(176, 176, label, button, &muted, -70.0f);
    EXPECT_EQ(label->Caption(), "-70.0 dB");
    ExpectLevelLook();
    EXPECT_EQ(button->Caption(), "Mute");
    EXPECT_EQ(muted, 0);

    ShowLevelOrMute(1, 176, label, nullptr, nullptr, 17.5f);  // no button, no flag
    EXPECT_EQ(label->Caption(), "17.5 dB");
    EXPECT_EQ(button->Caption(), "Mute");
}

// The capitals of the starting caption "MUTE" match neither "Mute" nor "UnMute", so any write to
// the button would show.
TEST_F(Readouts, LevelSetsItsLookAndLeavesTheButton) {
    ShowLevel(label, 0.5f);
    EXPECT_EQ(label->Caption(), "0.5 dB");
    ExpectLevelLook();
    EXPECT_EQ(button->Caption(), "MUTE");
    ShowLevel(label, -70.0f);
    EXPECT_EQ(label->Caption(), "-70.0 dB");
}

TEST_F(Readouts, GraphicEQLevelKeepsColoursOnlyWhenAskedExactly) {
    ShowGraphicEQLevel(label, 5.0f, 1, 0);
    EXPECT_EQ(label->Caption(), " 5");
    EXPECT_EQ(label->Color(), clSilver);
    EXPECT_EQ(label->Font()->Color(), clBlue);
    EXPECT_EQ(label->Alignment(), taLeftJustify);

    ShowGraphicEQLevel(label, 12.0f, 0, 1);
    EXPECT_EQ(label->Caption(), "12.0dB");
    ExpectLevelLook();

    // The call before has already made the label black. Without a new colour the check below would
    // pass even if a 2 kept the colours.
    label->SetColor(clSilver);
    ShowGraphicEQLevel(label, -3.5f, 2, 1);
    EXPECT_EQ(label->Caption(), "-3.5dB");
    EXPECT_EQ(label->Color(), clBlack);
}

// Without a label the button and the flag are still updated, so the mute state does not depend on
// the readout. The other two functions have only the label to change and just have to return.
TEST_F(Readouts, NullLabelIsLeftOut) {
    std::uint8_t muted = 0;
    ShowLevelOrMute(200, 176, nullptr, button, &muted, 0.0f);
    EXPECT_EQ(muted, 1);
    EXPECT_EQ(button->Caption(), "UnMute");
    ShowLevel(nullptr, 0.0f);
    ShowGraphicEQLevel(nullptr, 0.0f, 0, 0);
}

}  // namespace
