// The serial format window of a model-1 chip.
#include "family1/Format7K1A.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {
// Lays out a narrow fixed window: the format button on top, the output and input lists on one
// silver panel, the word length list on another, and the close button last. Each control hands its
// click to one method of the form, and no format logic runs here. The start texts are set before
// the handlers are bound, so building the window calls none of them.
const TTextLook kPanelCaption{"Arial", true, clMaroon, 0};
}  // namespace

void TFormatForm7K1A::BuildLayout() {
    FixedWindow(this, "ZVA7001 Format", 560, 2, 150, 254);

    InitPanel = Panel(this, {0, 0, 150, 254}, clNavy, bvRaised);
    SetFormatButton = Button<TBitBtn>(InitPanel, {16, 12, 118, 33}, "Format", {"Arial", true, clBlack, 0});

    OutputSelectPanel = Panel(InitPanel, {8, 56, 134, 110}, clSilver, bvRaised);
    OutputLabel = Text(OutputSelectPanel, {8, 6, 40, 14}, "Output", kPanelCaption);
    OutputFormatComboBox =
        ChoiceList(OutputSelectPanel, {8, 22, 118, 21}, {"I2S", "Left Justified", "Right Justified"}, "I2S");
    // The input pair repeats the output pair 48 pixels lower: the label goes from 6 to 54, the
    // list from 22 to 70.
    InputLabel = Text(OutputSelectPanel, {8, 54, 40, 14}, "Input", kPanelCaption);
    InputFormatComboBox =
        ChoiceList(OutputSelectPanel, {8, 70, 118, 21}, {"I2S", "Left Justified", "Right Justified"}, "I2S");

    WordLengthSelectPanel = Panel(InitPanel, {8, 174, 134, 40}, clSilver, bvRaised);
    BitsLabel = Text(WordLengthSelectPanel, {8, 13, 40, 14}, "Bits", kPanelCaption);
    WordLengthComboBox = ChoiceList(WordLengthSelectPanel, {48, 9, 78, 21}, {"16", "18", "20"}, "18");

    // The qualified name is needed because the form's own CloseButton member hides the function
    // here.
    CloseButton = qvn::kit::CloseButton(InitPanel, {37, 222, 75, 25});

    SetFormatButton->OnClick = [this] { StepFormatLoad(); };
    OutputFormatComboBox->OnClick = [this] { I2SOutputSelect(); };
    InputFormatComboBox->OnClick = [this] { I2SInputSelect(); };
    WordLengthComboBox->OnClick = [this] { WordLengthSelect(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
