#pragma once
// TQV_MAIN: the main window. A column of fixed buttons on the left, one group
// box per shown device to the right of it (filled with the device's buttons
// by its driver), and the status line along the bottom that every part of
// the tool writes to (QV_MAIN->StatusLabel).
#include <cstdint>
#include <string>

#include "drivers/DriverHost.h"
#include "platform/components/Forms.h"

class TDataLog;
class TZVA7000;

class TQV_MAIN : public TForm, public TDriverHost {
public:
    TQV_MAIN();
    ~TQV_MAIN() override;

    // ---- components (the layout, forms/QV_MAINLayout.cpp) ----
    TPanel* MainForm = nullptr;
    TPanel* StartPanel = nullptr;
    TBitBtn* ExitButton = nullptr;
    TLabel* FirstErrorlabel = nullptr;
    TLabel* SecondErrorlabel = nullptr;
    TBitBtn* ResetButton = nullptr;
    TButton* RefreshFilesButton = nullptr;
    TButton* SCLAdjustButton = nullptr;
    TButton* HiddenButton = nullptr;
    TButton* EPROM_Button = nullptr;
    TButton* GPIOButton = nullptr;
    TButton* QV_MAIN_About = nullptr;
    TButton* HelpButton = nullptr;
    TBitBtn* DataLogButton = nullptr;
    TCheckBox* I2CbypassCheckBox = nullptr;
    TLabel* StatusLabel = nullptr;
    TEdit* LoginEdit = nullptr;
    TButton* LoginButton = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TTimer* SATimer = nullptr;

    // ---- fields ----
    std::string LoginText;
    // The status line after a refused login text.
    static constexpr const char* LoginRefusedText = "Login text not accepted";
    std::uint8_t PortShadow = 0x20;  // board control lines for the data register
    std::string WaitErrorText;
    int WaitErrorCount = 0;
    std::string AckErrorText;
    int AckErrorCount = 0;
    TDataLog* DataLog = nullptr;

    // ---- start-up ----
    void FormCreate();
    // Exit code when start-up ended with a fatal error (its message shown),
    // else -1. The entry point ends the process with it.
    int StartupExitCode() const { return startupExitCode_; }
    void BuildEQFileList();

    // ---- per-device buttons ----
    void VolumeButtonClick(TObject* Sender);
    void ToneButtonClick(TObject* Sender);
    void MixerButtonClick(TObject* Sender);
    void EQSelectButtonClick(TObject* Sender);
    void GraphicEQButtonClick(TObject* Sender);
    void FormatButtonClick(TObject* Sender);
    void DRCButtonClick(TObject* Sender);
    void LoudnessButtonClick(TObject* Sender);
    void AnalogCtrlRegButtonClick(TObject* Sender);
    void DebugGUIButtonClick(TObject* Sender);
    void DemoGUIButtonClick(TObject* Sender);
    void DetailGUIButtonClick(TObject* Sender);
    void ZVA7116DetailGUIButtonClick(TObject* Sender);
    void Mode2_1RadioBtnClick(TObject* Sender);
    void Mode5_1RadioBtnClick(TObject* Sender);

    // ---- fixed buttons and other handlers ----
    void ExitButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ResetButtonClick(TObject* Sender);
    void RefreshFilesButtonClick(TObject* Sender);
    void SCLAdjustButtonClick(TObject* Sender);
    void EPROM_ButtonClick(TObject* Sender);
    void QV_MAIN_AboutClick(TObject* Sender);
    void HelpButtonClick(TObject* Sender);
    void DataLogModeButtonClick(TObject* Sender);
    void I2CbypassCheckBoxClick(TObject* Sender);
    void GPIOButtonClick(TObject* Sender);
    void HiddenButtonClick(TObject* Sender);
    void LoginEditChange(TObject* Sender);
    void LoginButtonClick(TObject* Sender);
    void SATimerTimer(TObject* Sender);

    void CheckLogin(const std::string& text);
    // The help manual through the desktop's opener: 1 when it was handed
    // over, -1 when it could not be (the file-open error dialog follows).
    int RunDocument(const std::string& document);
    void ResetBoard();
    void DeleteDeviceButtons();
    void DeleteGroupBoxes();
    // Exit: explicit clean-up, then the end of the process with `exitCode`.
    void Shutdown(int exitCode);
    // The bus master's report after every failed transfer.
    void ReportTransferFailure();
    // While transfers cannot reach the port (its right refused, bypass off),
    // the status line says why and what to do, in red; true then. Start-up
    // calls it once the drivers are up, Reset at its end.
    bool ShowPortAccessProblem();

    // ---- TDriverHost ----
    void SetStatus(const std::string& text, TStatusColour background, TStatusColour font) override;
    void SetStatusColours(TStatusColour background, TStatusColour font) override;
    std::array<int, 4> Index7100() const override;
    std::array<int, 4> Index7116() const override;
    void CreateDeviceButton(TDeviceButtonKind kind, int box, int position, const std::string& caption,
                            int top, bool visible, bool checked) override;
    void ShowLowResourcesWarning() override;
    void RefreshFiles() override;
    std::vector<std::string> EQFileNames() const override;
    int ScreenWidth() const override;

private:
    void Fail(int exitCode);
    void ReadConfiguration();
    void CreateGroupBoxes();
    // Runs a driver operation; an exception closes that driver's windows
    // and shows the low-resources warning.
    template <class F>
    void Guarded(int position, F&& operation);
    int PositionOf(TObject* sender, TButton* const* buttons) const;
    int RadioPositionOf(TObject* sender, TRadioButton* const* radios) const;
    void SetDemoMode(bool threeChannel);
    void HideDemoModeWindows();
    void ShowFor(TObject* sender, TButton* const* buttons, void (TZVA7000::*show)());

    int startupExitCode_ = -1;
    bool creating_ = false;
    bool shuttingDown_ = false;
    std::string portAccessText_;  // the status line's port access text, when it was last shown
};

extern TQV_MAIN* QV_MAIN;

// The layout of the main window: its components, captions, positions and
// event bindings (forms/QV_MAINLayout.cpp).
void LayoutQV_MAIN(TQV_MAIN* form);

// The fixed text of the low-resources warning.
extern const char* const LowResourcesWarningText;
