#include "drivers/ZVA7002.h"

#include <cstring>
#include <utility>

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/DriverWindows.h"
#include "drivers/EqPresetFiles.h"
#include "family1/AnalogControlUnit.h"
#include "family1/DRC7K2A.h"
#include "family1/EQSelect7K2A.h"
#include "family1/Format7K2A.h"
#include "family1/GraphicEQ7K1A.h"
#include "family1/Loud7K2A.h"
#include "family1/Mix7K2A.h"
#include "family1/Tone7K2A.h"
#include "family1/Vol7K1A.h"

TZVA7002::TZVA7002(int position, std::uint8_t address, const char* label, std::uint8_t isModel4) {
    CurrentBank = 0;
    DeviceIndex[0] = position;
    Address[0] = address;
    Busy = 0;
    SetLabel(label);
    IsModel4 = isModel4;
}

TZVA7002::~TZVA7002() {
    delete std::exchange(VolumeForm, nullptr);
    delete std::exchange(MixerForm, nullptr);
    delete std::exchange(ToneForm, nullptr);
    delete std::exchange(LoudnessForm, nullptr);
    delete std::exchange(FormatForm, nullptr);
    delete std::exchange(AnalogControlForm, nullptr);
    delete std::exchange(GraphicEQForm, nullptr);
    delete std::exchange(EQSelectForm, nullptr);
    delete std::exchange(DRCForm, nullptr);
}

void TZVA7002::CloseWindows() {
    Mute();
    HideDeviceWindow(VolumeForm);
    HideDeviceWindow(MixerForm);
    HideDeviceWindow(ToneForm);
    HideDeviceWindow(LoudnessForm);
    HideDeviceWindow(FormatForm);
    HideDeviceWindow(DRCForm);
    HideDeviceWindow(AnalogControlForm);
    HideDeviceWindow(GraphicEQForm);
    HideDeviceWindow(EQSelectForm);
    CloseDeviceWindow(VolumeForm);
    CloseDeviceWindow(MixerForm);
    CloseDeviceWindow(ToneForm);
    CloseDeviceWindow(LoudnessForm);
    CloseDeviceWindow(FormatForm);
    CloseDeviceWindow(DRCForm);
    CloseDeviceWindow(AnalogControlForm);
    CloseDeviceWindow(GraphicEQForm);
    CloseDeviceWindow(EQSelectForm);
}

void TZVA7002::CreateButtons() {
    TDriverHost& host = DriverHost();
    const int position = DeviceIndex[0];
    const int box = DeviceGroupBoxIndex(position, host.Index7100(), host.Index7116());
    host.CreateDeviceButton(TDeviceButtonKind::Volume, box, position, "Volume", 16);
    host.CreateDeviceButton(TDeviceButtonKind::Tone, box, position, "Tone", 48);
    host.CreateDeviceButton(TDeviceButtonKind::Mixer, box, position, "Mixer", 80);
    host.CreateDeviceButton(TDeviceButtonKind::EQSelect, box, position, "EQ Select", 112);
    host.CreateDeviceButton(TDeviceButtonKind::GraphicEQ, box, position, "Graphic EQ", 144);
    host.CreateDeviceButton(TDeviceButtonKind::DRC, box, position, "DRC 1", 176);
    host.CreateDeviceButton(TDeviceButtonKind::Format, box, position, "Format", 208);
    host.CreateDeviceButton(TDeviceButtonKind::Loudness, box, position, "Loudness", 240);
    host.CreateDeviceButton(TDeviceButtonKind::AnalogCtrlReg, box, position, "Analog/DM", 272);
}

void TZVA7002::CreateWindows() {
    VolumeForm = new TVolumeForm7K1A(Address[0], Volume, &CurrentBank);
    PlaceDeviceWindow(VolumeForm, *this);
    MixerForm = new TMixerForm7K2A(Address[0], Mixer[0], Mixer[1], Mixer[2], &CurrentBank);
    PlaceDeviceWindow(MixerForm, *this);
    ToneForm = new TToneForm7K2A(Address[0], Tone, &CurrentBank);
    PlaceDeviceWindow(ToneForm, *this);
    LoudnessForm = new TLoudnessForm7K2A(Address[0], Loudness, &CurrentBank);
    PlaceDeviceWindow(LoudnessForm, *this);
    FormatForm = new TFormatForm7K2A(this);
    PlaceDeviceWindow(FormatForm, *this);
    DRCForm = new TDRCForm7K2A(Address[0]);
    PlaceDeviceWindow(DRCForm, *this);
    AnalogControlForm = new TAnalogControl(Address[0]);
    PlaceDeviceWindow(AnalogControlForm, *this);
    if (IsModel4 == 0) {
        // The model-2 chip has no monaural inputs.
        TStringList* items = AnalogControlForm->SelectAnalogInputRadioGroup->Items();
        for (const char* name : {"B Left Monaural", "B Right Monaural"}) {
            const int i = items->IndexOf(name);
            if (i >= 0) items->Delete(i);
        }
    }
    GraphicEQForm = new TGraphicEQForm7K1A(this);
    PlaceDeviceWindow(GraphicEQForm, *this);
    GraphicEQForm->FindGrData();
    // Its creation loads the five banks and downloads bank A through this
    // driver, with the windows made above.
    EQSelectForm = new TEQSelectForm7K2A(this);
    PlaceDeviceWindow(EQSelectForm, *this);

    if (DeviceIndex[0] != 0) return;
    I2CForm->PulseResetLine();
    ShowVolume();
    ShowMixer();
    ShowTone();
    ShowEQSelect();
}

int TZVA7002::GetBank() { return CurrentBank; }

std::uint8_t TZVA7002::GetAddress() { return Address[0]; }

int TZVA7002::LoadEqFile(int bank, const std::string& fileName) {
    TEqBankTarget target;
    target.biquadCount = TEQBank7002::BiquadCount;
    target.leftBiquad = Bank[bank].LeftBiquad;
    target.rightBiquad = Bank[bank].RightBiquad;
    target.leftValid = Bank[bank].LeftValid;
    target.rightValid = Bank[bank].RightValid;
    target.volume = &Volume[bank];
    target.mixerCount = 3;
    for (int m = 0; m < 3; ++m) target.mixer[m] = &Mixer[m][bank];
    target.tone = &Tone[bank];
    target.loudness = &Loudness[bank];
    return LoadEqPresetFile(TEqModel::Model2, fileName, target);
}

void TZVA7002::Mute() {
    if (VolumeForm) VolumeForm->MuteVolume();
    if (MixerForm) MixerForm->MuteMixers();
    if (LoudnessForm) LoudnessForm->MuteLoudness();
}

int TZVA7002::ParseHexText(const char* text, std::uint8_t* buffer) {
    return ParseEqHexText(text, buffer);
}

int TZVA7002::ReadHexLine(TEqFile& file, std::uint8_t code, std::uint8_t* entry) {
    return ReadEqHexLine(file, code, entry);
}

void TZVA7002::RefreshFileLists() {
    // Windows not made yet (a refresh during this driver's own creation) are
    // passed over.
    if (EQSelectForm) EQSelectForm->RefreshEQData();
    if (GraphicEQForm) {
        GraphicEQForm->FindGrData();
        GraphicEQForm->UpdateAfterSelectEQFormChange();
    }
    if (ToneForm) ToneForm->GetBTFileNameList();
}

void TZVA7002::ResetDevice() {
    Mute();
    {
        TBusyScope busy(Busy);
        if (FormatForm) FormatForm->InitMCR();
        if (DRCForm) DRCForm->ResetDRC();
        if (AnalogControlForm) AnalogControlForm->ResetAnalogControlRegister();
        if (FormatForm) FormatForm->StepFormatLoad();
        if (GraphicEQForm) GraphicEQForm->FindGrData();
        if (EQSelectForm) EQSelectForm->ResetEQData();
    }
    UnMute();
}

void TZVA7002::ResetToNormalAfterFastLoad() {
    if (FormatForm) FormatForm->ResetToNormalAfterFastLoad();
}

void TZVA7002::DownloadBank() {
    const int b = CurrentBank;
    Mute();
    std::uint8_t saved = 0;
    if (FormatForm) {
        FormatForm->SetNormalMode();
        saved = FormatForm->Mcr1;
        FormatForm->Mcr1 = static_cast<std::uint8_t>(saved | TMcr7k2a::FastLoadBit());
        FormatForm->SetFormat();
    }
    for (int i = 0; i < TEQBank7002::BiquadCount; ++i) {
        if (Bank[b].LeftValid[i] == 1) I2CForm->I2CWrite(Address[0], 16, Bank[b].LeftBiquad[i]);
        if (Bank[b].RightValid[i] == 1) I2CForm->I2CWrite(Address[0], 16, Bank[b].RightBiquad[i]);
    }
    if (FormatForm) {
        FormatForm->Mcr1 = saved;
        FormatForm->SetFormat();
    }
    DriverHost().SetStatus("Ready", TStatusColour::Navy, TStatusColour::Yellow);
    UnMute();
    if (MixerForm) MixerForm->FormActivate();
    if (GraphicEQForm) GraphicEQForm->UpdateAfterSelectEQFormChange();
    if (ToneForm) ToneForm->FormActivate();
    if (LoudnessForm) LoudnessForm->FormActivate();
}

int TZVA7002::SetBank(int bank) {
    CurrentBank = bank;
    return CurrentBank;
}

void TZVA7002::SetToAllpassMode() {
    if (FormatForm) FormatForm->SetToAllpassMode();
}

void TZVA7002::SetToFastLoadMode() {
    if (FormatForm) FormatForm->SetToFastLoadMode();
}

void TZVA7002::SetNormalMode() {
    if (FormatForm) FormatForm->SetNormalMode();
}

void TZVA7002::ShowAnalogControl() { ShowDeviceWindow(AnalogControlForm); }
void TZVA7002::ShowDemo() {}
void TZVA7002::ShowDebug() {}
void TZVA7002::ShowDetail(int) {}
void TZVA7002::ShowDRC() { ShowDeviceWindowFitted(DRCForm); }
void TZVA7002::ShowEQSelect() { ShowDeviceWindow(EQSelectForm); }
void TZVA7002::ShowFormat() { ShowDeviceWindow(FormatForm); }
void TZVA7002::ShowGraphicEQ() { ShowDeviceWindowFitted(GraphicEQForm); }
void TZVA7002::ShowLoudness() { ShowDeviceWindow(LoudnessForm); }
void TZVA7002::ShowMixer() { ShowDeviceWindow(MixerForm); }
void TZVA7002::ShowTone() { ShowDeviceWindow(ToneForm); }
void TZVA7002::ShowVolume() { ShowDeviceWindow(VolumeForm); }

void TZVA7002::UnMute() {
    if (Busy == 1) return;
    if (VolumeForm) VolumeForm->UnMuteVolume();
    if (MixerForm) MixerForm->UnMuteMixers();
    if (LoudnessForm) LoudnessForm->UnMuteLoudness();
}

void TZVA7002::UpdateAfterGraphicEQSelected() {
    if (EQSelectForm) EQSelectForm->UpdateAfterGraphicEQSelected();
}

// The EEPROM images, their form data and biquad blocks come with the image
// writers; until then they write nothing.
void TZVA7002::WriteHexImage512(std::ostream&) {}
void TZVA7002::WriteHexImage2048(std::ostream&) {}
void TZVA7002::WriteHexImage512SubDevice(std::ostream&, TZVA7000*) {}
void TZVA7002::WriteHexImage2048SubDevice(std::ostream&, TZVA7000*) {}
void TZVA7002::WriteBinaryImage512(std::ostream&, std::ostream&) {}
void TZVA7002::WriteBinaryImage512SubDevice(std::ostream&, std::ostream&, TZVA7000*) {}
void TZVA7002::WriteBinaryImage2048(std::ostream&, std::ostream&) {}
void TZVA7002::WriteBinaryImage2048SubDevice(std::ostream&, std::ostream&, TZVA7000*) {}
void TZVA7002::WriteFormDataBinary(std::ostream&, std::ostream&) {}
void TZVA7002::WriteFormDataHex(std::ostream&) {}
void TZVA7002::WriteLeftBiquadsBinary(std::ostream&, std::ostream&, int) {}
void TZVA7002::WriteRightBiquadsBinary(std::ostream&, std::ostream&, int) {}
void TZVA7002::WriteLeftBiquadsHex(std::ostream&, int) {}
void TZVA7002::WriteRightBiquadsHex(std::ostream&, int) {}
