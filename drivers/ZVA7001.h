/*
 * Declares the state behind one chip: window pointers that start null, and value records and
 * biquad banks in arrays of five, one element for each bank index. CreateWindows fills the
 * pointers and gives the value windows the record arrays and the address of CurrentBank, so a bank
 * change reaches them without a call. The whole-image writers, ShowAnalogControl and ShowLoudness
 * are not overridden and keep the base's empty bodies.
 */
#pragma once
// TZVA7001: driver of one first-family model-1 chip (six biquads per channel,
// volume, bass and treble, a two-channel mixer, DRC, main control register).
#include <cstdint>

#include "drivers/EqBank.h"
#include "drivers/McrBits.h"
#include "drivers/ValueRecords.h"
#include "drivers/ZVA7000.h"

// Forward declarations are enough for the pointers below; code that calls into a window must
// include that window's own header.
class TVolumeForm7K1A;
class TMixerForm7K1A;
class TToneForm7K1A;
class TFormatForm7K1A;
class TDRCForm7K1A;
class TGraphicEQForm7K1A;
class TEQSelectForm7K2A;

class TZVA7001 : public TZVA7000 {
public:
    TZVA7001(int position, std::uint8_t address, const char* label);
    ~TZVA7001() override;

    TVolumeForm7K1A* VolumeForm = nullptr;
    // Indexed by bank, 0 to 4, as are Mixer, Tone and Bank; the four arrays must keep the same
    // length.
    TVolume Volume[5];
    TMixerForm7K1A* MixerForm = nullptr;
    TMixer Mixer[5];
    TToneForm7K1A* ToneForm = nullptr;
    TTone Tone[5];
    TFormatForm7K1A* FormatForm = nullptr;
    // Holds no register value, since its class has only static codes; the byte that DownloadBank
    // changes is the Mcr of FormatForm.
    TMcr7k1a Mcr;
    TDRCForm7K1A* DRCForm = nullptr;  // created, never shown
    TGraphicEQForm7K1A* GraphicEQForm = nullptr;
    TEQSelectForm7K2A* EQSelectForm = nullptr;
    TEQBank7001 Bank[5];

    void CloseWindows() override;
    void CreateButtons() override;
    void CreateWindows() override;
    int GetBank() override;
    std::uint8_t GetAddress() override;
    int LoadEqFile(int bank, const std::string& fileName) override;
    void Mute() override;
    int ParseHexText(const char* text, std::uint8_t* buffer) override;
    int ReadHexLine(TEqFile& file, std::uint8_t code, std::uint8_t* entry) override;
    void RefreshFileLists() override;
    void ResetDevice() override;
    void ResetToNormalAfterFastLoad() override;
    void DownloadBank() override;
    int SetBank(int bank) override;
    void SetToAllpassMode() override;
    void SetToFastLoadMode() override;
    void SetNormalMode() override;
    void ShowDemo() override;
    void ShowDebug() override;
    void ShowDetail(int position) override;
    void ShowDRC() override;
    void ShowEQSelect() override;
    void ShowFormat() override;
    void ShowGraphicEQ() override;
    void ShowMixer() override;
    void ShowTone() override;
    void ShowVolume() override;
    void UnMute() override;
    void UpdateAfterGraphicEQSelected() override;
    void WriteFormDataBinary(std::ostream& binary, std::ostream& listing) override;
    void WriteFormDataHex(std::ostream& hex) override;
    void WriteLeftBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) override;
    void WriteRightBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) override;
    void WriteLeftBiquadsHex(std::ostream& hex, int bank) override;
    void WriteRightBiquadsHex(std::ostream& hex, int bank) override;
};
