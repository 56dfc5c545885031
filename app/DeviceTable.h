#pragma once
// The device table: the globals that tie the configured chips, their drivers,
// the main window's per-device buttons and the per-chip register maps and
// pages together. Every array of four is indexed by configuration position
// (the place 0..3 of the chip's device line in the configuration data file).
#include <cstdint>
#include <string>
#include <vector>

class TZVA7000;
class TZOPFormPage1;
class TZOPFormPage2;
class TConfigData7100Form;
class TZOP7116_48k_6ChBlockForm;
class TButton;
class TRadioButton;
class TGroupBox;

// ---- device description (set by the configuration data file) ----
extern char DeviceType[4][8];       // "ZVA7001", "ZVA7002", "ZVA7004", "ZVA7100", "ZVA7116"
extern std::uint8_t DeviceAddress[4];  // 8-bit I2C write address
extern char DeviceLabel[4][16];     // at most 15 characters and a zero
extern int DeviceCount;             // 0..4
// Positions of the first to fourth chip of each second-family model, -1 for none.
extern int Index7100[4];
extern int Index7116[4];

// ---- drivers and per-chip objects ----
// A multi-chip driver stands only at its first chip's position.
extern TZVA7000* Device[4];
extern TZVA7000* MainDevice;  // the driver whose chip is at 0x68 (EEPROM image source)
extern TZVA7000* SubDevice;   // the (last) model-1 driver (EEPROM image sub-device)
extern TZOPFormPage1* ZOPPage1[4];
extern TZOPFormPage2* ZOPPage2[4];
extern TConfigData7100Form* ConfigDataForms[4];
extern TConfigData7100Form* SixChannelConfigDataForms[4];
extern TZOP7116_48k_6ChBlockForm* BlockForm7116[4];

// ---- the drivers' buttons in the main window, empty where a driver has none ----
extern TButton* DemoGUIButton[4];
extern TButton* FormatButton[4];
extern TButton* DebugModeButton[4];
extern TButton* DetailGUIButton[4];
extern TButton* VolumeButton[4];
extern TButton* ToneButton[4];
extern TButton* MixerButton[4];
extern TButton* EQSelectButton[4];
extern TButton* GraphicEQButton[4];
extern TButton* DRCButton[4];
extern TButton* LoudnessButton[4];
extern TButton* AnalogCtrlRegButton[4];
extern TRadioButton* Mode2_1RadioBtn[4];
extern TRadioButton* Mode5_1RadioBtn[4];

// The main window's group box of the first to fourth shown device.
extern TGroupBox* DeviceGroupBox[4];

// ---- file lists ----
// "ALLPASS.EQ" first, then the other "*.EQ" names of the working folder,
// upper case, at most 50 (rebuilt by Reset and "Refresh Files").
extern std::vector<std::string> EQFileList;
extern std::vector<std::string> DemoEQFileList;
extern std::vector<std::string> DemoEffectsFileList;

// ---- working folder ----
// The folder of the chosen configuration data file; file lists are searched
// there and the help manual is named by it.
extern std::string ProgramDirectory;
// Makes the working folder the current directory again.
void MakeWorkingFolderCurrent();
// Records the current directory as the working folder.
void RecordWorkingFolder();

// True for the positions that get no group box of their own: the second to
// fourth chip of a second-family model (their buttons go into the box of the
// model's first chip, see DeviceGroupBoxIndex in drivers/DriverHost.h).
bool IsFollowerPosition(int position);

// Start-up state of the table: all empty, index lists -1, lists empty.
void InitSeparatorsAndIndexes();
void InitProgramGlobals();
// Back to the state before the configuration was read (tests run several
// start-ups in one process).
void ClearDeviceTable();
