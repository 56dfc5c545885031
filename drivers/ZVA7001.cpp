#include "drivers/ZVA7001.h"

#include <cstring>
#include <utility>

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

TZVA7001::TZVA7001(int position, std::uint8_t address, const char* label) {
    CurrentBank = 0;
    DeviceIndex[0] = position;
    Address[0] = address;
    Busy = 0;
    SetLabel(label);
}

TZVA7001::~TZVA7001() {
    // Pointers are cleared as the windows go, so nothing that a window does
    // while it is destroyed can reach one that is already gone.
    delete std::exchange(VolumeForm, nullptr);
    delete std::exchange(MixerForm, nullptr);
    delete std::exchange(ToneForm, nullptr);
    delete std::exchange(FormatForm, nullptr);
    delete std::exchange(GraphicEQForm, nullptr);
    delete std::exchange(EQSelectForm, nullptr);
    delete std::exchange(DRCForm, nullptr);
}

void TZVA7001::CloseWindows() {
    Mute();
    HideDeviceWindow(VolumeForm);
    HideDeviceWindow(MixerForm);
    HideDeviceWindow(ToneForm);
    HideDeviceWindow(FormatForm);
    HideDeviceWindow(GraphicEQForm);
    HideDeviceWindow(EQSelectForm);
    CloseDeviceWindow(VolumeForm);
    CloseDeviceWindow(MixerForm);
    CloseDeviceWindow(ToneForm);
    CloseDeviceWindow(FormatForm);
    CloseDeviceWindow(GraphicEQForm);
    CloseDeviceWindow(EQSelectForm);
}

void TZVA7001::CreateButtons() {
    TDriverHost& host = DriverHost();
    const int position = DeviceIndex[0];
    const int box = DeviceGroupBoxIndex(position, host.Index7100(), host.Index7116());
    host.CreateDeviceButton(TDeviceButtonKind::Volume, box, position, "Volume", 16);
    host.CreateDeviceButton(TDeviceButtonKind::Tone, box, position, "Tone", 48);
    host.CreateDeviceButton(TDeviceButtonKind::Mixer, box, position, "Mixer", 80);
    host.CreateDeviceButton(TDeviceButtonKind::EQSelect, box, position, "EQ Select", 112);
    host.CreateDeviceButton(TDeviceButtonKind::GraphicEQ, box, position, "Graphic EQ", 144);
    // Top 176 stays empty: the model-1 chip's DRC window has no button.
    host.CreateDeviceButton(TDeviceButtonKind::Format, box, position, "Format", 208);
}

void TZVA7001::CreateWindows() {
    VolumeForm = new TVolumeForm7K1A(Address[0], Volume, &CurrentBank);
    PlaceDeviceWindow(VolumeForm, *this);
    MixerForm = new TMixerForm7K1A(Address[0], Mixer, &CurrentBank);
    PlaceDeviceWindow(MixerForm, *this);
    ToneForm = new TToneForm7K1A(Address[0], Tone, &CurrentBank);
    PlaceDeviceWindow(ToneForm, *this);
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
    TEqBankTarget target;
    target.biquadCount = TEQBank7001::BiquadCount;
    target.leftBiquad = Bank[bank].LeftBiquad;
    target.rightBiquad = Bank[bank].RightBiquad;
    target.leftValid = Bank[bank].LeftValid;
    target.rightValid = Bank[bank].RightValid;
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
        FormatForm->Mcr = static_cast<std::uint8_t>(saved | TMcr7k1a::FastLoadBit());
        FormatForm->SetFormat();
    }
    for (int i = 0; i < TEQBank7001::BiquadCount; ++i) {
        if (Bank[b].LeftValid[i] == 1) I2CForm->I2CWrite(Address[0], 16, Bank[b].LeftBiquad[i]);
        if (Bank[b].RightValid[i] == 1) I2CForm->I2CWrite(Address[0], 16, Bank[b].RightBiquad[i]);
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

int TZVA7001::SetBank(int bank) {
    CurrentBank = bank;
    return CurrentBank;
}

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

// The form-data and biquad blocks of the EEPROM images come with the image
// writers; until then they write nothing.
void TZVA7001::WriteFormDataBinary(std::ostream&, std::ostream&) {}
void TZVA7001::WriteFormDataHex(std::ostream&) {}
void TZVA7001::WriteLeftBiquadsBinary(std::ostream&, std::ostream&, int) {}
void TZVA7001::WriteRightBiquadsBinary(std::ostream&, std::ostream&, int) {}
void TZVA7001::WriteLeftBiquadsHex(std::ostream&, int) {}
void TZVA7001::WriteRightBiquadsHex(std::ostream&, int) {}
