#pragma once
// The device factory: one driver per first-family chip, one per second-family
// model, each followed at once by CreateButtons, CreateWindows and UnMute.
#include <cstdint>
#include <functional>

class TZVA7000;

namespace qvn::app {

// How the factory makes the first-family drivers; tests put fakes here.
struct DriverMakers {
    std::function<TZVA7000*(int position, std::uint8_t address, const char* label)> model1;
    std::function<TZVA7000*(int position, std::uint8_t address, const char* label, bool model4)> model2;
};
// Replaces the makers (an empty member restores the real driver); returns the old ones.
DriverMakers SetDriverMakers(DriverMakers makers);

}  // namespace qvn::app

void CreateDevices();
// True once the driver at `position` is fully up (buttons, windows, unmute).
// Reset and Refresh Files pass over the others: a failed preset load during a
// driver's own window creation refreshes the file lists before that driver,
// or the ones after it, exist.
bool DeviceReady(int position);
void CreateSecondFamilyDriver();
void CreateSixChannelDriver();
// Deletes every driver, page and register map of the table (Exit and the
// entry point's exception path); the table's entries become empty.
void DeleteDevices();
// Deletes the six-channel block pages, which live until the process ends
// (tests that start up several times clean up with this).
void DeleteBlockPages();
