#pragma once
// TDevice7100Form: what every second-family detail window keeps of the chips
// it serves: the configuration position of the chip it edits, the chips' I2C
// addresses and the driver's current-bank index. One window serves every chip
// of the driver, one at a time: SelectDevice points it at a chip, captions it
// with the opener's caption and re-reads the window's values from that chip's
// register map.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/Forms.h"

class TComboBox;
class TConfigData7100Form;

class TDevice7100Form : public TForm {
public:
    // The configuration position of the chip the window edits.
    int DeviceIndex() const { return deviceIndex_; }
    // The chip's register map; null when the position has none.
    TConfigData7100Form* Map() const;
    // The register map of the second-family chip of that order (0: the
    // first chip of the board); null when there is none.
    static TConfigData7100Form* MapOfChip(int order);

    // First and second chip address as the driver gave them; kept, not used.
    std::uint8_t Address(int chip) const { return address_[chip == 0 ? 0 : 1]; }
    // The driver's current bank, 0 when the window has no driver.
    int Bank() const;

    // Store the position, take the caption, then re-read the chip's values.
    void SelectDevice(int deviceIndex, const std::string& caption);

protected:
    TDevice7100Form(int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, int* bank);
    // The window's values from the chip's register map, written back through
    // the handlers that run.
    virtual void ReloadFromMap() = 0;

    // The working folder's files that match the pattern (the first 50 in
    // sorted order, upper case); a message box says noneText when there are
    // none.
    static std::vector<std::string> FindFilesOfKind(const char* pattern, const char* noneText);
    // The list shows the files with the first one chosen; without files it
    // keeps what it shows.
    static void ShowFileList(TComboBox* list, const std::vector<std::string>& files);

private:
    int deviceIndex_ = 0;
    std::uint8_t address_[2] = {};
    int* bank_ = nullptr;
};
