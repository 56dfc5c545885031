// Register files: the text form of one chip's register map.
//
// The writer and the reader must agree byte for byte with files already
// stored by earlier runs, so the record layout, the order of the saved
// records and the reader's tolerance of odd text are fixed. The reader
// never rejects a file: what it cannot use it skips.
#include <array>
#include <cstring>

#include "platform/system/TextFiles.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"
#include "bus/BusStatus.h"

using qvn::regmap::FileRole;
using qvn::regmap::RecordSyntax;

namespace {

constexpr int kFirstSavedPosition = 0xF9;

// 0xF9 leads the file; the other saved entries follow in position order.
constexpr auto kSaveOrder = [] {
    std::array<std::uint8_t, 224> order{};
    std::size_t n = 0;
    order[n++] = kFirstSavedPosition;
    for (const auto& r : qvn::regmap::kRegisterTable)
        if (r.IsSaved() && r.Position != kFirstSavedPosition) order[n++] = r.Position;
    return order;
}();

static_assert([] {
    int n = 0;
    for (const auto& r : qvn::regmap::kRegisterTable) n += r.IsSaved();
    return n;
}() == static_cast<int>(kSaveOrder.size()), "every saved entry has its place in the file");

void ReportFileError(const std::string& name) {
    qvn::bus::ShowStatus("Error: " + name);
}

}  // namespace

int TConfigData7100Form::HexDigitValue(int c) { return qvn::regmap::HexDigitValue(c); }

std::vector<std::uint8_t> TConfigData7100Form::ReadHexBytes(int count, TRegisterFileReader& in) {
    return in.ReadHexBytes(count);
}

void TConfigData7100Form::WriteHexByte(TRegisterFileWriter& out, std::uint8_t value) {
    out.WriteHexByte(value);
}

void TConfigData7100Form::SaveEntry(int position, TRegisterFileWriter& out) {
    const TRegisterEntry* entry = EntryAt(position);
    const int size = SizeAt(position);
    out.Write("X");
    out.WriteHexByte(entry[0]);
    out.EndLine();
    for (int i = 1; i < size; ++i) {
        out.WriteHexByte(entry[i]);
        if (i % 4 == 0) out.EndLine();
    }
}

void TConfigData7100Form::LoadEntry(int position, TRegisterFileReader& in) {
    const int size = SizeAt(position);
    const std::vector<std::uint8_t> bytes = in.ReadHexBytes(size);
    TRegisterEntry* entry = EntryAt(position);
    std::memcpy(entry + 1, bytes.data() + 1, size - 1);
    if (InfoAt(position).File == FileRole::SavedMute) {
        FMuted[0] = entry[4] & 0x01 ? 1 : 0;
        FMuted[1] = entry[4] & 0x02 ? 1 : 0;
        FMuted[2] = entry[4] & 0x04 ? 1 : 0;
        FMuted[3] = entry[4] == 0xFF ? 1 : 0;
    }
}

void TConfigData7100Form::LoadRecord(std::uint8_t subaddress, TRegisterFileReader& in) {
    const int position = PositionOfSubaddress(subaddress);
    if (position < 0) return;
    const FileRole role = InfoAt(position).File;
    // Registers the chip fills itself, and those no file names, keep their
    // contents; the record's body is then read over as text between records.
    if (role == FileRole::Unfiled || role == FileRole::Volatile) return;
    LoadEntry(position, in);
}

void TConfigData7100Form::SaveRegisters(TRegisterFileWriter& out) {
    for (std::uint8_t position : kSaveOrder) SaveEntry(position, out);
}

// The first pass of every load: a file that cannot be opened is reported
// and loads nothing.
bool TConfigData7100Form::OpenAndLoad(TRegisterFileReader& in, const std::string& name) {
    if (!in.Open(name)) {
        ReportFileError(name);
        return false;
    }
    LoadRegisters(in);
    return true;
}

void TConfigData7100Form::LoadRegisters(TRegisterFileReader& in) {
    while (auto header = in.NextHeader(RecordSyntax::RegisterFile)) LoadRecord(header->subaddress, in);
}

void TConfigData7100Form::FindSubaddressRange(TRegisterFileReader& in, std::uint8_t& lowest,
                                              std::uint8_t& highest) {
    lowest = 0xFF;
    highest = 0x00;
    while (auto header = in.NextHeader(RecordSyntax::RegisterFile)) {
        const std::uint8_t s = header->subaddress;
        if (s < lowest) lowest = s;
        if (s > highest) highest = s;
        in.ReadHexBytes(EntrySize(s));
    }
}

void TConfigData7100Form::SendFileRecords(TRegisterFileReader& in) {
    // The map already holds the file; each record sends its entry as the map
    // now has it, so an entry named twice goes out twice with the later bytes.
    while (auto header = in.NextHeader(RecordSyntax::RegisterFile)) {
        in.ReadHexBytes(EntrySize(header->subaddress));
        SendRegister(header->subaddress);
    }
}

void TConfigData7100Form::SaveRegisterFile(const std::string& name) {
    TRegisterFileWriter records;
    SaveRegisters(records);
    qvn::sys::TextWriter file;
    if (!file.Open(name)) {
        ReportFileError(name);
        return;
    }
    file.Write(records.Text());
    if (!file.Close()) ReportFileError(name);
}

void TConfigData7100Form::LoadRegisterFile(const std::string& name) {
    TRegisterFileReader in;
    if (!OpenAndLoad(in, name)) return;
}

void TConfigData7100Form::LoadAndSend(const std::string& name) {
    TRegisterFileReader in;
    if (!OpenAndLoad(in, name)) return;
    in.Rewind();
    SendFileRecords(in);
}

void TConfigData7100Form::LoadAndBlockSend(const std::string& name) {
    TRegisterFileReader in;
    if (!OpenAndLoad(in, name)) return;
    in.Rewind();
    std::uint8_t lowest = 0;
    std::uint8_t highest = 0;
    FindSubaddressRange(in, lowest, highest);
    if (lowest <= highest) BlockWriteRegisters(lowest, highest);
}
