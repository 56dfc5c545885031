#pragma once
// How a first-family driver places, shows and closes its control windows.
// Every window of a device takes the device label as caption and is moved
// 20 pixels right and down per configuration position of the device's chip.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"

class TForm;

constexpr int kWindowCascadeStep = 20;

template <class F>
void PlaceDeviceWindow(F* form, const TZVA7000& driver) {
    form->SetCaption(driver.LabelText());
    const int offset = kWindowCascadeStep * driver.DeviceIndex[0];
    form->SetLeft(form->Left() + offset);
    form->SetTop(form->Top() + offset);
}

// A visible window is brought to the front, a hidden one shown.
template <class F>
void ShowDeviceWindow(F* form) {
    if (!form) return;
    if (form->Visible())
        form->BringToFront();
    else
        form->Show();
}

// As ShowDeviceWindow; a hidden window is first moved to Top 215 on a screen
// exactly 800 pixels wide, so that it fits below the main window.
template <class F>
void ShowDeviceWindowFitted(F* form) {
    if (!form) return;
    if (form->Visible()) {
        form->BringToFront();
        return;
    }
    if (DriverHost().ScreenWidth() == 800) form->SetTop(215);
    form->Show();
}

template <class F>
void HideDeviceWindow(F* form) {
    if (form) form->Hide();
}

template <class F>
void CloseDeviceWindow(F* form) {
    if (form) form->Close();
}

// Hides every window of the list first, then closes each, in the list's
// order; absent ones are passed over.
void CloseDeviceWindows(std::initializer_list<TForm*> forms);

// Deletes the windows in order. Each pointer is cleared as its window goes,
// so nothing that a window does while it is destroyed can reach one that is
// already gone.
template <class... F>
void DeleteDeviceWindows(F*&... forms) {
    (delete std::exchange(forms, nullptr), ...);
}

// One button of a device's column on the main window.
struct TDeviceButtonRow {
    TDeviceButtonKind kind;
    const char* caption;
    int top;
    // Which of the driver's chips (0..3) the button belongs to: it is stored
    // at that chip's position, in the group box of the first chip.
    int chip = 0;
    bool visible = true;
    bool checked = false;  // mode radio buttons
};
// The driver's buttons in its chip's group box.
void CreateDeviceButtons(const TZVA7000& driver, std::span<const TDeviceButtonRow> rows);

// Sets a driver's Busy flag for the nested steps of a reset. Busy must not
// stay set when a step throws, or the chip would never be unmuted again.
struct TBusyScope {
    std::uint8_t& busy;
    explicit TBusyScope(std::uint8_t& flag) : busy(flag) { busy = 1; }
    ~TBusyScope() { busy = 0; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;
};
