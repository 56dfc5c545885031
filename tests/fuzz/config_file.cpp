// The configuration data file: whatever it holds, the reader ends with a
// description of at most four devices of the known types whose labels and
// types stay terminated, the second-family lists naming exactly the
// positions of their type in file order, and a fatal case that fits what was
// read (no device without one; four before a fifth entry; the line of a bad
// address).
// seeds: *.dat
#include <cstring>
#include <string>

#include "app/ConfigFile.h"
#include "fuzz/FuzzInput.h"

namespace {

using qvn::app::ConfigDescription;

void CheckIndexList(const ConfigDescription& d, const int* list, const char* type) {
    int k = 0;
    for (int n = 0; n < d.DeviceCount; ++n)
        if (std::strcmp(d.DeviceType[n], type) == 0 && list[k++] != n) std::abort();
    for (; k < qvn::app::MaxDevices; ++k)
        if (list[k] != -1) std::abort();
}

std::size_t Lines(const std::uint8_t* data, std::size_t size) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ConfigDescription d;
    if (!qvn::app::ReadConfigurationFile(qvn::fuzz::InputFile("QV_MAIN.dat", data, size), d)) std::abort();
    if (d.DeviceCount < 0 || d.DeviceCount > qvn::app::MaxDevices) std::abort();
    for (int n = 0; n < d.DeviceCount; ++n) {
        if (!std::memchr(d.DeviceType[n], 0, sizeof d.DeviceType[n]) ||
            !std::memchr(d.DeviceLabel[n], 0, sizeof d.DeviceLabel[n]))
            std::abort();
        const std::string type = d.DeviceType[n];
        if (type != "ZVA7001" && type != "ZVA7002" && type != "ZVA7004" && type != "ZVA7100" && type != "ZVA7116")
            std::abort();
    }
    CheckIndexList(d, d.Index7100, "ZVA7100");
    CheckIndexList(d, d.Index7116, "ZVA7116");
    switch (d.fatal) {
    case ConfigDescription::None:
        if (d.DeviceCount == 0) std::abort();
        break;
    case ConfigDescription::NoDevices:
        if (d.DeviceCount != 0) std::abort();
        break;
    case ConfigDescription::TooManyDevices:
        if (d.DeviceCount != qvn::app::MaxDevices) std::abort();
        break;
    case ConfigDescription::BadAddress:
        // The address line follows its tag line; it may be the one after the last.
        if (d.fatalLine < 2 || std::size_t(d.fatalLine) > Lines(data, size) + 1) std::abort();
        break;
    }
    return 0;
}
