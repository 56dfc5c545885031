/*
 * Runs one model-1 chip through its windows. The driver keeps the values and biquads of five
 * banks, and the value windows edit those records at CurrentBank. LoadEqFile fills one bank,
 * SetBank picks the index, and DownloadBank sends that bank's biquads between a mute and an unmute
 * with the fast-load bit set. Muting, refreshing, resetting and downloading test each window
 * pointer first, so they also work while CreateWindows is only partly done.
 */
#include "drivers/ZVA7001.h"

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/DriverWindows.h"
#include "drivers/EqPresetFiles.h"
#include "family1/DRC7K1A.h"
#include "family1/EQSelect7K2A.h"
#include "family1/Format7K1A.h"
#include "family1/GraphicEQ7K1A.h"
#include "family1/Mix7K1A.h"
#include "family1/Tone7K1A.h"
#include "family1/Vol7K1A.h"

// Makes no windows: their pointers stay null until CreateWindows, so a Mute before that does
// nothing.
TZVA7001::TZVA7001(int position, std::uint8_t address, const char* label) {
    CurrentBank = 0;
    DeviceIndex[0] = position;
    Address[0] = address;
    Busy = 0;
    SetLabel(label);
}

// The value windows work on this driver's records and bank index, so they are dealt with in the
// body, while those members still exist.
TZVA7001::~TZVA7001() {
    DeleteDeviceWindows(VolumeForm, MixerForm, ToneForm, FormatForm, GraphicEQForm, EQSelectForm,
                        DRCForm);
}

// The DRC window is never shown, so it is left out.
void TZVA7001::CloseWindows() {
    // Has to come first, because muting works through the volume and mixer windows that are closed
    // next.
    Mute();
    CloseDeviceWindows({VolumeForm, MixerForm, ToneForm, FormatForm, GraphicEQForm, EQSelectForm});
}

namespace {
// Top 176 stays empty: the model-1 chip's DRC window has no button.
constexpr TDeviceButtonRow kButtons[] = {
    {TDeviceButtonKind::Volume, "Volume", 16},         {TDeviceButtonKind::Tone, "Tone", 48},
    {TDeviceButtonKind::Mixer, "Mixer", 80},           {TDeviceButtonKind::EQSelect, "EQ Select", 112},
    {TDeviceButtonKind::GraphicEQ, "Graphic EQ", 144}, {TDeviceButtonKind::Format, "Format", 208},
};
}  // namespace

void TZVA7001::CreateButtons() { CreateDeviceButtons(*this, kButtons); }

void TZVA7001::CreateWindows() {
    VolumeForm = new TVolumeForm7K1A(Address[0], Volume, &CurrentBank);
    PlaceDeviceWindow(VolumeForm, *this);
    MixerForm = new TMixerForm7K1A(Address[0], Mixer, &CurrentBank);
    PlaceDeviceWindow(MixerForm, *this);
    ToneForm = new TToneForm7K1A(Address[0], Tone, &CurrentBank);
    PlaceDeviceWindow(ToneForm, *this);
    // Made before the EQ select window, whose creation triggers a download: with this pointer
    // still null, DownloadBank would skip the fast-load switch.
    FormatForm = new TFormatForm7K1A(this);
    PlaceDeviceWindow(FormatForm, *this);
    DRCForm = new TDRCForm7K1A(Address[0]);
    PlaceDeviceWindow(DRCForm, *this);
    GraphicEQForm = new TGraphicEQForm7K1A(this);
    PlaceDeviceWindow(GraphicEQForm, *this);
    GraphicEQForm->FindGrData();
    // Its creation loads the five banks and downloads bank A through this
    // driver, with the windows made above.
    EQSelectForm = new TEQSelectForm7K2A(this);
    EQSelectForm->AllpassRadioButton->SetVisible(false);  // the model-1 chip has no all-pass mode
    PlaceDeviceWindow(EQSelectForm, *this);

    // Only the driver at position 0 goes on to pulse the reset line and show windows.
    if (DeviceIndex[0] != 0) return;
    try {
        I2CForm->PulseResetLine();
        ShowVolume();
        ShowMixer();
        ShowTone();
        ShowEQSelect();
    } catch (...) {
        CloseWindows();
        DriverHost().ShowLowResourcesWarning();
    }
}

int TZVA7001::GetBank() { return CurrentBank; }

std::uint8_t TZVA7001::GetAddress() { return Address[0]; }

int TZVA7001::LoadEqFile(int bank, const std::string& fileName) {
    // The target holds pointers into this bank's records. The index is used unchecked, so bank
    // must be 0 to 4.
    TEqBankTarget target = Bank[bank].Target();
    target.volume = &Volume[bank];
    target.mixerCount = 1;
    target.mixer[0] = &Mixer[bank];
    target.tone = &Tone[bank];
    return LoadEqPresetFile(TEqModel::Model1, fileName, target);
}

void TZVA7001::Mute() {
    if (VolumeForm) VolumeForm->MuteVolume();
    if (MixerForm) MixerForm->MuteMixers();
}

int TZVA7001::ParseHexText(const char* text, std::uint8_t* buffer) {
    return ParseEqHexText(text, buffer);
}

int TZVA7001::ReadHexLine(TEqFile& file, std::uint8_t code, std::uint8_t* entry) {
    return ReadEqHexLine(file, code, entry);
}

void TZVA7001::RefreshFileLists() {
    // Windows not made yet (a refresh during this driver's own creation) are
    // passed over.
    if (GraphicEQForm) GraphicEQForm->FindGrData();
    if (EQSelectForm) EQSelectForm->RefreshEQData();
}

void TZVA7001::ResetDevice() {
    Mute();
    {
        // The inner block ends before UnMute, so that call takes effect. Inside the block, the
        // UnMute at the end of a nested DownloadBank does nothing.
        TBusyScope busy(Busy);
        if (FormatForm) {
            FormatForm->InitMCR();
            FormatForm->StepFormatLoad();
        }
        if (GraphicEQForm) GraphicEQForm->FindGrData();
        if (EQSelectForm) EQSelectForm->ResetEQData();
    }
    UnMute();
}

void TZVA7001::ResetToNormalAfterFastLoad() {
    if (FormatForm) FormatForm->ResetToNormalAfterFastLoad();
}

void TZVA7001::DownloadBank() {
    const int b = CurrentBank;
    Mute();
    std::uint8_t saved = 0;
    if (FormatForm) {
        saved = FormatForm->Mcr;
        // Only bit 7 changes: a kept 0x6A becomes 0x6A | 0x80 = 0xEA for the transfer, and 0x6A is
        // put back after the loop.
        FormatForm->Mcr = static_cast<std::uint8_t>(saved | TMcr7k1a::FastLoadBit());
        FormatForm->SetFormat();
    }
    for (int i = 0; i < TEQBank7001::BiquadCount; ++i) {
        // Left and right alternate for each biquad; an entry whose flag is not 1 is not sent.
        if (Bank[b].LeftValid[i] == 1) I2CForm->I2CWrite(Address[0], Bank[b].LeftEntry(i));
        if (Bank[b].RightValid[i] == 1) I2CForm->I2CWrite(Address[0], Bank[b].RightEntry(i));
    }
    if (FormatForm) {
        FormatForm->Mcr = saved;
        FormatForm->SetFormat();
    }
    DriverHost().SetStatus("Ready", TStatusColour::Navy, TStatusColour::Yellow);
    UnMute();
    if (ToneForm) ToneForm->FormActivate();
    if (GraphicEQForm) GraphicEQForm->UpdateAfterSelectEQFormChange();
}

// Only records the index; no biquad goes to the chip until DownloadBank runs.
int TZVA7001::SetBank(int bank) {
    CurrentBank = bank;
    return CurrentBank;
}

// Without an all-pass mode there is no normal mode to return to, but the base declares both as
// pure virtual, so they need bodies.
void TZVA7001::SetToAllpassMode() {}
void TZVA7001::SetNormalMode() {}

void TZVA7001::SetToFastLoadMode() {
    if (FormatForm) FormatForm->SetToFastLoadMode();
}

void TZVA7001::ShowDemo() {}
void TZVA7001::ShowDebug() {}
void TZVA7001::ShowDetail(int) {}
void TZVA7001::ShowDRC() {}
void TZVA7001::ShowEQSelect() { ShowDeviceWindow(EQSelectForm); }
void TZVA7001::ShowFormat() { ShowDeviceWindow(FormatForm); }
void TZVA7001::ShowGraphicEQ() { ShowDeviceWindowFitted(GraphicEQForm); }
void TZVA7001::ShowMixer() { ShowDeviceWindow(MixerForm); }
void TZVA7001::ShowTone() { ShowDeviceWindow(ToneForm); }
void TZVA7001::ShowVolume() { ShowDeviceWindow(VolumeForm); }

void TZVA7001::UnMute() {
    if (Busy == 1) return;
    if (VolumeForm) VolumeForm->UnMuteVolume();
    if (MixerForm) MixerForm->UnMuteMixers();
}

void TZVA7001::UpdateAfterGraphicEQSelected() {
    if (EQSelectForm) EQSelectForm->UpdateAfterGraphicEQSelected();
}

// The form-data and biquad blocks of the EEPROM images are in
// drivers/EepromImages.cpp.
