// The "SCL Adjust" window of the bus master.
#include <limits>

#include "bus/I2CForm.h"

void TI2CForm::BuildLayout() {
    SetCaption("SCL Adjust");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(401);
    SetTop(23);
    // Wider than its controls need, so that a title bar has room for the
    // caption beside its buttons; the controls stay centred.
    SetClientWidth(156);
    SetClientHeight(163);

    FreqAdjustPanel = new TPanel(this);
    FreqAdjustPanel->SetBounds(0, 0, 156, 163);
    FreqAdjustPanel->SetColor(clSilver);

    FreqAdjustLabel = new TLabel(FreqAdjustPanel);
    FreqAdjustLabel->SetBounds(29, 8, 97, 16);
    FreqAdjustLabel->SetCaption(" SCL Period");
    FreqAdjustLabel->Font()->SetName("Arial");
    FreqAdjustLabel->Font()->SetStyle(fsBold);
    FreqAdjustLabel->Font()->SetPixelSize(12);
    FreqAdjustLabel->Font()->SetColor(clMaroon);

    // A calibrated count runs into the thousands on a current processor; the
    // range holds any count the calibration can give, so each arrow press
    // moves the count by one.
    UpDownFreqAdjust = new TUpDown(FreqAdjustPanel);
    UpDownFreqAdjust->SetOrientation(udHorizontal);
    UpDownFreqAdjust->SetBounds(37, 30, 81, 22);
    UpDownFreqAdjust->SetMin(12);
    UpDownFreqAdjust->SetMax(std::numeric_limits<int32_t>::max());
    UpDownFreqAdjust->SetPosition(200);
    UpDownFreqAdjust->SetEnabled(false);
    UpDownFreqAdjust->OnClick = [this] { UpDownFreqAdjustClick(); };

    FreqAdjustButton = new TBitBtn(FreqAdjustPanel);
    FreqAdjustButton->SetBounds(23, 62, 109, 25);
    FreqAdjustButton->SetCaption("Fine Adjust");
    FreqAdjustButton->Font()->SetName("Arial");
    FreqAdjustButton->Font()->SetStyle(fsBold);
    FreqAdjustButton->Font()->SetColor(clBlack);
    FreqAdjustButton->OnClick = [this] { FreqAdjustButtonClick(); };

    CalibrateButton = new TBitBtn(FreqAdjustPanel);
    CalibrateButton->SetBounds(23, 95, 109, 25);
    CalibrateButton->SetCaption("RECALIBRATE");
    CalibrateButton->Font()->SetName("Arial");
    CalibrateButton->Font()->SetStyle(fsBold);
    CalibrateButton->Font()->SetColor(clBlack);
    CalibrateButton->OnClick = [this] { CalibrateButtonClick(); };

    CloseButton = new TButton(FreqAdjustPanel);
    CloseButton->SetBounds(39, 130, 77, 25);
    CloseButton->SetCaption("CLOSE");
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
