// The configuration data file: whatever it holds, the reader ends with a
// description of at most four devices whose labels and types stay terminated.
// seeds: *.dat
#include <cstring>

#include "app/ConfigFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qvn::app::ConfigDescription d;
    if (!qvn::app::ReadConfigurationFile(qvn::fuzz::InputFile("QV_MAIN.dat", data, size), d)) std::abort();
    if (d.DeviceCount < 0 || d.DeviceCount > qvn::app::MaxDevices) std::abort();
    for (int n = 0; n < d.DeviceCount; ++n)
        if (!std::memchr(d.DeviceType[n], 0, sizeof d.DeviceType[n]) ||
            !std::memchr(d.DeviceLabel[n], 0, sizeof d.DeviceLabel[n]))
            std::abort();
    return 0;
}
