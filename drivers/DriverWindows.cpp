/*
 * Handles a device's windows and buttons as groups. The box is worked out once from the first
 * chip, so the host must already know the chip positions when buttons are created.
 */
#include "drivers/DriverWindows.h"

#include "platform/components/Forms.h"

void CloseDeviceWindows(std::initializer_list<TForm*> forms) {
    for (TForm* f : forms) HideDeviceWindow(f);
    for (TForm* f : forms) CloseDeviceWindow(f);
}

void CreateDeviceButtons(const TZVA7000& driver, std::span<const TDeviceButtonRow> rows) {
    TDriverHost& host = DriverHost();
    const int position = driver.DeviceIndex[0];
    const int box = DeviceGroupBoxIndex(position, host.Index7100(), host.Index7116());
    for (const TDeviceButtonRow& r : rows)
        host.CreateDeviceButton(r.kind, box, driver.DeviceIndex[r.chip], r.caption, r.top, r.visible, r.checked);
}
