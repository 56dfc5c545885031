/*
 * Moves register bytes between the window's hex edits, the chosen chip's register map and the
 * chip. The register and block handlers first fetch the map and return when there is none. On a
 * write, the edits go through a buffer into the map's entry, and the map then transfers that
 * entry. On a read, the map refreshes its entry from the chip and the edits are filled from the
 * entry, so after a read without a chip they show the map's older bytes. Entry sizes count a
 * leading byte 0 that is not data, which is why the loops pair entry byte n with edit n - 1.
 */
#include "family2/DebugFormUnit.h"

#include <cstring>

#include "app/DeviceTable.h"
#include "app/QV_MAIN.h"
#include "bus/BusStatus.h"
#include "drivers/HexConverts.h"
#include "regmap/ConfigData7100.h"

TDebugForm* DebugForm = nullptr;

namespace {

constexpr TColor kUnusedEdit = RGB(128, 128, 128);

// Greying everything first clears the marks of the previous register. An entry size of 5 then
// lights the first four edits; a size of 1 or less leaves all grey, and the second bound keeps a
// larger entry inside the array.
void ColourEdits(std::array<TEdit*, TDebugForm::kDataEdits>& edits, int entrySize) {
    for (TEdit* e : edits) e->SetColor(kUnusedEdit);
    for (int n = 0; n < entrySize - 1 && n < TDebugForm::kDataEdits; ++n) edits[n]->SetColor(clWindow);
}

void ZeroEdits(std::array<TEdit*, TDebugForm::kDataEdits>& edits) {
    for (TEdit* e : edits) e->SetText("00");
}

}  // namespace

TDebugForm::TDebugForm(TComponent*) {
    // The layout has to come first: the control pointers are null until it has run, and
    // BindHandlers dereferences them.
    BuildLayout();
    BindHandlers();
    Create();
}

TDebugForm::~TDebugForm() {
    delete OpenDialog1;
    delete SaveDialog1;
}

// The handlers capture this form, so they are valid only while it lives. The radio buttons get
// none: their state is read when GO or a block button is clicked.
void TDebugForm::BindHandlers() {
    RegAddrEdit->OnChange = [this](TObject*) { RegAddrEditChange(); };
    GOBitBtn->OnClick = [this](TObject*) { GOBitBtnClick(); };
    ZeroWriteDataBitBtn->OnClick = [this](TObject*) { ZeroWriteDataBitBtnClick(); };
    ZeroReadDataBitBtn->OnClick = [this](TObject*) { ZeroReadDataBitBtnClick(); };
    BlockStartAddrEdit->OnChange = [this](TObject*) { BlockStartAddrEditChange(); };
    BlockStopAddrEdit->OnChange = [this](TObject*) { BlockStopAddrEditChange(); };
    BlockWriteBitBtn->OnClick = [this](TObject*) { BlockWriteBitBtnClick(); };
    BlockReadBitBtn->OnClick = [this](TObject*) { BlockReadBitBtnClick(); };
    HiddenButton->OnClick = [this](TObject*) { HiddenButtonClick(); };
    PeekGoBitBtn->OnClick = [this](TObject*) { PeekGoBitBtnClick(); };
    PokeGoBitBtn->OnClick = [this](TObject*) { PokeGoBitBtnClick(); };
    PeekDataBitBtn->OnClick = [this](TObject*) { PeekDataBitBtnClick(); };
    PokeDataBitBtn->OnClick = [this](TObject*) { PokeDataBitBtnClick(); };
}

// ------------------------------------------------------------ reading

int TDebugForm::SelectedDeviceIndex() const {
    static const char* const kChips[4] = {"1st device", "2nd device", "3rd device", "4th device"};
    const std::string text = I2CAddrComboBox->Text();
    // A negative position marks a chip that is not configured. With positions {1, 3, -1, -1}, "2nd
    // device" gives 3, while "3rd device" falls back to the first chip at 1.
    for (int k = 0; k < 4; ++k)
        if (text == kChips[k] && Index7100[k] >= 0) return Index7100[k];
    return Index7100[0];
}

TConfigData7100Form* TDebugForm::Map() const {
    const int position = SelectedDeviceIndex();
    // The range test also turns the -1 of a board without such chips into null, the value the
    // handlers check for.
    return position >= 0 && position < 4 ? ConfigDataForms[position] : nullptr;
}

std::uint8_t TDebugForm::EditByte(const TEdit* edit) { return THexConvertForm::ByteFromEditText(edit->Text()); }

std::string TDebugForm::ByteText(std::uint8_t value) { return THexConvertForm::ByteEditText(value); }

// ------------------------------------------------------------ data edits

void TDebugForm::ShowReadBytes(int entrySize, const std::uint8_t* entry) {
    if (!entry) return;
    for (int n = 1; n < entrySize && n <= kDataEdits; ++n) ReadData[n - 1]->SetText(ByteText(entry[n]));
}

// The buffer needs 21 bytes; index 0 is not written.
void TDebugForm::ReadWriteEdits(std::uint8_t* buffer) const {
    for (int n = 1; n <= kDataEdits; ++n) buffer[n] = EditByte(WriteData[n - 1]);
}

void TDebugForm::ColourReadEdits(int entrySize) { ColourEdits(ReadData, entrySize); }
void TDebugForm::ColourWriteEdits(int entrySize) { ColourEdits(WriteData, entrySize); }
void TDebugForm::ZeroReadEdits() { ZeroEdits(ReadData); }
void TDebugForm::ZeroWriteEdits() { ZeroEdits(WriteData); }

int TDebugForm::BlockByteCount() const {
    TConfigData7100Form* map = Map();
    if (!map) return 0;
    const int start = BlockStartAddress(), stop = BlockStopAddress();
    // A stop at or below the start still counts one register. This is also the only way 0xFF gets
    // counted, since a range ends before its stop.
    if (stop <= start) return map->EntrySize(std::uint8_t(start));
    int count = 0;
    // The sum includes byte 0 of each register. Start 10 and stop 13 with entry sizes 5, 5 and 21
    // give 31, not the 28 data bytes.
    for (int r = start; r < stop; ++r) count += map->EntrySize(std::uint8_t(r));
    return count;
}

void TDebugForm::ShowBlockByteCount() {
    if (!Map()) return;
    BlockBytesEdit->SetText(std::to_string(BlockByteCount()));
}

// ------------------------------------------------------------ single register

void TDebugForm::RegAddrEditChange() {
    // Runs on every change of the text, so a half-typed address counts as well: "F" already shows
    // register 0xF0.
    TConfigData7100Form* map = Map();
    if (!map) return;
    const std::uint8_t r = RegisterAddress();
    const int size = map->EntrySize(r);
    ColourWriteEdits(size);
    ColourReadEdits(size);
    // The map's copy: nothing is read from the chip here.
    ShowReadBytes(size, map->EntryAddress(r));
}

void TDebugForm::WriteFromEdits(TConfigData7100Form* map) {
    const std::uint8_t r = RegisterAddress();
    ColourWriteEdits(map->EntrySize(r));
    // All 20 edits are read, but only the register's size - 1 bytes are copied on into its entry.
    // The copy relies on an entry size of 1 to 21.
    std::uint8_t buffer[kDataEdits + 1] = {};
    ReadWriteEdits(buffer);
    // Straight into the entry: the map's own store leaves out the registers
    // that no other window stores into (0xFF among them), and this window
    // writes any register.
    if (TRegisterEntry* entry = map->EntryAddress(r))
        std::memcpy(entry + 1, buffer + 1, std::size_t(map->EntrySize(r) - 1));
    // One plain transfer: none of the special cases of the map's send.
    map->WriteRegister(r);
}

void TDebugForm::GOBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // Anything other than a checked Read button counts as a write.
    if (!ReadRadioButton->Checked()) {
        WriteFromEdits(map);
        return;
    }
    const std::uint8_t r = RegisterAddress();
    const int size = map->EntrySize(r);
    // ShowReadBytes leaves the edits beyond the register's size alone, so without this they would
    // keep bytes of a longer register read earlier.
    ZeroReadEdits();
    ColourReadEdits(size);
    ReportRead(map->ReadRegister(r));
    ShowReadBytes(size, map->EntryAddress(r));
}

void TDebugForm::ZeroWriteDataBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    // The edits are cleared first because WriteFromEdits takes its bytes from them. The zeros go
    // to the chip, whereas the button for the read edits clears the window and transfers nothing.
    ZeroWriteEdits();
    WriteFromEdits(map);
}

void TDebugForm::ZeroReadDataBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    ZeroReadEdits();
    ColourReadEdits(map->EntrySize(RegisterAddress()));
}

// ------------------------------------------------------------ blocks

void TDebugForm::BlockWriteBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    OpenDialog1->SetDefaultExt("CFG");
    OpenDialog1->SetFileName("*.cfg");
    OpenDialog1->SetTitle("Choose Configuration Data to Send");
    // A cancelled dialog passes the empty name, which the map reports.
    const std::string name = OpenDialog1->Execute() ? OpenDialog1->FileName() : std::string();
    if (BlockRadioButton->Checked())
        map->LoadAndBlockSend(name);
    else
        map->LoadAndSend(name);
}

void TDebugForm::BlockReadBitBtnClick() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    const std::uint8_t start = BlockStartAddress(), stop = BlockStopAddress();
    // The read comes before the file dialog, so the map is already updated when the user cancels
    // the save.
    ReportRead(BlockRadioButton->Checked() ? map->BlockReadRegisters(start, stop)
                                           : map->ReadRegisterRange(start, stop));
    SaveDialog1->SetDefaultExt("CFG");
    SaveDialog1->SetFileName("*.cfg");
    SaveDialog1->SetTitle("Pick A File Name to Save Read Data");
    // A cancelled save writes nothing and says nothing.
    if (!SaveDialog1->Execute()) return;
    // The file is written from the map. The start and stop addresses are not passed on to the
    // save.
    map->SaveRegisterFile(SaveDialog1->FileName());
}

void TDebugForm::ReportRead(bool chipRead) {
    // The map kept its bytes: what the window shows or saves is not the chip's.
    if (!chipRead) qvn::bus::ShowStatus(kNoChipReadText);
}

void TDebugForm::HiddenButtonClick() {
    // Without a main window the click does nothing.
    if (QV_MAIN) QV_MAIN->HiddenButtonClick(this);
}
