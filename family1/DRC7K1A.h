#pragma once
// TDRCForm7K1A: the dynamic range control window of a model-1 chip: a
// ratio of 1:3, 1:4 or 1:5 and a threshold of 0 to -36 dB, sent as 0x02,
// ratio code, threshold code. The model-1 driver creates it with its other
// windows but nothing shows it, so in the running tool it never sends and
// its register copy stays zero (the EEPROM "DRC Data").
#include <cstdint>

#include "platform/components/Components.h"

// Set at program start and shared by every model-1 DRC window: the first
// activation of any of them resets it and clears the flag.
extern bool ResetDRCOnActivate;

class TDRCForm7K1A : public TForm {
public:
    explicit TDRCForm7K1A(std::uint8_t address, TComponent* owner = nullptr);

    // ---- components (forms/DRC7K1ALayout.cpp)
    TLabel* DRCLabel = nullptr;
    TPanel* CRPanel = nullptr;
    TLabel* CRLabel = nullptr;
    TRadioButton* CR3Button = nullptr;
    TRadioButton* CR4Button = nullptr;
    TRadioButton* CR5Button = nullptr;
    TPanel* ThresholdPanel = nullptr;
    TLabel* ThresholdLabel = nullptr;
    TTrackBar* ThresholdTrackBar = nullptr;
    TUpDown* ThresholdUpDown = nullptr;
    TLabel* ScaleLabels[4] = {};
    TLabel* ThresholdReadout = nullptr;
    TPanel* DRCButtonPanel = nullptr;
    TLabel* DRCButtonLabel = nullptr;
    TBitBtn* DRCButton = nullptr;
    TButton* CloseButton = nullptr;

    // ---- fields
    std::uint8_t Address = 0;
    std::uint8_t EnableBit = 0;  // set at the first switch-on, never cleared
    int SavedPosition = 0;       // the threshold kept while the DRC is off
    bool DrcOn = false;
    // Ratio code and threshold code of the last write.
    std::uint8_t RegisterCopy[2] = {0, 0};

    // ---- handlers
    void FormActivate();
    void ChangeThreshold();
    void ThresholdUpDownClick();
    void ToggleDRC();
    void CloseButtonClick();

    std::uint8_t GetRatioCode();
    void ResetDRC();
    // [0x02, ratio code, threshold code]; keeps both codes in RegisterCopy.
    bool SendI2CDRCData(std::uint8_t ratioCode, std::uint8_t thresholdCode);

private:
    void BuildLayout();
    void EnableThresholdControls(bool enabled);
    // Threshold bar and steps at 0 dB, the switch showing "DRC is Zero".
    void ShowThresholdZero();
};
