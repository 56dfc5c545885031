/*
 * Holds the storage for the globals that the factory, the drivers and the main window share, and
 * puts them into their starting states. InitProgramGlobals prepares the working folder and the
 * file lists, while ClearDeviceTable empties the whole device description and every per-position
 * pointer. Neither function frees an object, as ownership is handled by the code that creates and
 * deletes the drivers.
 */
#include "app/DeviceTable.h"

#include <cstring>

#include "platform/system/Files.h"

char DeviceType[4][8];
std::uint8_t DeviceAddress[4];
char DeviceLabel[4][16];
int DeviceCount;
// Unused entries must be -1, because the zero a plain global starts with is a valid position.
int Index7100[4] = {-1, -1, -1, -1};
int Index7116[4] = {-1, -1, -1, -1};

TZVA7000* Device[4];
TZVA7000* MainDevice;
TZVA7000* SubDevice;
TZOPFormPage1* ZOPPage1[4];
TZOPFormPage2* ZOPPage2[4];
TConfigData7100Form* ConfigDataForms[4];
TConfigData7100Form* SixChannelConfigDataForms[4];
TZOP7116_48k_6ChBlockForm* BlockForm7116[4];

TButton* DemoGUIButton[4];
TButton* FormatButton[4];
TButton* DebugModeButton[4];
TButton* DetailGUIButton[4];
TButton* VolumeButton[4];
TButton* ToneButton[4];
TButton* MixerButton[4];
TButton* EQSelectButton[4];
TButton* GraphicEQButton[4];
TButton* DRCButton[4];
TButton* LoudnessButton[4];
TButton* AnalogCtrlRegButton[4];
TRadioButton* Mode2_1RadioBtn[4];
TRadioButton* Mode5_1RadioBtn[4];

TGroupBox* DeviceGroupBox[4];

std::vector<std::string> EQFileList;
std::vector<std::string> DemoEQFileList;
std::vector<std::string> DemoEffectsFileList;

std::string ProgramDirectory;

// Does nothing until a folder has been recorded, which leaves the current directory alone.
void MakeWorkingFolderCurrent() {
    if (!ProgramDirectory.empty()) qvn::sys::SetCurrentDirectory(ProgramDirectory);
}

void RecordWorkingFolder() {
    ProgramDirectory = qvn::sys::CurrentDirectory();
    MakeWorkingFolderCurrent();
}

// The search starts at 1 because entry 0 is the model's first chip, which has its own box. With
// Index7100 = {0, 2, -1, -1}, position 2 is a follower and position 0 is not. Pass a real
// position: -1 would match an unused entry.
bool IsFollowerPosition(int position) {
    for (int k = 1; k < 4; ++k)
        if (Index7100[k] == position || Index7116[k] == position) return true;
    return false;
}

void InitSeparatorsAndIndexes() {
    // Numbers are read and printed with "." by the system layer whatever the
    // locale; only the index lists need setting here.
    for (int k = 0; k < 4; ++k) Index7100[k] = Index7116[k] = -1;
}

// The current directory becomes the working folder, so it must already be the wanted one when this
// is called.
void InitProgramGlobals() {
    RecordWorkingFolder();
    EQFileList.clear();
    DemoEQFileList.clear();
    DemoEffectsFileList.clear();
    MainDevice = SubDevice = nullptr;
}

// Pointers are dropped without being deleted, so DeleteDevices and DeleteBlockPages must come
// first or their objects can no longer be reached. ProgramDirectory keeps its value.
void ClearDeviceTable() {
    std::memset(DeviceType, 0, sizeof DeviceType);
    std::memset(DeviceAddress, 0, sizeof DeviceAddress);
    std::memset(DeviceLabel, 0, sizeof DeviceLabel);
    DeviceCount = 0;
    for (int i = 0; i < 4; ++i) {
        Device[i] = nullptr;
        ZOPPage1[i] = nullptr;
        ZOPPage2[i] = nullptr;
        ConfigDataForms[i] = nullptr;
        SixChannelConfigDataForms[i] = nullptr;
        BlockForm7116[i] = nullptr;
        DemoGUIButton[i] = FormatButton[i] = DebugModeButton[i] = DetailGUIButton[i] = nullptr;
        VolumeButton[i] = ToneButton[i] = MixerButton[i] = EQSelectButton[i] = nullptr;
        GraphicEQButton[i] = DRCButton[i] = LoudnessButton[i] = AnalogCtrlRegButton[i] = nullptr;
        Mode2_1RadioBtn[i] = Mode5_1RadioBtn[i] = nullptr;
        DeviceGroupBox[i] = nullptr;
    }
    MainDevice = SubDevice = nullptr;
    EQFileList.clear();
    DemoEQFileList.clear();
    DemoEffectsFileList.clear();
    InitSeparatorsAndIndexes();
}
