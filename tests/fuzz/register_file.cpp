// Register files: any text loads into the map of chip 1 of two and changes
// only data bytes of entries that files load and that an X record of the text
// could name, with the mute flags following 0xF0; chip 2's map stays byte for
// byte as it was. The map saved and read back into a third map gives the same
// saved entries, leaves that map's other entries alone and saves to the same
// bytes (224 records, 9,170 bytes with CR LF). The subaddress range of the
// file holds every entry the load changed. No transfer is made.
// seeds: *.cfg
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRegisterMaps.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"

namespace {

std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qvn::fuzz;
    const std::string text = Text(data, size);
    const std::string name = InputFile("IN.cfg", data, size);

    TConfigData7100Form chip1(0x68), chip2(0x6A);
    Prefill(chip1, 0x11);
    Prefill(chip2, 0x22);
    const MapState before = StateOf(chip1);
    const MapState other = StateOf(chip2);
    chip1.LoadRegisterFile(name);
    CheckLoad(before, chip1, text);
    if (!(StateOf(chip2) == other)) std::abort();

    TRegisterFileReader in;
    if (!in.Open(name)) std::abort();
    std::uint8_t lowest = 0, highest = 0;
    chip1.FindSubaddressRange(in, lowest, highest);
    for (int p : ChangedPositions(before, StateOf(chip1))) {
        const std::uint8_t s = chip1.EntryAt(p)[0];
        if (s < lowest || s > highest) std::abort();
    }

    // Saved and read back.
    const std::string saved = ScratchFolder() + "/SAVED.cfg";
    chip1.SaveRegisterFile(saved);
    const std::string bytes = FileBytes(saved);
    if (bytes.size() != 9170 || bytes.compare(0, 6, "Xf9 \r\n") != 0) std::abort();
    TConfigData7100Form copy(0x6A);
    Prefill(copy, 0x33);
    const MapState fresh = StateOf(copy);
    copy.LoadRegisterFile(saved);
    for (int p = 0; p < qvn::regmap::kRegisterCount; ++p)
        if (TConfigData7100Form::InfoAt(p).IsSaved() && EntryBytes(copy, p) != EntryBytes(chip1, p)) std::abort();
    for (int p : ChangedPositions(fresh, StateOf(copy)))
        if (!TConfigData7100Form::InfoAt(p).IsSaved()) std::abort();
    if (!MuteFlagsFollowEntryF0(copy)) std::abort();
    const std::string again = ScratchFolder() + "/AGAIN.cfg";
    copy.SaveRegisterFile(again);
    if (FileBytes(again) != bytes) std::abort();
    return 0;
}
