/*
 * Fills the driver's button rows and opens the block window for chip positions 0 to 3; other
 * positions do nothing.
 */
#include "drivers/ZVA7116.h"

#include "app/DeviceTable.h"
#include "drivers/DriverWindows.h"
#include "family2/ZOP7116_48k_6ChBlock.h"

void TZVA7116::CreateButtons() {
    std::vector<TDeviceButtonRow> rows;
    AddDetailAndDebugButtons(rows);
    CreateDeviceButtons(*this, rows);
}

void TZVA7116::ShowDetail(int position) {
    if (position < 0 || position >= 4) return;
    ShowDeviceWindow(BlockForm7116[position]);
}
