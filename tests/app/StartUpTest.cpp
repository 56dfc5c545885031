// Start-up: the open dialog, the fatal cases and their exit code, the group
// boxes and window widths, the device factory's order with fake drivers.
#include "AppFixture.h"
#include "drivers/HexConverts.h"
#include "drivers/ZVA7100.h"
#include "regmap/ConfigData7100.h"

namespace qvn::test {
namespace {

using qvn::testing::ShownFileDialogs;

// Adds nothing to AppFixture. It gives the tests their suite name and serves as the base of
// FatalStartUp and Layout, which add a parameter each.
class StartUp : public AppFixture {};

TEST_F(StartUp, OpenDialogAsksForTheConfigurationFileInTheStartFolder) {
    // Has to exist before Start, since the drivers are made during that call. The fakes report
    // into the fixture's event list, which the factory tests below compare.
    ScopedFakeDrivers fakes(events);
    // In these tests -1 is the result of a start that went through and 1 that of a fatal one.
    // ASSERT stops the test here, because the lines below dereference QV_MAIN, which is null after
    // a fatal start.
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub") + Bypass), -1);
    ASSERT_EQ(ShownFileDialogs().size(), 1u);
    const auto& d = ShownFileDialogs()[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ(d.fileName, "QV_MAIN.dat");
    EXPECT_EQ(d.filter, "Configuration Files (*.dat)|*.dat");
    // Compared as paths rather than strings, so that a doubled separator makes no difference.
    EXPECT_EQ(std::filesystem::path(d.initialDir), std::filesystem::path(qvn::sys::StartFolder()));
    EXPECT_FALSE(QV_MAIN->Visible());  // shown for the dialog, hidden again
    // "Ready" on blue once the configuration is read; the bus master's
    // calibration then reports on the status line.
    EXPECT_EQ(QV_MAIN->StatusLabel->Caption().rfind("Cnt=", 0), 0u) << QV_MAIN->StatusLabel->Caption();
    EXPECT_EQ(QV_MAIN->StatusLabel->Color(), clBlue);
    EXPECT_EQ(QV_MAIN->StatusLabel->Font()->Color(), clYellow);
    EXPECT_EQ(QV_MAIN->PortShadow, 0x20);
    EXPECT_EQ(EQFileList, (std::vector<std::string>{"ALLPASS.EQ"}));
    EXPECT_TRUE(I2CBypass);
    EXPECT_TRUE(QV_MAIN->I2CbypassCheckBox->Checked());
    EXPECT_NE(I2CForm, nullptr);
}

TEST_F(StartUp, BusMasterTakesThePortThatTheFileChose) {
    ScopedFakeDrivers fakes(events);
    // The file names the port twice, and the later line wins: 3 would select 0x3BC, 2 selects
    // 0x278. The digits are indented, so leading blanks must be skipped too. The word "true" turns
    // bypass on through its first letter.
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub") + "{{M\r\n   3\r\n{{M\r\n   2\r\n{{D\r\ntrue\r\n"), -1);
    EXPECT_EQ(PortSelection, 2);
    EXPECT_EQ(I2CForm->DataPort, 0x278);
    EXPECT_EQ(I2CForm->StatusPort, 0x279);
    EXPECT_EQ(I2CForm->ControlPort, 0x27A);
    EXPECT_TRUE(I2CBypass);
    EXPECT_TRUE(QV_MAIN->I2CbypassCheckBox->Checked());
}

TEST_F(StartUp, BypassOffClearsTheBox) {
    ScopedFakeDrivers fakes(events);
    // The first {{D section turns bypass on and the second, with a blank value, turns it off
    // again. The last section therefore decides, and an empty value counts as off rather than as
    // "keep the earlier one".
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub") + "{{D\r\nT\r\n{{D\r\n\r\n"), -1);
    EXPECT_FALSE(I2CBypass);
    EXPECT_FALSE(QV_MAIN->I2CbypassCheckBox->Checked());
    EXPECT_EQ(PortSelection, 0);  // no port line: the bus master's port 1
    EXPECT_EQ(I2CForm->DataPort, 0x378);
}

TEST_F(StartUp, ChosenFilesFolderBecomesTheWorkingFolder) {
    std::filesystem::create_directory(scratch.Path() / "board");
    scratch.Write("board/Lab.DAT", Chip("ZVA7002", "68", "Main") + Bypass);
    // The preset names are in lower case here but are expected in capitals in EQFileList, so the
    // test also covers that conversion.
    scratch.Write("board/allpass.eq", AllPassPreset);
    scratch.Write("board/rock.eq", AllPassPreset);
    scratch.Write("ALLPASS.EQ", AllPassPreset);  // the start folder's presets are not the run's
    qvn::testing::ChooseNextFile((scratch.Path() / "board" / "Lab.DAT").string());
    ASSERT_EQ(qvn::app::RunEntry(false), -1);
    // The canonical form is needed because current_path() reports a folder with symbolic links
    // resolved, while the scratch path may lead through one. This local name hides the fixture's
    // simulated board for the rest of the test.
    const auto board = std::filesystem::canonical(scratch.Path() / "board");
    EXPECT_EQ(std::filesystem::path(ProgramDirectory), board);
    EXPECT_EQ(std::filesystem::current_path(), board);
    // ROCK.EQ exists only in the chosen folder. Had the start folder been searched, the list would
    // hold ALLPASS.EQ alone.
    EXPECT_EQ(EQFileList, (std::vector<std::string>{"ALLPASS.EQ", "ROCK.EQ"}));
}

// One fatal start: what the run is given and the single message it must show.
struct FatalCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::string config;  // empty: the dialog is cancelled
    // Passed on to Start; false leaves the run without preset files. It has no effect when the
    // dialog is cancelled, as Start is not called then.
    bool presets;
    std::string message;  // "@" stands for the chosen file's full name
};

class FatalStartUp : public StartUp, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalStartUp, ShowsItsMessageAndEndsWithCodeOne) {
    const FatalCase& c = GetParam();
    int code;
    if (c.config.empty()) {
        qvn::testing::CancelNextFileDialog();
        code = qvn::app::RunEntry(false);
    } else {
        code = Start(c.config, c.presets);
    }
    EXPECT_EQ(code, 1);
    std::string expected = c.message;
    // Only the first "@" is replaced, and a message without one is compared as it stands. The full
    // name is known only at run time, because the scratch folder belongs to the running test.
    if (auto at = expected.find('@'); at != std::string::npos)
        expected.replace(at, 1, (scratch.Path() / "QV_MAIN.dat").string());
    // Comparing with a one-element list also proves that no second message follows the first.
    EXPECT_EQ(Messages(), std::vector<std::string>{expected});
    EXPECT_EQ(qvn::testing::ShownMessages()[0].caption, "QVN");
    // Nothing of the run exists yet: no bus master, no driver, no window left.
    EXPECT_EQ(I2CForm, nullptr);
    EXPECT_EQ(QV_MAIN, nullptr);
    EXPECT_EQ(Device[0], nullptr);
    // A normal exit records its code here, as the click on ExitButton further down shows. A fatal
    // start hands its code back as the return value only.
    EXPECT_TRUE(endCodes.empty());
    EXPECT_TRUE(board.Transfers().empty());
    EXPECT_TRUE(board.DataWrites().empty());
}

// One chip more than the four positions allow. The addresses all differ, so the count is the only
// thing to object to.
const std::string FiveChips = Chip("ZVA7001", "30", "A") + Chip("ZVA7001", "32", "B") +
                              Chip("ZVA7001", "34", "C") + Chip("ZVA7001", "36", "D") +
                              Chip("ZVA7002", "68", "E") + Bypass;

// The cancelled case ends right after the colon, because no file name was chosen. In NonHexAddress
// the first chip is valid and the second is not, so the line number in the message must point past
// the first chip.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatalStartUp,
    ::testing::Values(FatalCase{"Cancelled", "", true, "Missing Configuration Data File: "},
                      FatalCase{"NoDevice", std::string("; nothing\r\n") + Bypass, true,
                                "No Devices Selected in Configuration Data File: @"},
                      FatalCase{"FiveDevices", FiveChips, true, "More than FOUR (4) Parts Configured."},
                      FatalCase{"NonHexAddress", Chip("ZVA7001", "36", "L") + Chip("ZVA7002", "zz", "M") + NoBypass,
                                true,
                                "Invalid I2C Address in Configuration Data File: @\nLine 4: \"zz\" is not two "
                                "hexadecimal digits"},
                      FatalCase{"NoPresets", Chip("ZVA7001", "36", "L") + Bypass, false, "No EQ Files Exist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, MissingAllPassPresetIsFatal) {
    // With one preset present the list is not empty, so the run gets past "No EQ Files Exist" and
    // stops at the check for ALLPASS.EQ itself.
    scratch.Write("ROCK.EQ", AllPassPreset);
    EXPECT_EQ(Start(Chip("ZVA7001", "36", "L") + Bypass, false), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Missing All Pass Data File: ALLPASS.EQ"});
}

TEST_F(StartUp, MissingChosenFileIsFatal) {
    // Unlike a cancelled dialog, this yields a name, and the message must carry it after the
    // colon.
    qvn::testing::ChooseNextFile((scratch.Path() / "gone.dat").string());
    EXPECT_EQ(qvn::app::RunEntry(false), 1);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Missing Configuration Data File: " + (scratch.Path() / "gone.dat").string()});
}

// A folder chosen as configuration file is a missing file, not an empty one.
TEST_F(StartUp, FolderChosenAsConfigurationFileIsMissing) {
    std::filesystem::create_directory(scratch.Path() / "QV_MAIN.dat");
    qvn::testing::ChooseNextFile((scratch.Path() / "QV_MAIN.dat").string());
    EXPECT_EQ(qvn::app::RunEntry(false), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Missing Configuration Data File: " +
                                                   (scratch.Path() / "QV_MAIN.dat").string()});
}

// ---------------------------------------------------------------- layout

struct LayoutCase {
    const char* name;
    std::string config;
    // Kept as data because no single margin fits: one box gives 215 outside and inside, three give
    // 425 and 417, four give 521 and 513.
    int width;       // outer width of the window
    int innerWidth;  // the main panel and the status line
    // Captions from left to right. The size is the expected number of boxes, which can be smaller
    // than the number of chips.
    std::vector<std::string> boxCaptions;
};

class Layout : public StartUp, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, GroupBoxesAndWidths) {
    const LayoutCase& c = GetParam();
    ScopedFakeDrivers fakes(events);
    ASSERT_EQ(Start(c.config + Bypass), -1);
    EXPECT_EQ(QV_MAIN->Width(), c.width);
    EXPECT_EQ(QV_MAIN->MainForm->Width(), c.innerWidth);
    EXPECT_EQ(QV_MAIN->StatusLabel->Width(), c.innerWidth);
    // Runs over all four positions, not just the expected boxes, so that a surplus box is caught
    // as well.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (k >= static_cast<int>(c.boxCaptions.size())) {
            EXPECT_EQ(DeviceGroupBox[k], nullptr);
            continue;
        }
        ASSERT_NE(DeviceGroupBox[k], nullptr);
        // Boxes are 90 wide at a pitch of 100, which leaves a gap of 10. The third one, k = 2,
        // starts at 315 and ends at 405.
        EXPECT_EQ(DeviceGroupBox[k]->Left(), 115 + 100 * k);
        EXPECT_EQ(DeviceGroupBox[k]->Top(), 5);
        EXPECT_EQ(DeviceGroupBox[k]->Width(), 90);
        EXPECT_EQ(DeviceGroupBox[k]->Height(), 320);
        EXPECT_EQ(DeviceGroupBox[k]->Caption(), c.boxCaptions[k]);
        EXPECT_TRUE(DeviceGroupBox[k]->Visible());
    }
}

// The number of boxes, not of chips, sets the width. FollowersLeftOut has four chips, but its two
// ZVA7116 share one box, so it gets the three-box widths 425 and 417. A ZVA7100 box is captioned
// "ZVA7103 Control" whatever name the file uses.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        LayoutCase{"OneChip", Chip("ZVA7001", "36", "Left"), 215, 215, {"Left"}},
        LayoutCase{"TwoFirstFamilyOneSecond",
                   Chip("ZVA7001", "36", "Left") + Chip("ZVA7002", "68", "Main") + Chip("ZVA7100", "6A"), 425, 417,
                   {"Left", "Main", "ZVA7103 Control"}},
        LayoutCase{"TwoSecondFamilyChipsShareABox", Chip("ZVA7100", "68") + Chip("ZVA7100", "6A"), 215, 215,
                   {"ZVA7103 Control"}},
        LayoutCase{"FourChips",
                   Chip("ZVA7002", "68", "Main") + Chip("ZVA7001", "6A", "L") + Chip("ZVA7001", "6C", "R") +
                       Chip("ZVA7004", "6E", "Rear"),
                   521, 513, {"Main", "L", "R", "Rear"}},
        LayoutCase{"FollowersLeftOut",
                   Chip("ZVA7116", "40") + Chip("ZVA7116", "42") + Chip("ZVA7001", "36", "One") +
                       Chip("ZVA7100", "68"),
                   425, 417, {"ZVA7116 Control", "One", "ZVA7103 Control"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, WindowTopOnAnEightHundredPixelScreen) {
    ASSERT_EQ(Start(Chip("ZVA7001", "36", "L") + Bypass), -1);
    // The position below is expected for this screen width. Another screen stops the test here
    // instead of failing later with a puzzling number.
    ASSERT_EQ(Screen->Width(), 800);  // the offscreen platform's screen
    EXPECT_EQ(QV_MAIN->Top(), 215);
    EXPECT_EQ(QV_MAIN->Left(), 10);
    EXPECT_EQ(QV_MAIN->Caption(), "QV MAIN");
}

// --------------------------------------------------------------- factory

TEST_F(StartUp, FactoryStartsEachDriverBeforeMakingTheNext) {
    ScopedFakeDrivers fakes(events);
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "Sub") + Chip("ZVA7002", "68", "Main") + Chip("ZVA7004", "6C", "Four") +
                    Chip("ZVA7001", "6E", "Sub2") + Bypass),
              -1);
    // An entry reads model, "@", chip position, step: "M2@1 new" is the ZVA7002 in second place.
    // Comparing the whole list fixes the order, so "M2@1 new" may not appear before "M1@0 UnMute".
    EXPECT_EQ(events.list, (std::vector<std::string>{
                               "M1@0 new", "M1@0 CreateButtons", "M1@0 CreateWindows", "M1@0 UnMute",
                               "M2@1 new", "M2@1 CreateButtons", "M2@1 CreateWindows", "M2@1 UnMute",
                               "M4@2 new", "M4@2 CreateButtons", "M4@2 CreateWindows", "M4@2 UnMute",
                               "M1@3 new", "M1@3 CreateButtons", "M1@3 CreateWindows", "M1@3 UnMute"}));
    // Guards the indexing of made below, which would otherwise run past the end if a driver were
    // not created.
    ASSERT_EQ(fakes.made.size(), 4u);
    EXPECT_EQ(MainDevice, fakes.made[1]);  // the model-2 chip at 0x68
    EXPECT_EQ(SubDevice, fakes.made[3]);   // the last model-1 driver
    for (int i = 0; i < 4; ++i) {
        // Creation order and chip position agree only because each chip here has a driver of its
        // own; the next test shows them apart.
        EXPECT_EQ(Device[i], fakes.made[i]);
        ASSERT_NE(VolumeButton[i], nullptr);
        EXPECT_EQ(VolumeButton[i]->Parent(), DeviceGroupBox[i]);
        EXPECT_EQ(VolumeButton[i]->Caption(), "Volume");
        EXPECT_EQ(VolumeButton[i]->Left(), 8);
        EXPECT_EQ(VolumeButton[i]->Width(), 75);
    }
}

TEST_F(StartUp, SecondFamilyPositionsStayEmptyAndShiftTheBoxes) {
    ScopedFakeDrivers fakes(events);
    ASSERT_EQ(Start(Chip("ZVA7100", "68") + Chip("ZVA7100", "6A") + Chip("ZVA7001", "36", "Left") + Bypass), -1);
    // One driver for both chips, at the first chip's position.
    ASSERT_NE(dynamic_cast<TZVA7100*>(Device[0]), nullptr);
    // The second chip keeps its position in the file but gets no driver of its own, so code that
    // walks Device must expect null entries between used ones.
    EXPECT_EQ(Device[1], nullptr);
    // Only the ZVA7001 came from the fakes; the driver for the ZVA7100 pair is a real one.
    ASSERT_EQ(fakes.made.size(), 1u);
    EXPECT_EQ(Device[2], fakes.made[0]);
    EXPECT_EQ(MainDevice, Device[0]);  // its first chip is at 0x68
    ASSERT_NE(VolumeButton[2], nullptr);
    // Device and VolumeButton go by chip position, DeviceGroupBox by box. The first two chips
    // share box 0, so the chip at position 2 lands in box 1.
    EXPECT_EQ(VolumeButton[2]->Parent(), DeviceGroupBox[1]);  // the box captioned "Left"
    EXPECT_EQ(DeviceGroupBox[1]->Caption(), "Left");
    EXPECT_EQ(Index7100[0], 0);
    EXPECT_EQ(Index7100[1], 1);
}

TEST_F(StartUp, SecondFamilyChipsGetTheirRegisterMaps) {
    ScopedFakeDrivers fakes(events);
    // The two ZVA7100 stand at positions 1 and 3 on purpose. Their register maps must appear at
    // those same indexes; a packed list would put them at 0 and 1.
    ASSERT_EQ(Start(Chip("ZVA7116", "40") + Chip("ZVA7100", "68") + Chip("ZVA7001", "36", "L") +
                    Chip("ZVA7100", "6A") + Bypass),
              -1);
    ASSERT_NE(ConfigDataForms[1], nullptr);
    ASSERT_NE(ConfigDataForms[3], nullptr);
    EXPECT_EQ(ConfigDataForms[1]->DeviceAddress(), 0x68);
    EXPECT_EQ(ConfigDataForms[3]->DeviceAddress(), 0x6A);
    EXPECT_EQ(ConfigDataForms[0], nullptr);
    EXPECT_EQ(ConfigDataForms[2], nullptr);
    ASSERT_NE(SixChannelConfigDataForms[0], nullptr);
    EXPECT_EQ(SixChannelConfigDataForms[0]->DeviceAddress(), 0x40);
    EXPECT_EQ(SixChannelConfigDataForms[1], nullptr);
    ASSERT_NE(ConfigData7100Form, nullptr);  // the start-up instance
    ASSERT_NE(HexConvertForm, nullptr);

    // Start leaves the main window hidden, so it is shown before its button is clicked.
    QV_MAIN->Show();
    ASSERT_TRUE(qvn::testing::Click(QV_MAIN->ExitButton));
    EXPECT_EQ(endCodes, std::vector<int>{0});
    // Leaving the program must also reset these globals, or they would point to deleted forms.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ConfigDataForms[i], nullptr);
        EXPECT_EQ(SixChannelConfigDataForms[i], nullptr);
    }
}

TEST_F(StartUp, RefreshDuringADriversCreationReachesOnlyFinishedDrivers) {
    ScopedFakeDrivers fakes(events);
    // A failed preset load inside the second driver's window creation has the
    // main window refresh its file lists.
    fakes.onMade = [](FakeDriver& d) {
        // The drivers do not exist before Start, so the hook is planted as each one is made, and
        // only on the one at position 1. At the moment it fires, driver 0 is finished, driver 1 is
        // half built and driver 2 is not yet made.
        if (d.DeviceIndex[0] == 1) d.onCreateWindows = [](FakeDriver&) { DriverHost().RefreshFiles(); };
    };
    ASSERT_EQ(Start(Chip("ZVA7001", "6A", "A") + Chip("ZVA7002", "68", "B") + Chip("ZVA7001", "6C", "C") + Bypass),
              -1);
    std::vector<std::string> refreshed;
    for (const auto& e : events.list)
        if (e.find("RefreshFileLists") != std::string::npos) refreshed.push_back(e);
    EXPECT_EQ(refreshed, std::vector<std::string>{"M1@0 RefreshFileLists"});
    // The refresh in the middle must not cut the factory short: the third driver is still made.
    EXPECT_EQ(fakes.made.size(), 3u);
}

TEST_F(StartUp, ExceptionReachingTheEntryIsShownAndEndsWithCodeOne) {
    ScopedFakeDrivers fakes(events);
    fakes.onMade = [](FakeDriver& d) {
        // Thrown after the first driver is finished and while the second is being built, so the
        // clean-up has to deal with both states.
        if (d.DeviceIndex[0] == 1) d.onCreateWindows = [](FakeDriver&) { throw Exception("Out of system resources"); };
    };
    EXPECT_EQ(Start(Chip("ZVA7001", "6A", "A") + Chip("ZVA7002", "68", "B") + Bypass), 1);
    // The closing full stop is added when the exception is shown; the thrown text has none.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Out of system resources."});
    // Both drivers were deleted and the lists emptied.
    EXPECT_NE(std::find(events.list.begin(), events.list.end(), "M1@0 delete"), events.list.end());
    // This is the driver whose CreateWindows threw. It must already be known to the clean-up at
    // that point, or it would leak.
    EXPECT_NE(std::find(events.list.begin(), events.list.end(), "M2@1 delete"), events.list.end());
    EXPECT_EQ(Device[0], nullptr);
    EXPECT_TRUE(EQFileList.empty());
}

}  // namespace
}  // namespace qvn::test
