/*
 * Keeps one chip's settings in memory for five banks and offers them through the operations that
 * TZVA7000 declares. Volume, mixers, tone, loudness and equaliser are arrays indexed by the same
 * bank number, while the control registers exist once for all banks. The window pointers start
 * null, so code that reaches a window through the driver must allow for one that is not there.
 */
#pragma once
// TZVA7002: driver of one first-family model-2 or model-4 chip (seven biquads
// per channel, three stereo mixers, loudness, two main control registers with
// the all-pass mode, analog control register, six-byte DRC).
#include <cstdint>

#include "drivers/EqBank.h"
#include "drivers/ValueRecords.h"
#include "drivers/McrBits.h"
#include "drivers/ZVA7000.h"

// Forward declarations are enough because the class holds only pointers to these windows. A source
// file that calls or deletes one needs its full definition.
class TVolumeForm7K1A;
class TMixerForm7K2A;
class TToneForm7K2A;
class TLoudnessForm7K2A;
class TFormatForm7K2A;
class TDRCForm7K2A;
class TAnalogControl;
class TGraphicEQForm7K1A;
class TEQSelectForm7K2A;

class TZVA7002 : public TZVA7000 {
public:
    // Position and address are both integers, so swapped arguments still compile.
    TZVA7002(int position, std::uint8_t address, const char* label, std::uint8_t isModel4);
    // Overrides a virtual destructor, so deleting the driver through a TZVA7000 pointer runs this
    // one too.
    ~TZVA7002() override;

    std::uint8_t IsModel4 = 0;
    TVolumeForm7K1A* VolumeForm = nullptr;
    // Indexed 0..4 for banks A..E; a plain array checks no bounds, so the bank number must be
    // valid beforehand.
    TVolume Volume[5];
    TMixerForm7K2A* MixerForm = nullptr;
    // The mixer index comes first and counts from zero: mixer 2 of bank C is Mixer[1][2].
    TMixer Mixer[3][5];  // mixers 1..3, each for banks A..E
    // The tone window finds its driver through Device by comparing this field.
    TToneForm7K2A* ToneForm = nullptr;
    TTone Tone[5];
    TLoudnessForm7K2A* LoudnessForm = nullptr;
    TLoudness Loudness[5];
    // The tone window switches the bass and treble download mode through it.
    TFormatForm7K2A* FormatForm = nullptr;
    TMcr7k2a Mcr;
    TMcr2_7k2a Mcr2;
    TDRCForm7K2A* DRCForm = nullptr;
    TAnalogControl* AnalogControlForm = nullptr;
    TGraphicEQForm7K1A* GraphicEQForm = nullptr;
    TEQSelectForm7K2A* EQSelectForm = nullptr;
    // Held by value, which is why EqBank.h is included rather than the type forward declared.
    TEQBank7002 Bank[5];

    void CloseWindows() override;
    void CreateButtons() override;
    void WriteHexImage512(std::ostream& hex) override;
    void WriteHexImage2048(std::ostream& hex) override;
    // The second chip arrives as the base type, so only what TZVA7000 declares is usable on it
    // without a cast.
    void WriteHexImage512SubDevice(std::ostream& hex, TZVA7000* subDevice) override;
    void WriteHexImage2048SubDevice(std::ostream& hex, TZVA7000* subDevice) override;
    // Both streams have the same type; swapping them compiles but mixes up image and listing.
    void WriteBinaryImage512(std::ostream& binary, std::ostream& listing) override;
    void WriteBinaryImage512SubDevice(std::ostream& binary, std::ostream& listing,
                                      TZVA7000* subDevice) override;
    void WriteBinaryImage2048(std::ostream& binary, std::ostream& listing) override;
    void WriteBinaryImage2048SubDevice(std::ostream& binary, std::ostream& listing,
                                       TZVA7000* subDevice) override;
    void CreateWindows() override;
    int GetBank() override;
    std::uint8_t GetAddress() override;
    int LoadEqFile(int bank, const std::string& fileName) override;
    void Mute() override;
    // No buffer length is passed, so the caller must provide enough room for the parsed bytes.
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
    void ShowAnalogControl() override;
    void ShowDemo() override;
    void ShowDebug() override;
    void ShowDetail(int position) override;
    void ShowDRC() override;
    void ShowEQSelect() override;
    void ShowFormat() override;
    void ShowGraphicEQ() override;
    void ShowLoudness() override;
    void ShowMixer() override;
    void ShowTone() override;
    void ShowVolume() override;
    void UnMute() override;
    void UpdateAfterGraphicEQSelected() override;
    void WriteFormDataBinary(std::ostream& binary, std::ostream& listing) override;
    void WriteFormDataHex(std::ostream& hex) override;
    // The bank is passed in, so a caller can name one other than the current bank.
    void WriteLeftBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) override;
    void WriteRightBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) override;
    void WriteLeftBiquadsHex(std::ostream& hex, int bank) override;
    void WriteRightBiquadsHex(std::ostream& hex, int bank) override;
};
