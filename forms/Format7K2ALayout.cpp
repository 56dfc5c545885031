// The serial format window of a model-2 or model-4 chip.
#include "family1/Format7K2A.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {
// Lays out a fixed window in which a single list sets the serial mode, with the word length list,
// the format button and the close button around it. Clicks go straight to methods of the form. The
// handlers are bound after the lists have their start texts, so setting up selects nothing.
const TTextLook kPanelCaption{"Arial", true, clMaroon, 0};
}  // namespace

void TFormatForm7K2A::BuildLayout() {
    FixedWindow(this, "ZVA7002 Format", 560, 2, 150, 205);

    InitPanel = Panel(this, {0, 0, 150, 205}, clNavy, bvRaised);
    SetFormatButton = Button<TBitBtn>(InitPanel, {16, 12, 118, 33}, "Format", {"Arial", true, clBlack, 0});

    InputSelectPanel = Panel(InitPanel, {8, 56, 134, 60}, clSilver, bvRaised);
    SerialModeLabel = Text(InputSelectPanel, {8, 6, 118, 14}, "Serial Port Mode", kPanelCaption);
    InputFormatComboBox =
        ChoiceList(InputSelectPanel, {8, 26, 118, 21}, {"I2S", "Left Justified", "Right Justified"}, "I2S");

    WordLengthSelectPanel = Panel(InitPanel, {8, 124, 134, 40}, clSilver, bvRaised);
    BitsLabel = Text(WordLengthSelectPanel, {8, 13, 36, 14}, "Bits", kPanelCaption);
    WordLengthComboBox = ChoiceList(WordLengthSelectPanel, {48, 9, 78, 21}, {"16", "18", "20", "24"}, "18");

    // The member CloseButton hides the function of the same name, hence the full qualification.
    // The button ends at 172 + 25 = 197, 8 pixels above the panel's lower edge.
    CloseButton = qvn::kit::CloseButton(InitPanel, {37, 172, 75, 25});

    SetFormatButton->OnClick = [this] { StepFormatLoad(); };
    InputFormatComboBox->OnClick = [this] { SerialModeSelect(); };
    WordLengthComboBox->OnClick = [this] { WordLengthSelect(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
