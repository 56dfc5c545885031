/*
 * Lets start-up, Reset and Exit run with drivers whose overrides log a line, hand back a simple
 * value or do nothing. ScopedFakeDrivers swaps the application's makers for its own, which build a
 * FakeDriver for each request, keep its pointer and pass it to onMade, so a test can set hooks
 * before the application uses the driver. A line starts with the driver's kind and position, as in
 * "M2@0 Mute", so one list shows the order across several drivers. Drivers and makers hold a
 * reference to that list, which must outlive both.
 */
#pragma once
// A first-family driver stand-in for the start-up, Reset and Exit tests: it
// records every protocol call into a shared event list and puts one "Volume"
// button into its group box through the driver host, as a real driver does.
#include <functional>
#include <string>
#include <vector>

#include "app/DeviceFactory.h"
#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"

namespace qvn::test {

struct DriverEvents {
    std::vector<std::string> list;
    void Add(const std::string& e) { list.push_back(e); }
};

class FakeDriver : public TZVA7000 {
public:
    FakeDriver(DriverEvents& events, const char* kind, int position, std::uint8_t address, const char* label)
        : events_(events), kind_(kind) {
        // Set before Add("new"), because Name() reads the position for the logged line.
        DeviceIndex[0] = position;
        Address[0] = address;
        SetLabel(label);
        Add("new");
    }
    // Runs while the members still exist, so an onDelete hook may use Name(), Add() and the
    // address.
    ~FakeDriver() override {
        Add("delete");
        if (onDelete) onDelete(*this);
    }

    std::string Name() const { return kind_ + "@" + std::to_string(DeviceIndex[0]); }

    // Hooks the tests set.
    std::function<void(FakeDriver&)> onCreateWindows;
    std::function<void(FakeDriver&)> onCloseWindows;
    std::function<void(FakeDriver&)> onResetDevice;
    std::function<void(FakeDriver&)> onDelete;
    bool throwOnShowVolume = false;

    void CloseWindows() override {
        Add("CloseWindows");
        if (onCloseWindows) onCloseWindows(*this);
    }
    void CreateButtons() override {
        Add("CreateButtons");
        TDriverHost& host = DriverHost();
        const int box = DeviceGroupBoxIndex(DeviceIndex[0], host.Index7100(), host.Index7116());
        host.CreateDeviceButton(TDeviceButtonKind::Volume, box, DeviceIndex[0], "Volume", 16);
    }
    void CreateWindows() override {
        Add("CreateWindows");
        if (onCreateWindows) onCreateWindows(*this);
    }
    int GetBank() override { return CurrentBank; }
    std::uint8_t GetAddress() override { return Address[0]; }
    int LoadEqFile(int, const std::string&) override { return 1; }
    void Mute() override { Add("Mute"); }
    int ParseHexText(const char*, std::uint8_t*) override { return 0; }
    int ReadHexLine(TEqFile&, std::uint8_t, std::uint8_t*) override { return 0; }
    void RefreshFileLists() override { Add("RefreshFileLists"); }
    void ResetDevice() override {
        Add("ResetDevice");
        if (onResetDevice) onResetDevice(*this);
    }
    void ResetToNormalAfterFastLoad() override {}
    void DownloadBank() override {}
    // Keeps the bank and returns it, so a later GetBank() gives the same number.
    int SetBank(int bank) override { return CurrentBank = bank; }
    void SetToAllpassMode() override {}
    void SetToFastLoadMode() override {}
    void SetNormalMode() override {}
    void ShowDemo() override {}
    void ShowDebug() override {}
    void ShowDetail(int) override {}
    void ShowDRC() override {}
    void ShowEQSelect() override {}
    void ShowFormat() override {}
    void ShowGraphicEQ() override {}
    void ShowMixer() override {}
    void ShowTone() override {}
    void ShowVolume() override {
        Add("ShowVolume");
        // The call is logged before the throw, so a test sees the attempt followed by what the
        // caller does about it.
        if (throwOnShowVolume) throw std::runtime_error("out of handles");
    }
    void UnMute() override { Add("UnMute"); }
    void UpdateAfterGraphicEQSelected() override {}
    void WriteFormDataBinary(std::ostream&, std::ostream&) override {}
    void WriteFormDataHex(std::ostream&) override {}

    void Add(const std::string& what) { events_.Add(Name() + " " + what); }

private:
    DriverEvents& events_;
    std::string kind_;
};

// Installs fake makers for the test's lifetime; the drivers made are kept.
class ScopedFakeDrivers {
public:
    // The makers capture this object's address, so it has to stay alive while they are installed.
    // The former makers are kept for the destructor to put back.
    explicit ScopedFakeDrivers(DriverEvents& events) {
        old_ = qvn::app::SetDriverMakers(
            {[this, &events](int p, std::uint8_t a, const char* l) { return Keep(new FakeDriver(events, "M1", p, a, l)); },
             [this, &events](int p, std::uint8_t a, const char* l, bool m4) {
                 return Keep(new FakeDriver(events, m4 ? "M4" : "M2", p, a, l));
             }});
    }
    ~ScopedFakeDrivers() { qvn::app::SetDriverMakers(old_); }
    // Pointers only: the list does not own the drivers, and an entry dangles once its driver is
    // deleted.
    std::vector<FakeDriver*> made;
    std::function<void(FakeDriver&)> onMade;

private:
    // Stores the driver before calling onMade, so the hook already finds it in the list.
    FakeDriver* Keep(FakeDriver* d) {
        made.push_back(d);
        if (onMade) onMade(*d);
        return d;
    }
    qvn::app::DriverMakers old_;
};

}  // namespace qvn::test
