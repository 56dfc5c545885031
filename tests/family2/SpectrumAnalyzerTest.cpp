// The spectrum analyser settings window on the tool up with one
// second-family chip: what Apply sends and in which order, the ASA row and
// its calculator, a missing register file, the view choice and the page 2
// button that opens the window.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "family2/SAView.h"
#include "family2/SpectrumAnalyzerUnit.h"
#include "family2/ZOPFormPage2.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

namespace ui = qvn::testing;
using Bytes = std::vector<std::uint8_t>;

// Must agree with the "68" in the start configuration of SetUp; it is also the first byte of each
// expected frame.
constexpr std::uint8_t kChip = 0x68;

// The window is the application's own global form, which the fixture only points to. Tests drive
// it through clicks and typing, then compare the frames recorded by the simulated board.
class SpectrumAnalyzer : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The chip goes on the board before Start, so that it is there when the application comes
        // up. The assertions that follow are fatal: if one fails, the test body does not run with
        // a null form.
        board.AddChip(kChip);
        ASSERT_EQ(Start(Chip("ZVA7100", "68") + NoBypass), -1);
        ASSERT_NE(ConfigDataForms[0], nullptr);
        ASSERT_NE(SpectrumAnalyzerForm, nullptr);
        window = SpectrumAnalyzerForm;
    }
    // Clears the board last, so Frames() holds only what a test does after opening. A test that
    // needs its own register file writes it before calling this, as the window picks the file name
    // up on opening.
    void Open() {
        window->SelectDevice(0, "1st 7100 Page 2");
        window->Show();
        board.Clear();
    }
    std::vector<Bytes> Frames() const { return board.WriteFrames(); }
    // Joins the first four of the eight edits with blanks, giving text such as "00 02 a3 9a"; the
    // other four are ignored.
    std::string Bytes4(const std::array<TEdit*, 8>& edits) const {
        std::string s;
        for (int i = 0; i < 4; ++i) s += (i ? " " : "") + edits[std::size_t(i)]->Text();
        return s;
    }

    TSpectrumAnalyzerForm* window = nullptr;
};

TEST_F(SpectrumAnalyzer, ApplyOnAFreshWindowSendsTheFileThenAZeroAsa) {
    scratch.Write("CURVE.CFG", "X01 01 02 03 04\nX8a 00 80 00 00\n");
    Open();
    EXPECT_EQ(window->ComboBox1->Text(), "CURVE.CFG");
    // Reset by hand, so that the 1 found at the end must come from Apply.
    ConfigDataForms[0]->SetChanged(0);
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    // Each file line becomes one frame: X8a 00 80 00 00 is sent as sub-address 0x8A with those
    // four bytes. The file goes first, in its own order, and the ASA row at 0xBB last; it is all
    // zero because nothing has been converted yet.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{kChip, 0x01, 0x01, 0x02, 0x03, 0x04},
                                            {kChip, 0x8A, 0x00, 0x80, 0x00, 0x00},
                                            {kChip, 0xBB, 0, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(ConfigDataForms[0]->Changed(), 1);
}

TEST_F(SpectrumAnalyzer, AsaButtonTakesTheCalculatorsValueAndOkSendsIt) {
    scratch.Write("CURVE.CFG", "X01 01 02 03 04\n");
    Open();
    EXPECT_EQ(window->TimeConstantEdit->Text(), "1");
    EXPECT_EQ(window->AlphaEdit->Text(), "0.0206178186687599");
    ASSERT_TRUE(ui::Click(window->EnergyAlphaBitBtn));
    EXPECT_EQ(window->EnergyAlpha->Text(), "0.0206178186687599");
    // The bytes are the value times 2^23, cut off and not rounded: 0.0206178186687599 gives
    // 172954.8, so 172954 or 0x02A39A. The complement gives 8215653.2, so 0x7D5C65. As both are
    // cut, the two words add up to 0x7FFFFF, one short of 0x800000.
    EXPECT_EQ(Bytes4(window->AsaBytes), "00 02 a3 9a");
    EXPECT_EQ(window->OneMinusEnergyAlpha->Text(), "0.97938218133124");
    EXPECT_EQ(Bytes4(window->OneMinusBytes), "00 7d 5c 65");
    EXPECT_TRUE(Frames().empty()) << "converting sends nothing";
    // OK sends what Apply sends, the file and then the ASA row, and then hides the window.
    ASSERT_TRUE(ui::Click(window->AOKBitBtn));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{kChip, 0x01, 0x01, 0x02, 0x03, 0x04},
                                            {kChip, 0xBB, 0x00, 0x02, 0xa3, 0x9a, 0x00, 0x7d, 0x5c, 0x65}}));
    EXPECT_FALSE(window->Visible());
}

TEST_F(SpectrumAnalyzer, TypedAsaIsConvertedWhenApplyTakesTheFocus) {
    Open();
    // The typed text is still unconverted here. The click on Apply first takes the focus from the
    // edit, which converts it, and only then sends; in the other order the ASA row would go out as
    // zeros.
    ASSERT_TRUE(ui::Type(window->EnergyAlpha, "0.5"));
    ASSERT_TRUE(ui::Click(window->ApplyBitBtn));
    ASSERT_FALSE(Frames().empty());
    // 0.5 is 0x400000, and so is its complement. Only the last frame is compared, because the ASA
    // row follows whatever the selected register file holds.
    EXPECT_EQ(Frames().back(), (Bytes{kChip, 0xBB, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}));
}

TEST_F(SpectrumAnalyzer, WithoutRegisterFilesEnterAndApplyReportTheNameAndApplyStillSendsAsa) {
    for (const auto& e : std::filesystem::directory_iterator(scratch.Path()))
        if (e.path().extension() == ".cfg" || e.path().extension() == ".CFG") std::filesystem::remove(e.path());
    // Drops earlier messages, so the one found below must come from opening the window.
    ui::ClearShownMessages();
    Open();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No cfg Files Exist"}));
    // With no file to list, the box falls back to this text, and that is the name the status line
    // then reports.
    EXPECT_EQ(window->ComboBox1->Text(), "Filter Set 1");
    // Apply must be the second button: the board is cleared on each pass, so the frames compared
    // after the loop are those of Apply alone. The status line is blanked too, or the second check
    // could pass on the first button's message.
    for (TBitBtn* b : {window->FilterEnterBitBtn, window->ApplyBitBtn}) {
        SCOPED_TRACE(b->Name());
        board.Clear();
        QV_MAIN->StatusLabel->SetCaption("");
        ASSERT_TRUE(ui::Click(b));
        EXPECT_EQ(QV_MAIN->StatusLabel->Caption(), "Error: Filter Set 1");
    }
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{kChip, 0xBB, 0, 0, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(SpectrumAnalyzer, ViewShowsTheChosenViewAndStartsThePolling) {
    Open();
    QV_MAIN->SATimer->SetEnabled(false);
    // The order here fixes the order of the flags from shown(): SA10, left/right, VU.
    TForm* const views[3] = {SA10Form, SA_LR_Form, SA_VUForm};
    auto shown = [&] {
        std::vector<bool> v;
        for (TForm* f : views) v.push_back(f->Visible());
        return v;
    };
    // No view up: a radio button shows nothing.
    ASSERT_TRUE(ui::Click(window->VURadioButton));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    // The VU choice made while no view was up was kept, and this button acts on it.
    ASSERT_TRUE(ui::Click(window->SpecAnalyzerBitBtn));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(QV_MAIN->SATimer->Enabled());
    // A view up: the buttons switch views and leave the timer alone.
    QV_MAIN->SATimer->SetEnabled(false);
    // The timer has just been stopped by hand, so finding it still stopped after both switches
    // shows that the radio buttons do not start it.
    ASSERT_TRUE(ui::Click(window->SA_LR_RadioButton));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(ui::Click(window->SA10RadioButton));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(QV_MAIN->SATimer->Enabled());
    // Hiding this window leaves the view and the timer.
    QV_MAIN->SATimer->SetEnabled(true);
    ASSERT_TRUE(ui::Click(window->CancelBitBtn));
    EXPECT_TRUE(SA10Form->Visible());
    EXPECT_TRUE(QV_MAIN->SATimer->Enabled());
    EXPECT_TRUE(Frames().empty());
}

TEST_F(SpectrumAnalyzer, PageTwoButtonOpensTheWindowForItsChipKeepingTheAsaEdits) {
    ASSERT_NE(ZOPPage2[0], nullptr);
    Open();
    // Typed before the window is hidden, so that the last check can tell a kept edit from one
    // reset on reopening.
    ASSERT_TRUE(ui::Type(window->EnergyAlpha, "0.25"));
    window->Hide();
    ZOPPage2[0]->Show();
    ASSERT_TRUE(ui::Click(ZOPPage2[0]->SpectAnalBitBtn));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->DeviceIndex(), 0);
    EXPECT_EQ(window->Caption(), ZOPPage2[0]->Caption());
    EXPECT_EQ(window->EnergyAlpha->Text(), "0.25");
}

// A text that is no number in the ASA edit or a calculator edit stops the
// click that takes the focus from it with the library's conversion error:
// OK neither sends nor hides, and the ASA row keeps its bytes.
TEST_F(SpectrumAnalyzer, TextThatIsNoNumberStopsOkWithTheConversionError) {
    scratch.Write("CURVE.CFG", "X01 01 02 03 04\n");
    // Pointers to members let one body run for each edit. The sample rate must stay last: its pass
    // leaves it at "1", while the AlphaEdit check relies on the rate being as created.
    for (TEdit* TSpectrumAnalyzerForm::*edit : {&TSpectrumAnalyzerForm::EnergyAlpha,
                                                &TSpectrumAnalyzerForm::TimeConstantEdit,
                                                &TSpectrumAnalyzerForm::SampleRateEdit}) {
        // Needed on each pass, as OK hides the window at the end of the one before.
        Open();
        SCOPED_TRACE(((*window).*edit)->Name());
        // A good value first gives the ASA row known bytes, 00 40 00 00. Clicking another edit
        // moves the focus and so converts it; these are the bytes that must survive the bad text.
        ASSERT_TRUE(ui::Type(window->EnergyAlpha, "0.5"));
        ASSERT_TRUE(ui::Click(window->OneMinusEnergyAlpha));
        ui::ClearShownMessages();
        ASSERT_TRUE(ui::Type((*window).*edit, "1,5"));
        ASSERT_TRUE(ui::Click(window->AOKBitBtn));
        EXPECT_EQ(Messages(), (std::vector<std::string>{"'1,5' is not a valid floating point value."}));
        EXPECT_TRUE(Frames().empty());
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(Bytes4(window->AsaBytes), "00 40 00 00");
        EXPECT_EQ(Bytes4(window->OneMinusBytes), "00 40 00 00");
        // The calculator's result also stays at its earlier value when one of its inputs cannot be
        // read.
        EXPECT_EQ(window->AlphaEdit->Text(), "0.0206178186687599");
        // A valid number lets the same click go through, so the failed attempt leaves nothing
        // blocked. For the time constant, "1" also restores the starting value that the next pass
        // expects.
        ASSERT_TRUE(ui::Type((*window).*edit, "1"));
        ASSERT_TRUE(ui::Click(window->AOKBitBtn));
        EXPECT_FALSE(window->Visible());
        ASSERT_FALSE(Frames().empty());
        // Only the sub-address is checked, because the ASA value differs: 1 in the first pass and
        // 0.5 in the others.
        EXPECT_EQ(Frames().back()[1], 0xBB);
    }
}

}  // namespace
}  // namespace qvn::test
