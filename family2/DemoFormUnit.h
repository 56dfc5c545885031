#pragma once
// TDemoForm: the front panel that demonstrates the second-family chips as a
// 2.1 sound system (the first chip: Left Front, Right Front, Sub-Woofer) or a
// 5.1 one (first and second chip): master volume limited by the balance
// trims, bass and treble, master mute, loudness, a DRC case, an equaliser
// and an effects list file, a spectrum view, the balance and delay views,
// and demo files that set all of it at once.
//
// The panel never touches the bus: it reaches the chips through their
// register maps, through the demo writers of the global volume, bass and
// treble windows, and through the windows it shows.
//
// Two instances exist: the global DemoForm, made at start-up and never
// shown, holds the program's demo mode (its two flags are the only ones any
// panel or window reads); the driver's own panel is the one the user sees.
#include <array>
#include <cstdint>
#include <string>

#include "drivers/ZVA7100.h"
#include "family2/DemoFiles.h"
#include "platform/components/Forms.h"

class TVolume;
class TConfigData7100Form;

namespace qvn::sys {
class TextReader;
}

class TDemoForm : public TForm {
public:
    // The global instance.
    explicit TDemoForm(TComponent* owner = nullptr);
    // The driver's panel, for one chip or for two.
    TDemoForm(std::uint8_t address, TVolume* volume, int* bank, TComponent* owner = nullptr);
    TDemoForm(std::uint8_t address, std::uint8_t address2, TVolume* volume, int* bank,
              TComponent* owner = nullptr);
    ~TDemoForm() override;

    // ---- demo mode (only the global instance's are read) ----
    std::uint8_t ThreeChannelMode = 1;
    std::uint8_t SixChannelMode = 0;

    // ---- components (forms/family2/DemoFormLayout.cpp) ----
    TGroupBox* MasterGroupBox = nullptr;
    TTrackBar* VolumeTrackBar = nullptr;
    TLabel* VolReadout = nullptr;
    TBitBtn* ZeroVolBitBtn = nullptr;
    TGroupBox* ToneGroupBox = nullptr;
    TTrackBar* BassTrackBar = nullptr;
    TTrackBar* TrebleTrackBar = nullptr;
    TLabel* BassReadout = nullptr;
    TLabel* TrebleReadout = nullptr;
    TBitBtn* ZeroBassBitBtn = nullptr;
    TBitBtn* ZeroTrebleBitBtn = nullptr;
    TGroupBox* MuteGroupBox = nullptr;
    TCheckBox* MuteCheckBox = nullptr;
    TGroupBox* LoudnessGroupBox = nullptr;
    TCheckBox* LoudnessCheckBox = nullptr;
    TGroupBox* DRCGroupBox = nullptr;
    TRadioButton* DRCoffRadioButton = nullptr;
    TRadioButton* DRC2ndRadioButton = nullptr;
    TRadioButton* DRC3rdRadioButton = nullptr;
    TBitBtn* DRCAdvancedBitBtn = nullptr;
    TGroupBox* EQSelectGroupBox = nullptr;
    // EQSelect1st..2ndRadioButton and ComboBox
    std::array<TRadioButton*, 2> EQSelectRadioButton = {};
    std::array<TComboBox*, 2> EQSelectComboBox = {};
    TGroupBox* EffectsLoadGroupBox = nullptr;
    // EffectsLoad1st..4thRadioButton and ComboBox
    std::array<TRadioButton*, 4> EffectsLoadRadioButton = {};
    std::array<TComboBox*, 4> EffectsLoadComboBox = {};
    TGroupBox* DemoFileGroupBox = nullptr;
    TBitBtn* LoadBitBtn = nullptr;
    TBitBtn* SaveBitBtn = nullptr;
    TGroupBox* SpecAnalyzerGroupBox = nullptr;
    TRadioButton* SA10RadioButton = nullptr;
    TRadioButton* SA_LR_RadioButton = nullptr;
    TRadioButton* VURadioButton = nullptr;
    TBitBtn* SpecAnalyzerBitBtn = nullptr;
    TGroupBox* BalanceGroupBox = nullptr;
    TBitBtn* BalanceBitBtn = nullptr;
    TGroupBox* DelayGroupBox = nullptr;
    TBitBtn* DelayBitBtn = nullptr;
    TBitBtn* CloseBitBtn = nullptr;
    TOpenDialog* OpenDialog2 = nullptr;

    // ---- what the driver calls ----
    // Reloads "default.demo"; with `ask` the user confirms first. False when
    // the file cannot be opened or the user cancels; nothing is reloaded then.
    bool ReloadDefaultDemo(bool ask);
    // Sends the "Mute" box's state to the chips of the current mode.
    void MuteCheckBoxClick();
    // DemoEQFileList and DemoEffectsFileList from the working folder.
    void FindEqFiles();
    void FindEffectsFiles();
    // The controls the driver's list operations fill, with the searches.
    TDemoPanelLists PanelLists();

    // ---- master volume ----
    // Runs the master handler as if the bar had moved: the limit, the
    // channel volumes, the readout. The balance windows call it.
    void ApplyMasterVolume();
    // Keeps master plus every trim between +18 and -70 dB by moving the bar.
    void LimitMasterVolume();
    // The largest trim up and down of the balance window of the current mode.
    float LargestBoost() const;
    float LargestCut() const;
    double MaxMasterDb() const;
    double MinMasterDb() const;
    static void ShowReadout(int position, TLabel* readout);
    void ShowVolumeReadout(int position) { ShowReadout(position, VolReadout); }
    void ShowBassReadout(int position) { ShowReadout(position, BassReadout); }
    void ShowTrebleReadout(int position) { ShowReadout(position, TrebleReadout); }

    // ---- register files and list and demo files ----
    // Into the first (second) chip under a temporary mute; the second only
    // when there is one.
    void LoadConfigDev1(const std::string& name);
    void LoadConfigDev2(const std::string& name);
    // Into the chips of the current mode, no mute.
    void LoadSpectrumConfig(const std::string& name);
    void LoadListFile(const std::string& name);
    void ReadDemoFile(qvn::sys::TextReader& file);
    // The open dialog for a "*.demo" file; a chosen file that opens resets
    // the board and is read.
    void OpenDemoFile();

    // ---- handlers ----
    void VolumeTrackBarChange();
    void BassTrackBarChange();
    void TrebleTrackBarChange();
    void ZeroVolBitBtnClick();
    void ZeroBassBitBtnClick();
    void ZeroTrebleBitBtnClick();
    void LoudnessCheckBoxClick();
    void DRCoffRadioButtonClick();
    void DRC2ndRadioButtonClick();
    void DRC3rdRadioButtonClick();
    void EQSelectRadioButtonClick(int row);      // 0, 1
    void EffectsLoadRadioButtonClick(int row);   // 0..3
    void SA10RadioButtonClick();
    void SA_LR_RadioButtonClick();
    void VURadioButtonClick();
    void SpecAnalyzerBitBtnClick();
    void BalanceBitBtnClick();
    void DelayBitBtnClick();
    void LoadBitBtnClick();
    void SaveBitBtnClick();
    void CloseBitBtnClick();

    // As the driver gave them; no operation reads them.
    const std::uint8_t Address = 0;
    const std::uint8_t Address2 = 0;
    TVolume* const Volume = nullptr;
    int* const Bank = nullptr;

private:
    class TFileActions;
    TDemoForm(std::uint8_t address, std::uint8_t address2, TVolume* volume, int* bank, bool global);
    void BuildLayout();  // forms/family2/DemoFormLayout.cpp
    void BindEvents();
    // The instance whose mode flags count: the global one when it exists.
    const TDemoForm& ModeHolder() const;
    bool InThreeChannelMode() const { return ModeHolder().ThreeChannelMode == 1; }
    bool InSixChannelMode() const { return ModeHolder().SixChannelMode == 1; }
    // One row of a group of file choices was clicked.
    template <std::size_t N>
    void ChoiceRowClick(std::array<TRadioButton*, N>& radios, std::array<TComboBox*, N>& combos, int row);
    void ShowSpectrumView(int view, bool evenWhenHidden);
    void ResetBoard();

    TFileActions* actions_ = nullptr;
    bool linked_ = false;  // this instance fills the demo links
};

// Place 18 of the global windows: the instance that holds the demo mode.
extern TDemoForm* DemoForm;
