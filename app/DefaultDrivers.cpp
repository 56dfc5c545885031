// The real first-family drivers behind the factory's makers.
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"

namespace qvn::app {

TZVA7000* MakeModel1Driver(int position, std::uint8_t address, const char* label) {
    return new TZVA7001(position, address, label);
}

TZVA7000* MakeModel2Driver(int position, std::uint8_t address, const char* label, bool model4) {
    return new TZVA7002(position, address, label, model4 ? 1 : 0);
}

}  // namespace qvn::app
