#include "app/DeviceFactory.h"

#include <cstring>

#include "app/DeviceTable.h"
#include "drivers/ZVA7000.h"
#include "regmap/ConfigData7100.h"

namespace qvn::app {

// The real drivers (DefaultDrivers.cpp).
TZVA7000* MakeModel1Driver(int position, std::uint8_t address, const char* label);
TZVA7000* MakeModel2Driver(int position, std::uint8_t address, const char* label, bool model4);

namespace {

DriverMakers& Makers() {
    static DriverMakers makers;
    return makers;
}

TZVA7000* MakeModel1(int position, std::uint8_t address, const char* label) {
    const auto& m = Makers().model1;
    return m ? m(position, address, label) : MakeModel1Driver(position, address, label);
}

TZVA7000* MakeModel2(int position, std::uint8_t address, const char* label, bool model4) {
    const auto& m = Makers().model2;
    return m ? m(position, address, label, model4) : MakeModel2Driver(position, address, label, model4);
}

bool ready[4];

void StartDriver(int position, TZVA7000* driver) {
    driver->CreateButtons();
    driver->CreateWindows();
    driver->UnMute();
    ready[position] = true;
}

}  // namespace

DriverMakers SetDriverMakers(DriverMakers makers) {
    DriverMakers old = Makers();
    Makers() = std::move(makers);
    return old;
}

}  // namespace qvn::app

bool DeviceReady(int position) {
    return position >= 0 && position < 4 && qvn::app::ready[position] && Device[position] != nullptr;
}

void CreateDevices() {
    using namespace qvn::app;
    for (int i = 0; i < DeviceCount; ++i) {
        TZVA7000* driver = nullptr;
        if (std::strcmp(DeviceType[i], "ZVA7001") == 0) {
            driver = MakeModel1(i, DeviceAddress[i], DeviceLabel[i]);
            Device[i] = driver;
            if (driver) SubDevice = driver;
        } else if (std::strcmp(DeviceType[i], "ZVA7002") == 0 || std::strcmp(DeviceType[i], "ZVA7004") == 0) {
            const bool model4 = std::strcmp(DeviceType[i], "ZVA7004") == 0;
            driver = MakeModel2(i, DeviceAddress[i], DeviceLabel[i], model4);
            Device[i] = driver;
            if (driver && DeviceAddress[i] == 0x68) MainDevice = driver;
        }
        // Each driver is up (buttons, windows, unmuted) before the next one
        // is made: a driver at position 0 pulses the board's reset line.
        if (driver) StartDriver(i, driver);
    }
    CreateSecondFamilyDriver();
    CreateSixChannelDriver();
}

namespace {

// Register maps of a model's chips, from the last chip down to the first.
void CreateRegisterMaps(const int* index, TConfigData7100Form** maps) {
    for (int k = 3; k >= 0; --k) {
        const int position = index[k];
        if (position < 0 || position >= DeviceCount) continue;
        delete maps[position];
        maps[position] = new TConfigData7100Form(DeviceAddress[position]);
    }
}

}  // namespace

// The second-family chips get their register maps; their drivers (one per
// model, at the first chip's position) with their buttons, windows and
// block-diagram pages are made here once those classes exist. Until then the
// models' positions in Device stay empty, and Reset, Refresh Files and Exit
// pass over them.
void CreateSecondFamilyDriver() { CreateRegisterMaps(Index7100, ConfigDataForms); }

void CreateSixChannelDriver() { CreateRegisterMaps(Index7116, SixChannelConfigDataForms); }

void DeleteDevices() {
    for (int i = 0; i < 4; ++i) {
        qvn::app::ready[i] = false;
        delete Device[i];
        Device[i] = nullptr;
        // The block-diagram pages are deleted here as well once they exist.
        delete ConfigDataForms[i];
        ConfigDataForms[i] = nullptr;
        delete SixChannelConfigDataForms[i];
        SixChannelConfigDataForms[i] = nullptr;
    }
    MainDevice = SubDevice = nullptr;
}
