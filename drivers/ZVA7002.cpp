/*
 * Runs one model-2 or model-4 chip through its windows. The driver keeps volume, tone, loudness,
 * three mixers and the biquads for each bank, and the value windows edit those records at
 * CurrentBank. LoadEqFile fills one bank, SetBank selects one, and DownloadBank mutes, sets the
 * fast-load bit, sends the valid biquads, puts the register byte back and unmutes. ResetDevice
 * does its work inside a Busy scope, so that only its own last UnMute takes effect.
 */
#include "drivers/ZVA7002.h"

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
    // In CreateWindows, 0 means model 2 and any other value keeps the monaural inputs.
    IsModel4 = isModel4;
}

// Deals with the windows before the members are destroyed, because the value windows work on the
// records and the bank index kept there.
TZVA7002::~TZVA7002() {
    DeleteDeviceWindows(VolumeForm, MixerForm, ToneForm, LoudnessForm, FormatForm, AnalogControlForm,
                        GraphicEQForm, EQSelectForm, DRCForm);
}

void TZVA7002::CloseWindows() {
    // Mutes while the windows still stand, since each mute goes through one of them. Unlike on
    // model 1, the DRC window can be shown, so it is closed too.
    Mute();
    CloseDeviceWindows({VolumeForm, MixerForm, ToneForm, LoudnessForm, FormatForm, DRCForm,
                        AnalogControlForm, GraphicEQForm, EQSelectForm});
}

namespace {
// The number in each row is the button's top, in steps of 32: the ninth row sits at 16 + 8 * 32 =
// 272.
constexpr TDeviceButtonRow kButtons[] = {
    {TDeviceButtonKind::Volume, "Volume", 16},         {TDeviceButtonKind::Tone, "Tone", 48},
    {TDeviceButtonKind::Mixer, "Mixer", 80},           {TDeviceButtonKind::EQSelect, "EQ Select", 112},
    {TDeviceButtonKind::GraphicEQ, "Graphic EQ", 144}, {TDeviceButtonKind::DRC, "DRC 1", 176},
    {TDeviceButtonKind::Format, "Format", 208},        {TDeviceButtonKind::Loudness, "Loudness", 240},
    {TDeviceButtonKind::AnalogCtrlReg, "Analog/DM", 272},
};
}  // namespace

void TZVA7002::CreateButtons() { CreateDeviceButtons(*this, kButtons); }

void TZVA7002::CreateWindows() {
    VolumeForm = new TVolumeForm7K1A(Address[0], Volume, &CurrentBank);
    PlaceDeviceWindow(VolumeForm, *this);
    MixerForm = new TMixerForm7K2A(Address[0], Mixer[0], Mixer[1], Mixer[2], &CurrentBank);
    PlaceDeviceWindow(MixerForm, *this);
    ToneForm = new TToneForm7K2A(Address[0], Tone, &CurrentBank);
    PlaceDeviceWindow(ToneForm, *this);
    LoudnessForm = new TLoudnessForm7K2A(Address[0], Loudness, &CurrentBank);
    PlaceDeviceWindow(LoudnessForm, *this);
    // Needed before the EQ select window is made: the download during that creation uses it to set
    // normal mode and fast load.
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
            // Looked up afresh for each name, because deleting an item moves the later ones up. A
            // name that is not in the list gives a negative index and is passed over.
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
    TEqBankTarget target = Bank[bank].Target();
    target.volume = &Volume[bank];
    target.mixerCount = 3;
    // The mixer index comes first and the bank second: Mixer[2][4] is the third mixer's record for
    // the last bank.
    for (int m = 0; m < 3; ++m) target.mixer[m] = &Mixer[m][bank];
    target.tone = &Tone[bank];
    target.loudness = &Loudness[bank];
    // Model 4 loads its files as Model2 too; IsModel4 plays no part here.
    return LoadEqPresetFile(TEqModel::Model2, fileName, target);
}

// Does not look at Busy, so a download nested in a reset still mutes; only UnMute is held back.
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
        // Busy stays 1 up to the closing brace. If the final UnMute were moved inside the block,
        // it would do nothing and the mutes would stay on.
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
        // Comes before Mcr1 is read, so the byte saved and later put back is the one that stands
        // after the change to normal mode.
        FormatForm->SetNormalMode();
        saved = FormatForm->Mcr1;
        // With 0x63 kept (24-bit words, I2S, constant bit 6), Mcr1 is 0xE3 during the loop and
        // 0x63 again after it.
        FormatForm->Mcr1 = static_cast<std::uint8_t>(saved | TMcr7k2a::FastLoadBit());
        FormatForm->SetFormat();
    }
    for (int i = 0; i < TEQBank7002::BiquadCount; ++i) {
        if (Bank[b].LeftValid[i] == 1) I2CForm->I2CWrite(Address[0], Bank[b].LeftEntry(i));
        if (Bank[b].RightValid[i] == 1) I2CForm->I2CWrite(Address[0], Bank[b].RightEntry(i));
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

// Stores the index unchecked and sends nothing. It must be 0 to 4, as DownloadBank indexes Bank
// with it.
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
    // The pointer is null until the window's constructor has returned, so a call made from inside
    // that constructor is dropped here.
    if (EQSelectForm) EQSelectForm->UpdateAfterGraphicEQSelected();
}

// The EEPROM images, their form data and biquad blocks are in
// drivers/EepromImages.cpp.
