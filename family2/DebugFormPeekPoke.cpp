// The memory group of the debug window: locations of a chip's internal
// memories, eight bytes each, through the command register 0xEC (memory
// kind and address) and the data register 0xED.
#include <ostream>
#include <string>
#include <vector>

#include "bus/BusStatus.h"
#include "drivers/HexConverts.h"
#include "family2/DebugFormUnit.h"
#include "family2/PokeFile.h"
#include "platform/system/FileWriter.h"
#include "platform/system/TextFiles.h"
#include "platform/components/Conversions.h"
#include "regmap/ConfigData7100.h"

namespace {

// Both registers are used in pairs: 0xEC picks the memory and address, 0xED then carries the eight
// bytes of that location.
constexpr std::uint8_t kCommandRegister = 0xEC;
constexpr std::uint8_t kDataRegister = 0xED;
// Buffers for a location are declared one byte longer. Index 0 is not a data byte, as in the map's
// entries, so data byte n sits at index n and belongs to edit n - 1.
constexpr int kLocationBytes = 8;

}  // namespace

void TDebugForm::SetLoginAccepted(bool accepted) {
    loginAccepted_ = accepted;
    PeekPokeGroupBox->SetVisible(accepted);
    BlankPanel->SetVisible(!accepted);
}

// Looked up again on every call. PeekToFile and PokeFromLine ask for it per location, so a file
// run stops touching the chip as soon as this gives null.
TConfigData7100Form* TDebugForm::MemoryMap() const { return loginAccepted_ ? Map() : nullptr; }

int TDebugForm::MemoryKind() const {
    const int index = DataBlockComboBox->ItemIndex();
    return index >= 0 ? index + 1 : 1;
}

// The loop always makes four rounds, so a short text is filled with zeros on the right, not on the
// left. "1g3" gives the digits 1, 0, 3, 0, that is 0x1030.
std::uint16_t TDebugForm::MemoryAddress(const TEdit* edit) {
    const std::string text = edit->Text();
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value * 16 + unsigned(i < text.size() ? THexConvertForm::HexCharValue(text[i]) : 0);
    return std::uint16_t(value);
}

// A plain increment would wrap 0xFFFF to 0 and a long run would go on at the start of the memory.
// Held here, a peek run past the end repeats the last location, while the poke run tests for
// 0xFFFF and stops.
std::uint16_t TDebugForm::NextAddress(std::uint16_t address) {
    return address == 0xFFFF ? address : std::uint16_t(address + 1);
}

void TDebugForm::ShowPeekBytes(int entrySize, const std::uint8_t* entry) {
    if (!entry) return;
    // The entry size counts byte 0, so a size of 9 fills the eight edits. A smaller size leaves
    // the remaining edits with their earlier text.
    for (int n = 1; n < entrySize && n <= kLocationBytes; ++n) PeekEdit[n - 1]->SetText(ByteText(entry[n]));
}

// The buffer needs nine bytes; index 0 is left as the caller set it.
void TDebugForm::ReadPokeEdits(std::uint8_t* buffer) const {
    for (int n = 1; n <= kLocationBytes; ++n) buffer[n] = EditByte(PokeEdit[n - 1]);
}

// The entry must hold at least nine bytes. A space follows bytes 2, 4 and 6 but not 8, which makes
// 16 digits and three spaces before the line end.
void TDebugForm::WritePeekLine(std::ostream& out, const std::uint8_t* entry) {
    std::string line;
    for (int n = 1; n <= kLocationBytes; ++n) {
        line += ByteText(entry[n]);
        if (n % 2 == 0 && n < kLocationBytes) line += ' ';
    }
    out << line << "\r\n";
}

bool TDebugForm::ParsePokeLine(std::string line, std::uint8_t* buffer) {
    qvn::family2::TPokeLocation bytes{};
    // The namespace has to be written out: inside this member the plain name finds the member
    // itself. The buffer is touched only after the whole line has parsed, so a rejected line
    // leaves it as it was.
    if (!qvn::family2::ParsePokeLine(line, bytes)) return false;
    for (int n = 1; n <= kLocationBytes; ++n) buffer[n] = bytes[n - 1];
    return true;
}

void TDebugForm::SendMemoryCommand(TConfigData7100Form* map, int kind, std::uint16_t address) {
    TRegisterEntry* entry = map->EntryAddress(kCommandRegister);
    if (!entry) return;
    // The bytes are changed in place in the map's own entry, so byte 1 goes out as the map holds
    // it. Address 0x12AB puts 0x12 in byte 3 and 0xAB in byte 4.
    entry[2] = std::uint8_t(kind);
    entry[3] = std::uint8_t(address >> 8);
    entry[4] = std::uint8_t(address & 0xFF);
    map->StoreRegister(kCommandRegister, entry);
    map->SendRegister(kCommandRegister);
}

bool TDebugForm::PeekAt(TConfigData7100Form* map, std::uint16_t address) {
    PeekRadioButton->SetChecked(true);
    PokeRadioButton->SetChecked(false);
    // The command has to go out before the data register is read, because it selects the location
    // whose bytes 0xED returns.
    SendMemoryCommand(map, MemoryKind(), address);
    return map->ReadRegister(kDataRegister);
}

void TDebugForm::PokeAt(TConfigData7100Form* map, std::uint16_t address, const std::uint8_t* buffer) {
    PokeRadioButton->SetChecked(true);
    PeekRadioButton->SetChecked(false);
    // The same order as for a peek: the location is selected first, then the data register is
    // filled in the map and written. Afterwards the map's copy of 0xED holds the poked bytes.
    SendMemoryCommand(map, MemoryKind(), address);
    map->StoreRegister(kDataRegister, buffer);
    map->WriteRegister(kDataRegister);
}

void TDebugForm::PeekAddress() {
    TConfigData7100Form* map = MemoryMap();
    if (!map) return;
    ReportRead(PeekAt(map, MemoryAddress(PeekStartAddrEdit)));
    // The edits are filled even when no chip was read; they then show what the map held, and the
    // status line says so.
    ShowPeekBytes(map->EntrySize(kDataRegister), map->EntryAddress(kDataRegister));
}

void TDebugForm::PokeAddress() {
    TConfigData7100Form* map = MemoryMap();
    if (!map) return;
    std::uint8_t buffer[kLocationBytes + 1] = {};
    ReadPokeEdits(buffer);
    PokeAt(map, MemoryAddress(PokeStartAddrEdit), buffer);
}

bool TDebugForm::PeekToFile(std::uint16_t address, std::ostream& out) {
    TConfigData7100Form* map = MemoryMap();
    if (!map) return false;
    // The line is written whatever the result, so the file keeps one line per location and line i
    // still belongs to start address + i.
    const bool chipRead = PeekAt(map, address);
    WritePeekLine(out, map->EntryAddress(kDataRegister));
    return chipRead;
}

void TDebugForm::PokeFromLine(std::uint16_t address, const qvn::family2::TPokeLocation& line) {
    TConfigData7100Form* map = MemoryMap();
    if (!map) return;
    std::uint8_t buffer[kLocationBytes + 1] = {};
    // The file line counts its bytes from 0 and the register buffer from 1.
    for (int n = 1; n <= kLocationBytes; ++n) buffer[n] = line[std::size_t(n - 1)];
    PokeAt(map, address, buffer);
}

void TDebugForm::PeekDataBitBtnClick() {
    TConfigData7100Form* map = MemoryMap();
    if (!map) return;
    SaveDialog1->SetDefaultExt("peek");
    SaveDialog1->SetFileName("*.peek");
    if (!SaveDialog1->Execute()) return;
    const std::string name = SaveDialog1->FileName();
    // The new file takes the place of an older one only once every line has
    // reached it; a run that cannot be written (a full disk) keeps the old.
    qvn::sys::FileOutputStream out;
    if (!out.Open(name)) {
        qvn::bus::ShowStatus("Error: " + name);
        return;
    }
    std::uint16_t address = MemoryAddress(PeekStartAddrEdit);
    // Raises the conversion error for a count that is no decimal number;
    // the file stays as created, empty.
    int count = 0;
    try {
        count = StrToInt(PeekSizeEdit->Text());
    } catch (...) {
        out.Commit();
        throw;
    }
    bool chipRead = true;
    // Once the file takes no more, no further location is read for it.
    for (int i = 0; i < count && out; ++i) {
        // The call must stand to the left of the &&. The other way round, one read without a chip
        // would skip the calls for the locations that follow, and their lines would be absent from
        // the file.
        chipRead = PeekToFile(address, out) && chipRead;
        address = NextAddress(address);
    }
    ReportRead(chipRead);
    if (!out.Commit()) qvn::bus::ShowStatus("Error: " + name);
}

void TDebugForm::PokeDataBitBtnClick() {
    TConfigData7100Form* map = MemoryMap();
    if (!map) return;
    OpenDialog1->SetDefaultExt("poke");
    OpenDialog1->SetFileName("*.poke");
    const std::string name = OpenDialog1->Execute() ? OpenDialog1->FileName() : std::string();
    qvn::sys::TextReader in;
    // A cancelled dialog gives the empty name and takes this error path, unlike the peek run,
    // which ends silently on a cancel.
    if (name.empty() || !in.Open(name)) {
        qvn::bus::ShowStatus("Error: " + name);
        return;
    }
    std::uint16_t address = MemoryAddress(PokeStartAddrEdit);
    // A count that is no number throws here, before any location is written.
    const int count = StrToInt(PokeSizeEdit->Text());
    // Every line the count uses is checked before the first write, so a bad
    // file pokes nothing.
    std::vector<qvn::family2::TPokeLocation> lines;
    int badLine = 0;
    if (!qvn::family2::ReadPokeLines(in, count, lines, badLine)) {
        qvn::bus::ShowStatus("Error: " + name + " line " + std::to_string(badLine));
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PokeFromLine(address, lines[i]);
        // Tested after the poke, so the last address still gets its line. Starting at fffe with
        // five lines, two are poked and three are left out. When the final line lands on ffff the
        // run is complete and no message appears.
        if (address == 0xFFFF && i + 1 < lines.size()) {
            // Later lines would all land on the last address.
            qvn::bus::ShowStatus("Poke stopped after address ffff");
            return;
        }
        address = NextAddress(address);
    }
}
