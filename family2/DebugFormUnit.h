#pragma once
// TDebugForm: direct register access to the second-family chips. It reads
// and writes any single register by its subaddress, writes register files
// to a chip and reads a range back into the map to save it. It works only
// through the chosen chip's register map and never drives the bus itself.
//
// With no second-family chip configured every operation does nothing, the
// change handlers of the edits included.
#include <array>
#include <cstdint>
#include <string>

#include "platform/components/Forms.h"

class TConfigData7100Form;

class TDebugForm : public TForm {
public:
    explicit TDebugForm(TComponent* owner = nullptr);
    ~TDebugForm() override;

    // ---- reading the controls

    // Configuration position of the chip "Chip Selection" names (its text
    // compared exactly); the first second-family chip for any other text or
    // a chip that is not configured; -1 when there is none at all.
    int SelectedDeviceIndex() const;
    // That chip's register map; null when there is none.
    TConfigData7100Form* Map() const;
    // An edit's first two characters as one hex byte (either case; any
    // other or missing character counts 0).
    static std::uint8_t EditByte(const TEdit* edit);
    std::uint8_t RegisterAddress() const { return EditByte(RegAddrEdit); }
    std::uint8_t BlockStartAddress() const { return EditByte(BlockStartAddrEdit); }
    std::uint8_t BlockStopAddress() const { return EditByte(BlockStopAddrEdit); }
    // Two lower-case hex digits.
    static std::string ByteText(std::uint8_t value);

    // ---- the data edits (byte n of a register is edit n - 1)

    // Data bytes 1 to size - 1 of the entry into the read edits; the edits
    // beyond keep their text.
    void ShowReadBytes(int entrySize, const std::uint8_t* entry);
    // The 20 write edits into buffer bytes 1 to 20.
    void ReadWriteEdits(std::uint8_t* buffer) const;
    // All 20 grey, then the register's own bytes in the window colour.
    void ColourReadEdits(int entrySize);
    void ColourWriteEdits(int entrySize);
    void ZeroReadEdits();
    void ZeroWriteEdits();
    // Sum of the entry sizes from START up to but not including STOP; START
    // alone when STOP is not above it. 0 without a chip.
    int BlockByteCount() const;

    // ---- handlers

    void RegAddrEditChange();
    void GOBitBtnClick();
    void ZeroWriteDataBitBtnClick();
    void ZeroReadDataBitBtnClick();
    void BlockStartAddrEditChange() { ShowBlockByteCount(); }
    void BlockStopAddrEditChange() { ShowBlockByteCount(); }
    void BlockWriteBitBtnClick();
    void BlockReadBitBtnClick();
    void HiddenButtonClick();

    // ---- components

    static constexpr int kDataEdits = 20;
    TGroupBox* ByteGroupBox = nullptr;
    TEdit* RegAddrEdit = nullptr;
    TRadioButton* ReadRadioButton = nullptr;
    TRadioButton* WriteRadioButton = nullptr;
    // WriteDataWord0Byte1 .. WriteDataWord4Byte4, in data-byte order.
    std::array<TEdit*, kDataEdits> WriteData{};
    std::array<TEdit*, kDataEdits> ReadData{};
    TBitBtn* GOBitBtn = nullptr;
    TBitBtn* ZeroWriteDataBitBtn = nullptr;
    TBitBtn* ZeroReadDataBitBtn = nullptr;

    TGroupBox* BlockGroupBox = nullptr;
    TEdit* BlockStartAddrEdit = nullptr;
    TEdit* BlockStopAddrEdit = nullptr;
    TEdit* BlockBytesEdit = nullptr;
    TRadioButton* BlockRadioButton = nullptr;
    TRadioButton* RandomRadioButton = nullptr;
    TBitBtn* BlockWriteBitBtn = nullptr;
    TBitBtn* BlockReadBitBtn = nullptr;

    TGroupBox* PeekPokeGroupBox = nullptr;
    TPanel* BlankPanel = nullptr;

    TGroupBox* ControlsGroupBox = nullptr;
    TComboBox* I2CAddrComboBox = nullptr;
    // The library's close kind: a click hides the window.
    TBitBtn* CloseBitBtn = nullptr;
    TButton* HiddenButton = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    // Files the window writes are chosen here: it asks before overwriting.
    TSaveDialog* SaveDialog1 = nullptr;

private:
    void BuildLayout();  // forms/family2/DebugFormLayout.cpp
    void BindHandlers();
    void WriteFromEdits(TConfigData7100Form* map);
    void ShowBlockByteCount();
};

// The window "Debug Mode" shows: the start-up instance, or the one the
// second-family driver made its own.
extern TDebugForm* DebugForm;
