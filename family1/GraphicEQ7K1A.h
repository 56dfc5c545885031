#pragma once
// TGraphicEQForm7K1A: the six-band graphic equaliser window of a first-family
// chip (both models). Every band is a vertical bar whose positions are gain
// steps; every step owns a left and a right biquad block read from the
// band's file. Moving a band writes the blocks of every step from the one
// the chip was last brought to up or down to the new one, so the chip walks
// through the intermediate filters instead of jumping.
//
// Band k (1..6) writes the biquads 0x09 + k and 0x12 + k, which a bank
// download writes too: selecting a data set makes the preset window forget
// its bank, and a bank download makes this window forget its selection.
//
// Two selection slots, each a combo box of the "*.Gr" master files with a
// radio button: choosing a slot's radio loads that slot's master file,
// brings every valid band to 0 dB (muted, in fast-load mode) and enables
// the bars of the valid bands.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "family1/GraphicEqFiles.h"
#include "platform/components/Forms.h"
#include "windowkit/Layout.h"

class TZVA7000;

class TGraphicEQForm7K1A : public TForm {
public:
    // Asks the driver for the chip address.
    explicit TGraphicEQForm7K1A(TZVA7000* driver, TComponent* owner = nullptr);
    // The bare form: components only, no chip.
    explicit TGraphicEQForm7K1A(TComponent* owner);

    TZVA7000* Driver = nullptr;  // not owned
    std::uint8_t Address = 0;
    // The master file values and both data sets (rows 0 and 1; rows 2 and 3
    // are their reading buffers), filled by the file readers.
    TGraphicEQData GrData;
    std::array<std::array<TGrBand, GrBandCount>, 4>& Bands = GrData.Bands;
    float& MaxLevel = GrData.MaxLevel;
    float& MinLevel = GrData.MinLevel;
    float& Resolution = GrData.Resolution;
    // Bar position of 0 dB.
    int ZeroPosition = 0;
    // Index in GrFileNames of the master file that the loaders read.
    int SelectedGrIndex = 0;
    // Master file names ("*.Gr" of the current directory, upper case, at most 50).
    std::vector<std::string> GrFileNames;
    // 0 or 1: the data set that the bars show and move.
    int DataSet = 0;

    // ---- components (forms/GraphicEQ7K1ALayout.cpp) ----
    TPanel* GraphicEQPanel = nullptr;
    TLabel* GraphicEQLabel = nullptr;
    TLabel* Band1Label = nullptr;
    TLabel* Band2Label = nullptr;
    TLabel* Band3Label = nullptr;
    TLabel* Band4Label = nullptr;
    TLabel* Band5Label = nullptr;
    TLabel* Band6Label = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TProgressBar* ProgressBar2 = nullptr;
    TProgressBar* ProgressBar3 = nullptr;
    TProgressBar* ProgressBar4 = nullptr;
    TProgressBar* ProgressBar5 = nullptr;
    TProgressBar* ProgressBar6 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TGroupBox* GroupBox5 = nullptr;
    TGroupBox* GroupBox6 = nullptr;
    TLabel* Band1Readout = nullptr;
    TLabel* Band2ReadOut = nullptr;
    TLabel* Band3ReadOut = nullptr;
    TLabel* Band4ReadOut = nullptr;
    TLabel* Band5ReadOut = nullptr;
    TLabel* Band6ReadOut = nullptr;
    TUpDown* UpDown1 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TUpDown* UpDown3 = nullptr;
    TUpDown* UpDown4 = nullptr;
    TUpDown* UpDown5 = nullptr;
    TUpDown* UpDown6 = nullptr;
    TBitBtn* GrEQMaxButton = nullptr;
    TBitBtn* GrEQZeroButton = nullptr;
    TBitBtn* GrEQMinButton = nullptr;
    TPanel* GraphicEQSelectPanel = nullptr;   // slot 0
    TPanel* GraphicEQSelectPanelA = nullptr;  // slot 1
    TRadioButton* GraphicEQRadioButton = nullptr;
    TRadioButton* GraphicEQRadioButtonA = nullptr;
    TComboBox* GraphicEQSelectBox = nullptr;
    TComboBox* GraphicEQSelectBoxA = nullptr;
    TButton* CloseButton = nullptr;

    // The controls of band index 0..5.
    TProgressBar* Bar(int band) const;
    TUpDown* BandUpDown(int band) const;
    TLabel* BandReadout(int band) const;
    TLabel* BandLabel(int band) const;

    // ---- operations of the driver ----
    // Rescans the master files and reloads both data sets; no slot stays
    // selected and nothing is sent.
    void FindGrData();
    // Forgets both selections (a bank download wrote the biquads); sends nothing.
    void UpdateAfterSelectEQFormChange();

    // Writes the blocks of every step from the band's sent position to its
    // target, both ends included; invalid steps are skipped.
    void SendI2CGraphicEQData(int band);
    void InitGrData();
    void LoadGrData(int set);
    void CalcProgressBarSize(int set);
    void ValidateGrProgressBars(int set);
    void UnValidateGrProgressBars(int set);
    void EnableGrEqPanel();
    void DisableGrEqPanel();
    // Fills both combo boxes and GrFileNames; -1 when no file matches.
    int ScanForGrfiles(int& count, const std::string& pattern);

    // ---- event handlers ----
    void FormCreate() {}
    void ProgressBarMouseUp(int band, int y);
    void ProgressBar1MouseUp(TObject*, TMouseButton, TShiftState, int, int y) { ProgressBarMouseUp(0, y); }
    void ProgressBar2MouseUp(TObject*, TMouseButton, TShiftState, int, int y) { ProgressBarMouseUp(1, y); }
    void ProgressBar3MouseUp(TObject*, TMouseButton, TShiftState, int, int y) { ProgressBarMouseUp(2, y); }
    void ProgressBar4MouseUp(TObject*, TMouseButton, TShiftState, int, int y) { ProgressBarMouseUp(3, y); }
    void ProgressBar5MouseUp(TObject*, TMouseButton, TShiftState, int, int y) { ProgressBarMouseUp(4, y); }
    void ProgressBar6MouseUp(TObject*, TMouseButton, TShiftState, int, int y) { ProgressBarMouseUp(5, y); }
    void UpDownEQBandChange(int band);
    void UpDownEQBand1Change() { UpDownEQBandChange(0); }
    void UpDownEQBand2Change() { UpDownEQBandChange(1); }
    void UpDownEQBand3Change() { UpDownEQBandChange(2); }
    void UpDownEQBand4Change() { UpDownEQBandChange(3); }
    void UpDownEQBand5Change() { UpDownEQBandChange(4); }
    void UpDownEQBand6Change() { UpDownEQBandChange(5); }
    void GrEQMaxButtonClick();
    void GrEQZeroButtonClick();
    void GrEQMinButtonClick();
    void SelectGraphicEQ() { SelectSlot(0); }
    void SelectGraphicEQA() { SelectSlot(1); }
    void GetGraphicEQData() { ChooseFile(0); }
    void GetGraphicEQDataA() { ChooseFile(1); }
    void CloseButtonClick();

private:
    // One band as the layout built it: caption, bar, the box with readout
    // and up-down.
    struct TBandColumn {
        TLabel* Label = nullptr;
        TProgressBar* Bar = nullptr;
        TGroupBox* Box = nullptr;
        TLabel* Readout = nullptr;
        TUpDown* UpDown = nullptr;
    };
    std::array<TBandColumn, GrBandCount> Columns_;
    std::array<qvn::kit::TChoiceSlot, 2> Slots_;
    void BuildLayout();
    void Init();
    void SelectSlot(int slot);
    void ChooseFile(int slot);
    // Every valid band of the current data set to `target`, step by step.
    void MoveAllBands(int target);
    void ShowBandLevel(int band, int position);
    void ShowLabels();
    void ShowSlot(int slot, bool selected);
    void SetSlotChecked(int slot, bool checked);
    TPanel* SlotPanel(int slot) const;
    TRadioButton* SlotRadio(int slot) const;
    TComboBox* SlotBox(int slot) const;
    // The master file at SelectedGrIndex ("" when there is none).
    std::string MasterFileName() const;
    bool quiet_ = false;
};
