// Filter files: any text, loaded into the map of chip 1 of two with every
// kind and selector the windows use (and some they never do), changes only
// data bytes of entries that an X record of the text could name or that the
// kind and selector reach (the channel's or group's biquads, DRC curves and
// loudness biquad), with the mute flags following 0xF0; chip 2's map stays
// byte for byte as it was. Nothing is sent.
// seeds: *.EQ710X *.LD710X *.DR710X
#include <bitset>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRegisterMaps.h"
#include "regmap/ConfigData7100.h"

namespace {

// The entries the group records (T, K, O, L, Q) of a kind and selector load.
std::bitset<256> Reachable(int kind, int selector) {
    std::bitset<256> r;
    auto run = [&r](int first, int count) {
        for (int p = first; p < first + count; ++p) r.set(p);
    };
    if (selector >= 1 && selector <= 3) {
        const bool third = selector == 3;
        run(third ? 0xB7 : 0xB2, 3);  // T, K, O
        r.set(selector == 1 ? 0xA6 : selector == 2 ? 0xAB : 0xB0);  // L
    }
    if (kind == 12 && selector >= 1 && selector <= 3) run(0x4F + 12 * (selector - 1), 12);
    static constexpr int kGroups[6] = {0x34, 0x3C, 0x44, 0x40, 0x38, 0x48};
    if (kind == 4 && selector >= 1 && selector <= 6) run(kGroups[selector - 1], 4);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qvn::fuzz;
    const std::string text = Text(data, size);
    const std::string name = InputFile("IN.EQ710X", data, size);
    TConfigData7100Form chip2(0x6A);
    Prefill(chip2, 0x22);
    const MapState other = StateOf(chip2);
    for (int kind : {0, 4, 12, 7})
        for (int selector = 0; selector <= 7; ++selector) {
            TConfigData7100Form chip1(0x68);
            Prefill(chip1, static_cast<std::uint8_t>(kind * 8 + selector));
            const MapState before = StateOf(chip1);
            chip1.LoadFilterFileNamed(selector, kind, name);
            CheckLoad(before, chip1, text, Reachable(kind, selector));
        }
    if (!(StateOf(chip2) == other)) std::abort();
    return 0;
}
