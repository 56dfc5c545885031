#pragma once
// What the first-family drivers and their windows need of the main window,
// behind a narrow interface: the main window implements it and installs
// itself; tests install a recording host. Without a host every call does
// nothing (and the equaliser file list is empty).
#include <array>
#include <string>
#include <vector>

// Colours of the status line as its writers choose them.
enum class TStatusColour { Unchanged, Blue, Navy, Red, Purple, Yellow };

// The per-device buttons of the main window, one kind per button array.
enum class TDeviceButtonKind {
    Volume, Tone, Mixer, EQSelect, GraphicEQ, DRC, Format, Loudness, AnalogCtrlReg,
    DemoGUI, DebugMode, DetailGUI, Mode2_1, Mode5_1,
};

class TDriverHost {
public:
    virtual ~TDriverHost() = default;

    // Status line: text and, unless Unchanged, background and font colour.
    virtual void SetStatus(const std::string& text, TStatusColour background,
                           TStatusColour font) = 0;
    // Status line colours alone (the text stays).
    virtual void SetStatusColours(TStatusColour background, TStatusColour font) = 0;

    // Positions of the first to fourth chip of each second-family model, -1
    // for none (the device table's Index7100 and Index7116).
    virtual std::array<int, 4> Index7100() const = 0;
    virtual std::array<int, 4> Index7116() const = 0;

    // A per-device button: owned by and placed in element `box` of the main
    // window's device group boxes, at Left 8, the given Top, Width 75,
    // enabled; stored at `position` in the button array of its kind and
    // bound to the main window's handler of that kind. `checked` applies to
    // the mode radio buttons only, and is set before the handler is bound,
    // so that making a checked button runs nothing.
    virtual void CreateDeviceButton(TDeviceButtonKind kind, int box, int position,
                                    const std::string& caption, int top, bool visible = true,
                                    bool checked = false) = 0;

    // The main window's warning after an exception in a device's windows.
    virtual void ShowLowResourcesWarning() = 0;
    // The main window's "Refresh Files": rebuilds the equaliser file list,
    // then refreshes every driver's file lists. Must skip positions whose
    // driver is still being created (Device entry not yet set).
    virtual void RefreshFiles() = 0;
    // The equaliser file list (upper case, "ALLPASS.EQ" first).
    virtual std::vector<std::string> EQFileNames() const = 0;
    // Width of the screen in pixels.
    virtual int ScreenWidth() const = 0;
};

// The installed host, never null: a host that does nothing until the main
// window (or a test) installs its own. Returns the previous one.
TDriverHost& DriverHost();
TDriverHost* SetDriverHost(TDriverHost* host);

// Element of the main window's device group boxes that holds the buttons of
// the driver whose first chip is at `position`: position minus the number of
// positions below it that hold the second to fourth chip of a second-family
// model (those positions get no box of their own).
int DeviceGroupBoxIndex(int position, const std::array<int, 4>& index7100,
                        const std::array<int, 4>& index7116);
