// Filter files: any text loads into a register map with every kind and
// selector the windows use (and some they never do); nothing is sent.
// seeds: *.EQ710X *.LD710X *.DR710X
#include "fuzz/FuzzInput.h"
#include "regmap/ConfigData7100.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = qvn::fuzz::InputFile("IN.EQ710X", data, size);
    TConfigData7100Form map(0x68);
    for (int kind : {0, 4, 12, 7})
        for (int selector = 0; selector <= 7; ++selector) map.LoadFilterFileNamed(selector, kind, name);
    return 0;
}
