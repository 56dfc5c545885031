// The EEPROM image text read back for programming: any content gives at
// most the image's bytes, in address order.
// Seeds: tests/fuzz/seeds/eeprom_text/ (no sample file holds an image).
#include "drivers/EPROMUnit.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = qvn::fuzz::InputFile("temp.txt", data, size);
    for (int maxBytes : {512, 2048}) {
        int next = 0;
        const bool opened = ReadEepromImageText(name, maxBytes, [&](int k, std::uint8_t) {
            if (k != next++ || k >= maxBytes) std::abort();
        });
        if (!opened) std::abort();
    }
    return 0;
}
