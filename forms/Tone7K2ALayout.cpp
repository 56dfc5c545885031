// The bass and treble window of a model-2 or model-4 chip, with its bass
// and treble table panel under the readouts.
#include "family1/Tone7K2A.h"
#include "windowkit/Layout.h"

void TToneForm7K2A::BuildLayout() {
    BuildToneLayout("ZVA7002 Tone", 167, 331, 304);

    BTPanel = qvn::kit::Panel(TonePanel, {4, 240, 159, 62});

    NormalOperationButton = new TRadioButton(BTPanel);
    NormalOperationButton->SetBounds(6, 4, 140, 17);
    NormalOperationButton->SetCaption("Normal Operation");
    NormalOperationButton->SetChecked(true);

    DownLoadButton = new TRadioButton(BTPanel);
    DownLoadButton->SetBounds(6, 21, 140, 17);
    DownLoadButton->SetCaption("Download Mode");

    BT_ComboBox = new TComboBox(BTPanel);
    BT_ComboBox->SetBounds(6, 38, 147, 21);

    NormalOperationButton->OnClick = [this] { NormalOperationButtonClick(); };
    DownLoadButton->OnClick = [this] { DownLoadButtonClick(); };
}
