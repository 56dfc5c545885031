#pragma once
// TDRCForm7K2A: the dynamic range control window of a model-2 or model-4
// chip. Its six register bytes go to subaddress 0x02 at every change; the
// bytes of the last write stay in RegisterCopy for the EEPROM "DRC Data".
// The window resets and sends the register while it is created (DRC off,
// threshold 0 dB).
#include <cstdint>

#include "platform/components/Components.h"

class TDRCForm7K2A : public TForm {
public:
    explicit TDRCForm7K2A(std::uint8_t address, TComponent* owner = nullptr);

    // ---- components (forms/DRC7K2ALayout.cpp)
    TLabel* DRCLabel = nullptr;
    TPanel* ATPanel = nullptr;  // "ABOVE THRESHOLD"
    TLabel* ATTitleLabel = nullptr;
    TLabel* ATCompLabel = nullptr;
    TComboBox* ATCompComboBox = nullptr;
    TLabel* ATExpLabel = nullptr;
    TComboBox* ATExpansionComboBox = nullptr;
    TPanel* BTPanel = nullptr;  // "BELOW THRESHOLD"
    TLabel* BTTitleLabel = nullptr;
    TLabel* BTCompLabel = nullptr;
    TComboBox* BTCompComboBox = nullptr;
    TLabel* BTExpLabel = nullptr;
    TComboBox* BTExpansionComboBox = nullptr;
    TPanel* ThresholdPanel = nullptr;
    TLabel* ThresholdLabel = nullptr;
    TTrackBar* ThresholdTrackBar = nullptr;
    TUpDown* ThresholdUpDown = nullptr;
    TLabel* ScaleLabels[9] = {};
    TLabel* ThresholdReadout = nullptr;
    TPanel* EnergyLevelPanel = nullptr;
    TLabel* EnergyLevelLabel = nullptr;
    TComboBox* EnergyLevelComboBox = nullptr;
    TPanel* AttackPanel = nullptr;
    TLabel* AttackLabel = nullptr;
    TComboBox* AttackComboBox = nullptr;
    TPanel* DecayPanel = nullptr;
    TLabel* DecayLabel = nullptr;
    TComboBox* decayComboBox = nullptr;
    TPanel* DRCStatusPanel = nullptr;
    TLabel* DRCStatusLabel = nullptr;
    TBitBtn* DRCButton = nullptr;
    TButton* CloseButton = nullptr;

    // ---- fields
    bool DrcOff = true;
    // Above-threshold ratio (bit 0: DRC off), below-threshold ratio,
    // threshold code, energy, attack and decay time constants.
    std::uint8_t Register[6] = {0x02, 0x02, 239, 0x40, 0x40, 0x40};
    std::uint8_t Address = 0;
    std::uint8_t RegisterCopy[6] = {0, 0, 0, 0, 0, 0};  // EEPROM "DRC Data"

    // ---- handlers
    void FormCreate();
    // Threshold 0 dB, DRC off, the register sent; ratios and times kept.
    void ResetDRC();
    void ChangeThreshold();
    void ThresholdUpDownClick();
    void ToggleDRC();
    void ATCompComboBoxChange();
    void ATExpansionComboBoxChange();
    void BTCompComboBoxChange();
    void BTExpansionComboBoxChange();
    void EnergyLevelComboBoxChange();
    void AttackComboBoxChange();
    void decayComboBoxChange();
    void ATCompComboBoxClick();
    void ATExpansionComboBoxClick();
    void BTCompComboBoxClick();
    void BTExpansionComboBoxClick();
    void CloseButtonClick();

    // [0x02, six bytes]; keeps the bytes in RegisterCopy.
    bool SendI2CDRCData();
    // dB in -89.625 .. 0 to the threshold code (239 at 0 dB).
    std::uint8_t ConvertThresholdData(double dB);

private:
    void BuildLayout();
    // Marks which list of a ratio group was used last.
    static void ShowListInUse(TLabel* used, TLabel* other);
};
