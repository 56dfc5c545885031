// The register-file send paths, watched on the wire. Sent record by record,
// any file makes one send per record in file order (0xC7 repeated while its
// read-back differs, 0xF0 followed by its busy polls, nothing for 0xFD to
// 0xFF), each a write of the entry exactly as the map holds it afterwards,
// and leaves the map as a plain load does (but for the seed bytes that the
// chip read back and the status it polled). Sent as one block, it makes one
// write from the lowest named subaddress with the data bytes of the entries up
// to the highest, or no transfer at all for a file without records. Every
// transfer goes to the map's chip; chip 2's map stays as it was.
// seeds: *.cfg
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzBus.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRegisterMaps.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"

namespace {

using qvn::fuzz::Frame;

constexpr std::uint8_t kChip1 = 0x68, kChip2 = 0x6A;
constexpr std::uint8_t kSeeds = 0xC7, kStatus = 0xFF;

// The records of the file as the record reader finds them.
std::vector<std::uint8_t> RecordSubaddresses(const std::string& name, const TConfigData7100Form& map) {
    TRegisterFileReader in;
    if (!in.Open(name)) std::abort();
    std::vector<std::uint8_t> records;
    while (auto header = in.NextHeader(qvn::regmap::RecordSyntax::RegisterFile)) {
        records.push_back(header->subaddress);
        in.ReadHexBytes(map.EntrySize(header->subaddress));
    }
    return records;
}

bool IsPoll(const Frame& f) { return f == Frame{kChip1, kStatus}; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvn::fuzz::StartBus();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qvn::fuzz;
    const std::string name = InputFile("IN.cfg", data, size);
    Wire& wire = TheWire();

    TConfigData7100Form loaded(kChip1);
    Prefill(loaded, 0x11);
    loaded.LoadRegisterFile(name);
    const std::vector<std::uint8_t> records = RecordSubaddresses(name, loaded);

    // Record by record.
    TConfigData7100Form chip1(kChip1), chip2(kChip2);
    Prefill(chip1, 0x11);
    Prefill(chip2, 0x22);
    const MapState other = StateOf(chip2);
    wire.Clear();
    chip1.LoadAndSend(name);
    if (!(StateOf(chip2) == other)) std::abort();
    for (const Frame& f : wire.Frames())
        if (f.empty() || (f[0] & 0xFE) != kChip1) std::abort();
    std::vector<std::uint8_t> sent;
    for (const Frame& f : wire.Writes()) {
        if (f.size() < 2) std::abort();
        if (IsPoll(f) || f.size() == 2) continue;  // a subaddress alone: a read follows
        const std::uint8_t s = f[1];
        if (s != kSeeds || sent.empty() || sent.back() != kSeeds) sent.push_back(s);
        const int position = chip1.PositionOfSubaddress(s);
        if (position < 0) std::abort();
        Frame entry(chip1.EntryAt(position), chip1.EntryAt(position) + TConfigData7100Form::SizeAt(position));
        entry.insert(entry.begin(), kChip1);
        if (s == kSeeds) {
            if (f.size() != entry.size() || f[2] != 0 || f[3] != 0) std::abort();
        } else if (f != entry) {
            std::abort();
        }
    }
    std::vector<std::uint8_t> expected;
    for (std::uint8_t s : records)
        if (s < 0xFD) expected.push_back(s);
    // A 0xC7 record right after another is one run of tries on the wire.
    expected.erase(std::unique(expected.begin(), expected.end(),
                               [](std::uint8_t a, std::uint8_t b) { return a == kSeeds && b == kSeeds; }),
                   expected.end());
    if (sent != expected) std::abort();
    const MapState plain = StateOf(loaded);
    const MapState afterSend = StateOf(chip1);
    for (int p : ChangedPositions(plain, afterSend))
        if (p != kSeeds && p != kStatus) std::abort();

    // One block.
    TConfigData7100Form block(kChip1);
    Prefill(block, 0x11);
    wire.Clear();
    block.LoadAndBlockSend(name);
    if (!(StateOf(block) == plain)) std::abort();
    if (records.empty()) {
        if (!wire.Frames().empty()) std::abort();
        return 0;
    }
    const std::uint8_t lowest = *std::min_element(records.begin(), records.end());
    const std::uint8_t highest = *std::max_element(records.begin(), records.end());
    Frame one{kChip1, lowest};
    for (int s = lowest; s <= highest; ++s) {
        const TRegisterEntry* e = block.EntryAddress(static_cast<std::uint8_t>(s));
        one.insert(one.end(), e + 1, e + block.EntrySize(static_cast<std::uint8_t>(s)));
    }
    if (wire.Frames() != std::vector<Frame>{one}) std::abort();
    return 0;
}
