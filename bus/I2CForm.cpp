/*
 * Couples the bus master's timing count, SclCount, to a window. Calibration sets the count and
 * copies it to the up-down control; in fine-adjust mode the control's position is written back to
 * the count. The copy after each calibration matters, because the next click would otherwise
 * continue from an old position.
 */
#include "bus/I2CForm.h"

#include "bus/BusStatus.h"

TI2CForm* I2CForm = nullptr;
CMode TI2CForm::FineAdjustMode;

TI2CForm::TI2CForm() {
    BuildLayout();
    // Must be set before Create, whose creation event runs it. The other constructor leaves it
    // unset, so counts set by hand are not overwritten by a calibration.
    OnCreate = [this] { FormCreate(); };
    Create();
}

TI2CForm::TI2CForm(NoCalibrationTag) {
    BuildLayout();
    Create();
}

TI2CForm::~TI2CForm() {
    // A second form, such as one made by a test, must not clear the global when it goes.
    if (I2CForm == this) I2CForm = nullptr;
}

bool TI2CForm::I2CWrite(std::uint8_t address, std::span<const std::uint8_t> bytes) {
    return I2CWrite(address, static_cast<int>(bytes.size()), bytes.data());
}

void TI2CForm::CalibrationStarted() { CalibrateButton->Font()->SetColor(clLime); }

void TI2CForm::FormCreate() {
    CalibrateTiming();
    UpDownFreqAdjust->SetPosition(static_cast<int>(SclCount));
    CalibrateButton->Font()->SetColor(clBlack);
}

void TI2CForm::CloseButtonClick() { Hide(); }

void TI2CForm::FreqAdjustButtonClick() {
    if (FineAdjustMode.IsOff()) {
        FineAdjustMode.TurnOn();
        FreqAdjustLabel->Font()->SetColor(clLime);
        FreqAdjustButton->Font()->SetColor(clLime);
        FreqAdjustButton->SetCaption("-            +");
        UpDownFreqAdjust->SetEnabled(true);
        qvn::bus::ShowStatus(FormatCountText(SclCount));
    } else {
        FineAdjustMode.TurnOff();
        FreqAdjustLabel->Font()->SetColor(clMaroon);
        FreqAdjustButton->Font()->SetColor(clBlack);
        FreqAdjustButton->SetCaption("Adjust Counter");
        UpDownFreqAdjust->SetEnabled(false);
        qvn::bus::ShowStatus("Ready");
    }
}

// Only the P delays follow: HalfSclCount keeps its calibrated value.
void TI2CForm::UpDownFreqAdjustClick() {
    SclCount = static_cast<uint32_t>(UpDownFreqAdjust->Position());
    qvn::bus::ShowStatus(FormatCountText(SclCount));
}

void TI2CForm::CalibrateButtonClick() {
    double frequency = 0;
    CalibrateClock(frequency);
    UpDownFreqAdjust->SetPosition(static_cast<int>(SclCount));
    qvn::bus::ShowStatus(FormatCountFrequencyText(SclCount, frequency));
}
