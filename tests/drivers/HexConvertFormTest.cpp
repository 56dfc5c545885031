// The converter window, driven as a user would drive it.
#include <gtest/gtest.h>

#include <memory>

#include "drivers/HexConverts.h"
#include "platform/components/Testing.h"

namespace {

// A new form is made for each test and destroyed with the fixture, so texts typed in one test
// cannot reach the next.
class HexConvertWindow : public ::testing::Test {
protected:
    void SetUp() override {
        qvn::testing::ResetSeams();
        form = std::make_unique<THexConvertForm>();
        // The program never shows it; a user can only act on a shown window.
        form->Show();
    }
    std::unique_ptr<THexConvertForm> form;
};

TEST_F(HexConvertWindow, IsMadeHiddenWithItsLayout) {
    // The fixture's form is already shown, so the hidden start state needs a second form that Show
    // was not called on.
    THexConvertForm hidden;
    EXPECT_FALSE(hidden.Visible());
    EXPECT_EQ(hidden.Caption(), "HexConvertForm");
    EXPECT_EQ(hidden.ClientWidth(), 319);
    EXPECT_EQ(hidden.ClientHeight(), 160);
    EXPECT_EQ(hidden.BorderStyle(), bsSingle);
    EXPECT_EQ(hidden.BorderIcons(), biSystemMenu | biMinimize);
    EXPECT_EQ(hidden.Byte1Label->Caption(), "Byte 1");
    EXPECT_EQ(hidden.Byte4Label->Caption(), "Byte 4");
    EXPECT_EQ(hidden.FloatLabel->Caption(), "Float");
    EXPECT_EQ(hidden.EnterFloatButton->Caption(), "Enter");
    EXPECT_EQ(hidden.EnterByteButton->Caption(), "Enter");
    EXPECT_EQ(hidden.CancelButton->Caption(), "STOP");
    EXPECT_TRUE(hidden.EnterFloatButton->Default());
    EXPECT_FALSE(hidden.EnterByteButton->Default());
}

// -0.1 x 2^23 is -838860.8, cut to -838860, which is FF F3 33 34 in two's complement. 1000.5 is
// beyond the largest word and gives 07 FF FF FF; the last check shows that this limiting raises no
// message.
TEST_F(HexConvertWindow, EnterFloatShowsTheBytes) {
    ASSERT_TRUE(qvn::testing::Type(form->FloatEdit, "-0.1"));
    ASSERT_TRUE(qvn::testing::Click(form->EnterFloatButton));
    EXPECT_EQ(form->Byte1Edit->Text(), "ff");
    EXPECT_EQ(form->Byte2Edit->Text(), "f3");
    EXPECT_EQ(form->Byte3Edit->Text(), "33");
    EXPECT_EQ(form->Byte4Edit->Text(), "34");

    // Enter in the float edit presses the default button.
    ASSERT_TRUE(qvn::testing::Type(form->FloatEdit, "1000.5"));
    ASSERT_TRUE(qvn::testing::PressKey(form.get(), qvn::testing::Key::Enter));
    EXPECT_EQ(form->Byte1Edit->Text(), "07");
    EXPECT_EQ(form->Byte2Edit->Text(), "ff");
    EXPECT_EQ(form->Byte3Edit->Text(), "ff");
    EXPECT_EQ(form->Byte4Edit->Text(), "ff");
    EXPECT_TRUE(qvn::testing::ShownMessages().empty());
}

// The four bytes form a 28-bit signed word with 23 fraction bits. FF 80 00 00 is -2^23 once the
// top nibble is dropped, hence -1.
TEST_F(HexConvertWindow, EnterByteShowsTheValue) {
    ASSERT_TRUE(qvn::testing::Type(form->Byte1Edit, "FF"));
    ASSERT_TRUE(qvn::testing::Type(form->Byte2Edit, "80"));
    ASSERT_TRUE(qvn::testing::Type(form->Byte3Edit, "0"));
    ASSERT_TRUE(qvn::testing::Type(form->Byte4Edit, "00"));
    ASSERT_TRUE(qvn::testing::Click(form->EnterByteButton));
    EXPECT_EQ(form->FloatEdit->Text(), "-1.00000000000000000000000");

    // A lone digit is the high one, an empty edit is 0x00, extra characters
    // and non-hex characters count for nothing: 50 00 80 0x is 0.00390625.
    ASSERT_TRUE(qvn::testing::Type(form->Byte1Edit, "5"));
    form->Byte2Edit->SetText("");
    ASSERT_TRUE(qvn::testing::Type(form->Byte3Edit, "80ff"));
    ASSERT_TRUE(qvn::testing::Type(form->Byte4Edit, "0z"));
    ASSERT_TRUE(qvn::testing::Click(form->EnterByteButton));
    // The 5 of the first byte falls in the ignored top nibble, so the word is 0x8000, and 32768 /
    // 2^23 = 0.00390625.
    EXPECT_EQ(form->FloatEdit->Text(), "0.00390625000000000000000");
}

// The word lies in bytes 1 to 4, and byte 0 belongs to the caller. The second half builds on the
// first: 0.5 left 00 40 00 00 in the edits, and changing only the second edit to c0 makes
// 0x00C00000, which is 1.5.
TEST_F(HexConvertWindow, OperationsUseTheCallersBuffer) {
    std::uint8_t bytes[5] = {0xC7, 0, 0, 0, 0};
    form->FloatToByteTexts("0.5", bytes);
    EXPECT_EQ(bytes[0], 0xC7);
    EXPECT_EQ(bytes[2], 0x40);
    EXPECT_EQ(form->Byte2Edit->Text(), "40");

    char text[THexConvertForm::kCoefficientTextSize];
    form->Byte2Edit->SetText("c0");
    form->BytesToFloatText(bytes, text);
    EXPECT_EQ(bytes[0], 0xC7);
    EXPECT_EQ(bytes[2], 0xC0);
    EXPECT_STREQ(text, "1.50000000000000000000000");
    EXPECT_EQ(form->FloatEdit->Text(), text);
}

// The click ends the process, so it has to run in the child process of a death test. The
// threadsafe style starts the test program anew for that child instead of only forking it. The
// empty pattern accepts whatever is printed to stderr.
TEST_F(HexConvertWindow, StopEndsTheProcessWithCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            THexConvertForm f;
            f.Show();
            qvn::testing::Click(f.CancelButton);
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
