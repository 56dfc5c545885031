#pragma once
// TToneForm7K2A: the bass and treble window of a model-2 or model-4 chip;
// bass in register 0x06, treble in 0x05. It works as the model-1 window
// (its own two tables; activation writes treble first, without trace) and
// adds the bass and treble table panel: with "Download Mode" the window
// reads the table list picked in BT_ComboBox and the .BS and .TR files it
// names, switches the chip's second control register to download, writes
// the two 118-byte coefficient blocks to 30 and 31 and from then on takes
// its codes from the downloaded gain tables; "Normal Operation" switches
// back to the built-in filters and tables.
//
// A table list or data file that fails to read is reported on the status
// line and in the data error dialog; the chip gets nothing, and the window
// shows "Normal Operation" again with its tables as they were.
#include <cstdint>
#include <string>
#include <vector>

#include "drivers/Tone.h"
#include "family1/BassTrebleTables.h"
#include "family1/ToneFormBase.h"

class TZVA7002;

class TToneForm7K2A : public TToneFormBase {
public:
    // The window always edits toneBanks[*bank]. No owner: the driver owns it.
    TToneForm7K2A(std::uint8_t address, TTone* toneBanks, int* bank, TComponent* owner = nullptr);
    // The bare form: components only, nothing to edit.
    explicit TToneForm7K2A(TComponent* owner);

    // Shared components, bank, codes, sends and handlers: TToneFormBase;
    // the layout: forms/Tone7K2ALayout.cpp.
    TPanel* BTPanel = nullptr;
    TRadioButton* NormalOperationButton = nullptr;
    TRadioButton* DownLoadButton = nullptr;
    TComboBox* BT_ComboBox = nullptr;

    // The table lists found, the data file names and the two records last
    // read whole, and the conversion mode.
    TBassTrebleTables Tables;
    static constexpr std::uint8_t BassCoefficientAddress = BassCoefficientSubaddress;      // 30
    static constexpr std::uint8_t TrebleCoefficientAddress = TrebleCoefficientSubaddress;  // 31

    // Built-in tables, or the downloaded gain tables in "Download Mode".
    std::uint8_t ConvertBassData(float dB) override;
    std::uint8_t ConvertTrebleData(float dB) override;
    void FormActivate();
    void FormCreate();
    // Rebuilds BT_ComboBox from the "*.bt" files of the current directory;
    // with none the panel goes away for the rest of the run.
    void GetBTFileNameList();

    // ---- event handlers (the shared ones: TToneFormBase) ----
    void DownLoadButtonClick();
    void NormalOperationButtonClick();

    // The table file readers (family1/BassTrebleTables.h), under the
    // window's names.
    static std::string GetFileName(const std::vector<std::string>& listLines, const std::string& extension) {
        return ::GetFileName(listLines, extension);
    }
    static void ReadData(const std::string& fileName, TBassTrebleData& data) { ::ReadData(fileName, data); }
    static bool ReadBytesInLine(const std::string& line, int& count, int capacity, std::uint8_t* buffer) {
        return ::ReadBytesInLine(line, count, capacity, buffer);
    }

    // The model-2 driver of the device table whose tone window this is.
    TZVA7002* OwningDriver() const;

private:
    void BuildLayout();
    void ReportDataError(const std::string& message);
    // Set while a failed download puts "Normal Operation" back: the chip
    // is still in normal operation, so that check sends nothing.
    bool restoringMode_ = false;
};
