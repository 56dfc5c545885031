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
#include <iosfwd>
#include <string>

#include "family2/PokeFile.h"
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

    // ---- memory access (shown after an accepted login)

    // Shows the group and hides the blank panel (accepted) or the other way
    // round. The operations check the flag themselves: a hidden group
    // alone would not stop them.
    void SetLoginAccepted(bool accepted);
    bool LoginAccepted() const { return loginAccepted_; }
    // "DATA BLOCK": item index + 1; 1 when no item is chosen.
    int MemoryKind() const;
    // Up to four hex digits from the left, high byte first; a missing digit
    // or any other character counts 0 ("12" is 0x1200).
    static std::uint16_t MemoryAddress(const TEdit* edit);
    // The next address; 0xFFFF stays.
    static std::uint16_t NextAddress(std::uint16_t address);
    // Data bytes 1 to size - 1 into PeekEdit1 to PeekEdit8.
    void ShowPeekBytes(int entrySize, const std::uint8_t* entry);
    // PokeEdit1 to PokeEdit8 into buffer bytes 1-8.
    void ReadPokeEdits(std::uint8_t* buffer) const;
    // "0012 3456 789a bcde" and CR LF, from data bytes 1-8.
    static void WritePeekLine(std::ostream& out, const std::uint8_t* entry);
    // A peek line back into buffer bytes 1-8 (either case, a final CR
    // dropped); false for any other line.
    static bool ParsePokeLine(std::string line, std::uint8_t* buffer);
    void PeekAddress();
    void PokeAddress();
    // One peek at the address, written to the stream as one peek-file line;
    // the peek edits are not changed. False when no chip was read (bypass):
    // the line holds what the map held.
    bool PeekToFile(std::uint16_t address, std::ostream& out);
    // One poke at the address with the eight bytes of a poke-file line that
    // was already read and checked.
    void PokeFromLine(std::uint16_t address, const qvn::family2::TPokeLocation& line);
    void PeekGoBitBtnClick() { PeekAddress(); }
    void PokeGoBitBtnClick() { PokeAddress(); }
    void PeekDataBitBtnClick();
    void PokeDataBitBtnClick();

    // The status line after a read that reached no chip (bypass).
    static constexpr const char* kNoChipReadText = "No chip was read (bypass)";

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
    TComboBox* DataBlockComboBox = nullptr;
    TRadioButton* PeekRadioButton = nullptr;
    TRadioButton* PokeRadioButton = nullptr;
    TEdit* PeekStartAddrEdit = nullptr;
    TEdit* PokeStartAddrEdit = nullptr;
    TEdit* PeekSizeEdit = nullptr;
    TEdit* PokeSizeEdit = nullptr;
    std::array<TEdit*, 8> PeekEdit{};  // PeekEdit1 .. PeekEdit8
    std::array<TEdit*, 8> PokeEdit{};
    TBitBtn* PeekGoBitBtn = nullptr;
    TBitBtn* PokeGoBitBtn = nullptr;
    TBitBtn* PeekDataBitBtn = nullptr;
    TBitBtn* PokeDataBitBtn = nullptr;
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
    // The memory operations' chip: null unless logged in with a chip.
    TConfigData7100Form* MemoryMap() const;
    // Register 0xEC := kind and address (byte 1 kept), sent.
    static void SendMemoryCommand(TConfigData7100Form* map, int kind, std::uint16_t address);
    // False when no chip was read (the map kept its data register).
    bool PeekAt(TConfigData7100Form* map, std::uint16_t address);
    // Says so on the status line when a read reached no chip.
    static void ReportRead(bool chipRead);
    void PokeAt(TConfigData7100Form* map, std::uint16_t address, const std::uint8_t* buffer);
    bool loginAccepted_ = false;
};

// The window "Debug Mode" shows: the start-up instance, or the one the
// second-family driver made its own.
extern TDebugForm* DebugForm;
