#pragma once
// Runs the tool's start-up in a scratch working folder with the open dialog
// scripted, and cleans every global up again afterwards. The process ender
// records the exit codes instead of ending the test program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DeviceFactory.h"
#include "app/DeviceTable.h"
#include "app/Dialogs.h"
#include "app/Entry.h"
#include "app/Process.h"
#include "app/QV_MAIN.h"
#include "bus/DataLog.h"
#include "bus/I2CForm.h"
#include "bus/PortAccess.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "FakeDriver.h"

namespace qvn::test {

inline const char* const AllPassPreset =
    "0A 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n"
    "13 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n"
    "4 0.0\r\n";

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qvn::bus::ForbidPortAccess();
        // The bus master works on the simulated board and its fake clock, so
        // its calibration at creation is instant.
        board.Attach();
        qvn::testing::ResetSeams();
        ClearDeviceTable();
        PortSelection = 0;
        I2CBypass = 0;
        oldEnder_ = qvn::app::SetProcessEnder([this](int code) { endCodes.push_back(code); });
    }

    void TearDown() override {
        DeleteDevices();
        qvn::app::DestroyGlobalWindows();
        ClearDeviceTable();
        qvn::app::SetProcessEnder(oldEnder_);
        qvn::testing::ResetSeams();
        PortSelection = 0;
        I2CBypass = 0;
        board.Detach();
    }

    // Writes the configuration file (and the presets unless told otherwise),
    // scripts the open dialog to pick it and runs the start-up without the
    // message loop. Returns RunEntry's result (-1: the tool is up).
    int Start(const std::string& config, bool withPresets = true) {
        scratch.Write("QV_MAIN.dat", config);
        if (withPresets) scratch.Write("ALLPASS.EQ", AllPassPreset);
        qvn::testing::ChooseNextFile((scratch.Path() / "QV_MAIN.dat").string());
        return qvn::app::RunEntry(false);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : qvn::testing::ShownMessages()) texts.push_back(m.text);
        return texts;
    }

    ScratchDir scratch;
    SimBoard board;
    std::vector<int> endCodes;
    // Outlives the fake drivers, which the clean-up deletes.
    DriverEvents events;

private:
    qvn::app::ProcessEnder oldEnder_;
};

// Device lines of a configuration file.
inline std::string Chip(const char* tag, const char* address, const char* label = "") {
    return std::string("{{") + tag + "\r\n  " + address + " " + label + "\r\n";
}
inline const char* const Bypass = "{{D\r\nT\r\n";
inline const char* const NoBypass = "{{D\r\nF\r\n";

}  // namespace qvn::test
