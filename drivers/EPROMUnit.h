#pragma once
// TEPROMForm: the EEPROM window (global EPROMForm, caption "EEPROM"). It
// turns the settings of the image source (MainDevice, fixed at the first
// activation) into an EEPROM image and either saves it ("Create Files": a
// binary image and its captioned listing) or programs it into the board's
// EEPROM at 0xA0 ("EEPROM Write": the image goes as hex text to "temp.txt"
// in the working folder, which is then read back and written byte by byte).
//
// The save dialogs open in a folder of the window's own (the one last chosen
// in them); outside the dialogs the working folder stays current.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/components/Components.h"

class TZVA7000;

class TEPROMForm : public TForm {
public:
    TEPROMForm();
    ~TEPROMForm() override;

    // The image source; none until the first activation, and none at all
    // when no chip is at 0x68.
    TZVA7000* ImageDriver = nullptr;
    // The listing file last chosen, or "temp.txt" while programming.
    std::string TextFileName;
    std::string BinaryFileName;
    // Folder made current before the save dialogs; follows the user's choice.
    std::string DialogDirectory;

    // What one programming run did.
    struct TProgramResult {
        bool opened = false;  // "temp.txt" could be read
        int writes = 0;       // bytes written, one transfer each
        int failures = 0;     // transfers the EEPROM did not acknowledge
    };

    void FormCreate();
    void FormActivate();
    void CreateFilesButtonClick();
    void WriteToEEPROMClick();
    void CloseButtonClick() { Hide(); }

    // The two programming loops over "temp.txt": one address byte (24C04,
    // 24C16: the 256-byte block in the device address, 0xA0 to 0xAE) or two
    // address bytes (always device 0xA0). Every line is one write, after a
    // write-cycle wait; a run stops at the image size (the selected 512 or
    // 2048 bytes; with two address bytes the 8 KB they reach).
    TProgramResult ProgramEepromByteAddressed();
    TProgramResult ProgramEepromWordAddressed();
    static void SplitEepromAddress(int n, std::uint8_t& high, std::uint8_t& low);

    TPanel* Panel1 = nullptr;
    TLabel* EPROMLabel = nullptr;
    TRadioGroup* EPROMRadioGroup = nullptr;
    TGroupBox* FileGroupBox = nullptr;
    TCheckBox* TextFileCheckBox = nullptr;
    TCheckBox* BinaryFileCheckBox = nullptr;
    TRadioGroup* TypeEEPROMRadioGroup = nullptr;
    TButton* CreateFilesButton = nullptr;
    TButton* WriteToEEPROM = nullptr;
    TButton* CloseButton = nullptr;
    TLabel* EEPROMStatusLabel = nullptr;
    TSaveDialog* SaveDialog = nullptr;

private:
    void BuildLayout();  // forms/EPROMFormLayout.cpp
    std::string SelectedSize() const;
    template <class WriteFn>
    TProgramResult ProgramEeprom(WriteFn write, int imageBytes);
    void ReportProgramming(const TProgramResult& result);
    void ShowNoDevice();
    bool firstActivation_ = true;
};

// Reads an EEPROM image in the text of "temp.txt": one byte per line in
// hexadecimal, at most two characters of a line (the rest of a longer line
// reads as the next), a line without a number repeating the previous value
// (0 before the first). Calls byte(k, value) for the lines k = 0 up to at most
// maxBytes - 1. False when the file cannot be opened (regular files only).
bool ReadEepromImageText(const std::string& name, int maxBytes,
                         const std::function<void(int, std::uint8_t)>& byte);

// Waits 4000 microseconds for the EEPROM's internal write cycle. 1, or 0
// when the wait was interrupted (the status line then shows "ERROR").
int WaitEepromWriteCycle();

extern TEPROMForm* EPROMForm;

// Texts of the window that its callers and tests share.
inline constexpr const char* kNoEpromDevice = "No EPROM Device ";
inline constexpr const char* kSize512 = "2.0     512";
inline constexpr const char* kSize2048 = "2.0     2048";
