/*
 * Turns the ratio buttons and the threshold bar into a ratio byte and a threshold byte and writes
 * both together. ChangeThreshold is the common end of the user actions: it reads the bar, updates
 * the readout and the up-down control, and sends. Switching off parks the bar at 0 and remembers
 * its position in SavedPosition, which the next switch-on restores.
 */
#include "family1/DRC7K1A.h"

#include "bus/I2CForm.h"
#include "family1/DrcTables.h"

// One flag for all windows of this class: the first activation resets and clears it, and later
// activations keep the user's settings.
bool ResetDRCOnActivate = true;

TDRCForm7K1A::TDRCForm7K1A(std::uint8_t address, TComponent*) : Address(address) {
    BuildLayout();
    Create();
}

void TDRCForm7K1A::FormActivate() {
    if (!ResetDRCOnActivate) return;
    ResetDRC();
    ResetDRCOnActivate = false;
}

std::uint8_t TDRCForm7K1A::GetRatioCode() {
    // The leading :: selects the free function; without it the name would find this method, which
    // takes no arguments, and the call would not compile.
    return ::GetRatioCode(CR3Button->Checked(), CR4Button->Checked(), CR5Button->Checked(), EnableBit);
}

bool TDRCForm7K1A::SendI2CDRCData(std::uint8_t ratioCode, std::uint8_t thresholdCode) {
    const std::array<std::uint8_t, 3> bytes = Drc7K1ARegisterBytes(ratioCode, thresholdCode);
    // The copy is updated before the write and whatever its result, so it holds the last bytes
    // attempted.
    RegisterCopy[0] = ratioCode;
    RegisterCopy[1] = thresholdCode;
    return I2CForm->I2CWrite(Address, bytes);
}

void TDRCForm7K1A::ChangeThreshold() {
    const std::uint8_t ratio = GetRatioCode();
    const int p = ThresholdTrackBar->Position();
    ThresholdReadout->SetCaption(Drc7K1AThresholdText(p));
    SendI2CDRCData(ratio, Drc7K1AThresholdCode(p));
    ThresholdUpDown->SetPosition(p);
}

void TDRCForm7K1A::ThresholdUpDownClick() {
    ThresholdTrackBar->SetPosition(ThresholdUpDown->Position());
    ChangeThreshold();
}

void TDRCForm7K1A::EnableThresholdControls(bool enabled) {
    CR3Button->SetEnabled(enabled);
    CR4Button->SetEnabled(enabled);
    CR5Button->SetEnabled(enabled);
    ThresholdTrackBar->SetEnabled(enabled);
    CRPanel->SetEnabled(enabled);
    ThresholdPanel->SetEnabled(enabled);
}

void TDRCForm7K1A::ToggleDRC() {
    if (DrcOn) {
        // Off is a threshold of 0 dB; the threshold chosen comes back at the
        // next switch-on.
        DrcOn = false;
        EnableThresholdControls(false);
        // Must be read before ShowThresholdZero moves the bar to 0, or the chosen threshold would
        // be lost.
        SavedPosition = ThresholdTrackBar->Position();
        ShowThresholdZero();
    } else {
        DrcOn = true;
        EnableThresholdControls(true);
        DRCButton->SetCaption(" 1 ");
        DRCButton->Font()->SetColor(clLime);
        DRCLabel->SetCaption("   DRC   ");
        DRCLabel->Font()->SetColor(clLime);
        DRCButtonLabel->SetCaption("DRC is ON");
        DRCButtonLabel->Font()->SetColor(clLime);
        // At the first switch-on no switch-off has saved a position yet, so the bar's present one
        // is taken. EnableBit then stays 1, even through ResetDRC, and later switch-ons use the
        // position saved.
        if (EnableBit == 0) {
            SavedPosition = ThresholdTrackBar->Position();
            EnableBit = 1;
        }
        ThresholdTrackBar->SetPosition(SavedPosition);
    }
    ChangeThreshold();
}

void TDRCForm7K1A::ShowThresholdZero() {
    ThresholdTrackBar->SetPosition(0);
    ThresholdUpDown->SetPosition(0);
    DRCButton->SetCaption(" 0 ");
    DRCButton->Font()->SetColor(clBlack);
    DRCButtonLabel->SetCaption("DRC is Zero");
    DRCButtonLabel->Font()->SetColor(clBlack);
}

void TDRCForm7K1A::ResetDRC() {
    DrcOn = false;
    // Clearing the saved position makes a later switch-on start at 0 dB instead of bringing back
    // the old threshold. With EnableBit still 0, the reset sends ratio 0xC0 and threshold 0xF0;
    // once it is 1, the ratio is 0xC1.
    SavedPosition = 0;
    CR3Button->SetChecked(true);
    CR4Button->SetChecked(false);
    CR5Button->SetChecked(false);
    ShowThresholdZero();
    ChangeThreshold();
}

void TDRCForm7K1A::CloseButtonClick() { Hide(); }
