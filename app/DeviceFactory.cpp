/*
 * Turns the configured device table into live drivers, with the register maps and pages that
 * second-family chips need. CreateDevices walks the table in file order for the first family, then
 * hands over to one function per second-family model, which gathers that model's chips from its
 * index list and builds a single driver for them. Each driver is stored in Device before
 * StartDriver brings it up, and only then is its ready flag set. DeleteDevices undoes this, except
 * for the six-channel block pages, which DeleteBlockPages frees.
 */
#include "app/DeviceFactory.h"

#include <array>
#include <cstring>
#include <string>

#include "app/DeviceTable.h"
#include "drivers/ZVA7000.h"
#include "drivers/ZVA7100.h"
#include "drivers/ZVA7116.h"
#include "family2/ZOP7116_48k_6ChBlock.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "regmap/ConfigData7100.h"

namespace qvn::app {

// The real drivers (DefaultDrivers.cpp).
TZVA7000* MakeModel1Driver(int position, std::uint8_t address, const char* label);
TZVA7000* MakeModel2Driver(int position, std::uint8_t address, const char* label, bool model4);

namespace {

// The makers live in a function-local static, so they are constructed on first use, even when that
// happens during static initialisation elsewhere.
DriverMakers& Makers() {
    static DriverMakers makers;
    return makers;
}

// An empty std::function tests false, so the real driver is made unless a maker has been set.
TZVA7000* MakeModel1(int position, std::uint8_t address, const char* label) {
    const auto& m = Makers().model1;
    return m ? m(position, address, label) : MakeModel1Driver(position, address, label);
}

TZVA7000* MakeModel2(int position, std::uint8_t address, const char* label, bool model4) {
    const auto& m = Makers().model2;
    return m ? m(position, address, label, model4) : MakeModel2Driver(position, address, label, model4);
}

// Set as the last step of StartDriver, so DeviceReady can tell a driver still creating its windows
// from a finished one.
bool ready[4];

// The driver must not be null and must already stand in Device. The flag goes up after all three
// calls, so code that runs inside them still sees this position as not ready.
void StartDriver(int position, TZVA7000* driver) {
    driver->CreateButtons();
    driver->CreateWindows();
    driver->UnMute();
    ready[position] = true;
}

}  // namespace

// The old makers are copied out before the new ones are moved in, so a caller can pass the
// returned value back to restore them.
DriverMakers SetDriverMakers(DriverMakers makers) {
    DriverMakers old = Makers();
    Makers() = std::move(makers);
    return old;
}

}  // namespace qvn::app

// The range test comes first and guards both array reads. The pointer is tested as well because
// ClearDeviceTable empties Device without touching the ready flags.
bool DeviceReady(int position) {
    return position >= 0 && position < 4 && qvn::app::ready[position] && Device[position] != nullptr;
}

// Second-family types match neither branch and leave the driver null, so the loop passes over
// them. With ZVA7001, ZVA7100, ZVA7100 in the table, the loop fills Device[0]; the index list {1,
// 2, -1, -1} then leads to one driver at Device[1], and Device[2] is not assigned.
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
            // A later match replaces an earlier one. As the second family is created after this
            // loop, a ZVA7100 chip at 0x68 takes MainDevice over from a driver found here.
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

// The chips of a second-family model in file order: their positions and
// addresses.
struct TModelChips {
    int count = 0;
    std::array<int, 4> position{};
    std::array<std::uint8_t, 4> address{};
};

// Packs the usable entries to the front and keeps their order; negative entries and those not
// below DeviceCount are skipped. {1, 3, -1, -1} with four devices gives count 2 and positions {1,
// 3}; with three devices, only position 1 remains.
TModelChips ChipsOf(const int* index) {
    TModelChips chips;
    for (int k = 0; k < 4; ++k) {
        const int p = index[k];
        if (p < 0 || p >= DeviceCount) continue;
        chips.position[chips.count] = p;
        chips.address[chips.count] = DeviceAddress[p];
        ++chips.count;
    }
    return chips;
}

// Register maps of a model's chips, from the last chip down to the first.
void CreateRegisterMaps(const TModelChips& chips, TConfigData7100Form** maps) {
    for (int k = chips.count - 1; k >= 0; --k) {
        const int p = chips.position[k];
        // Maps are stored by configuration position, not by rank within the model. Deleting first
        // frees a map left from an earlier creation, and on an empty slot it does nothing.
        delete maps[p];
        maps[p] = new TConfigData7100Form(chips.address[k]);
    }
}

// The constructor form for the model's chip count.
template <class Driver>
Driver* NewModelDriver(const TModelChips& c, const char* label) {
    const auto& p = c.position;
    const auto& a = c.address;
    // Each chip count has its own constructor, taking all positions before all addresses. Zero
    // chips give null, which the callers rule out by returning early.
    switch (c.count) {
    case 4: return new Driver(p[0], p[1], p[2], p[3], a[0], a[1], a[2], a[3], label, 1);
    case 3: return new Driver(p[0], p[1], p[2], a[0], a[1], a[2], label, 1);
    case 2: return new Driver(p[0], p[1], a[0], a[1], label, 1);
    case 1: return new Driver(p[0], a[0], label, 1);
    default: return nullptr;
    }
}

const char* const kChipOrder[4] = {"1st", "2nd", "3rd", "4th"};

}  // namespace

// The maps exist before the driver is constructed, and the pages before StartDriver runs, so the
// driver's windows are created with both in the table. The driver takes its label and its place in
// Device from the first chip; the other chips' positions get maps and pages but no driver.
void CreateSecondFamilyDriver() {
    using namespace qvn::app;
    const TModelChips chips = ChipsOf(Index7100);
    if (chips.count == 0) return;
    CreateRegisterMaps(chips, ConfigDataForms);
    const int first = chips.position[0];
    TZVA7100* driver = NewModelDriver<TZVA7100>(chips, DeviceLabel[first]);
    Device[first] = driver;
    // One driver serves all these chips, so it becomes MainDevice whichever of them sits at 0x68.
    for (int k = 0; k < chips.count; ++k)
        if (chips.address[k] == 0x68) MainDevice = driver;
    // Two block-diagram pages per chip, each with its own gain editor.
    for (int k = chips.count - 1; k >= 0; --k) {
        // Here p selects the table slot and k the chip's rank in the model, which drives caption
        // and offset. For chips at positions 1 and 3, the second chip has k = 1 and its pages go
        // into slot 3.
        const int p = chips.position[k];
        delete ZOPPage1[p];
        delete ZOPPage2[p];
        ZOPPage1[p] = new TZOPFormPage1(chips.address[k], p, ZOPPageCaption(k, 1), ZOPPageOffset(k), nullptr);
        ZOPPage2[p] = new TZOPFormPage2(chips.address[k], p, ZOPPageCaption(k, 2), ZOPPageOffset(k), nullptr);
        ZOPPage1[p]->CreateGainForm();
        ZOPPage2[p]->CreateGainForm();
    }
    StartDriver(first, driver);
}

// Follows the same steps as CreateSecondFamilyDriver, but with its own map array, a fixed label
// and one block page per chip. MainDevice is left as it was.
void CreateSixChannelDriver() {
    using namespace qvn::app;
    const TModelChips chips = ChipsOf(Index7116);
    if (chips.count == 0) return;
    CreateRegisterMaps(chips, SixChannelConfigDataForms);
    const int first = chips.position[0];
    TZVA7116* driver = NewModelDriver<TZVA7116>(chips, "ZVA7116 Control");
    Device[first] = driver;
    for (int k = chips.count - 1; k >= 0; --k) {
        const int p = chips.position[k];
        // Block pages outlive DeleteDevices, so a page from an earlier creation may still stand
        // here and is freed before its slot is reused.
        delete BlockForm7116[p];
        BlockForm7116[p] = new TZOP7116_48k_6ChBlockForm(chips.address[k], p, std::string(kChipOrder[k]) + " 7116",
                                                         ZOPPageOffset(k), nullptr);
        BlockForm7116[p]->AfterCreate();
    }
    StartDriver(first, driver);
}

// Covers all four slots whatever DeviceCount says. A multi-chip driver stands in one slot only and
// so is deleted once, and because each slot is emptied, a second call finds nothing to delete.
void DeleteDevices() {
    for (int i = 0; i < 4; ++i) {
        // Cleared before the delete, so DeviceReady already answers false while the destructor
        // runs.
        qvn::app::ready[i] = false;
        delete Device[i];
        Device[i] = nullptr;
        // The pages (with their gain editors) before the maps they show; the
        // six-channel block pages stay until the process ends.
        delete ZOPPage1[i];
        ZOPPage1[i] = nullptr;
        delete ZOPPage2[i];
        ZOPPage2[i] = nullptr;
        delete ConfigDataForms[i];
        ConfigDataForms[i] = nullptr;
        delete SixChannelConfigDataForms[i];
        SixChannelConfigDataForms[i] = nullptr;
    }
    // These two only point at drivers owned through Device, so they are cleared and not deleted.
    MainDevice = SubDevice = nullptr;
}

void DeleteBlockPages() {
    // The loop variable is a reference to the pointer, so setting it to null empties the table
    // slot itself.
    for (TZOP7116_48k_6ChBlockForm*& page : BlockForm7116) {
        delete page;
        page = nullptr;
    }
}
