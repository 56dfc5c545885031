// Register files: any text loads into a chip's register map (no transfer
// is made) and scans for its subaddress range; the reader never rejects a
// file and never reads or writes past an entry.
// seeds: *.cfg
#include "fuzz/FuzzInput.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = qvn::fuzz::InputFile("IN.cfg", data, size);
    TConfigData7100Form map(0x68);
    map.LoadRegisterFile(name);
    TRegisterFileReader in;
    if (!in.Open(name)) std::abort();
    std::uint8_t lowest = 0, highest = 0;
    map.FindSubaddressRange(in, lowest, highest);
    return 0;
}
