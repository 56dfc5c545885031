/*
 * Runs the graphic equaliser window: choosing a slot loads a master file into one of two data
 * sets, sizes and enables the bars and brings the valid bands to 0 dB. After that a bar click, an
 * up-down or one of the three buttons sets a band's TargetPosition, and SendI2CGraphicEQData
 * writes the filter blocks from SentPosition up or down to it. SentPosition records where the chip
 * stands, so it has to be updated after a send and not before. One row of bars serves both data
 * sets; DataSet says whose steps they move.
 */
#include "family1/GraphicEQ7K1A.h"

#include <algorithm>

#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/Helpers.h"
#include "drivers/ZVA7000.h"
#include "windowkit/LevelReadouts.h"

namespace {

// SelectSlot finds the other slot as 1 - slot, so that code depends on there being exactly two.
constexpr int kSlotCount = 2;

// Holds a flag true for the length of a scope. The destructor puts back the earlier value instead
// of false, so an inner scope does not end an outer one.
struct TQuietScope {
    bool& flag;
    bool was;
    explicit TQuietScope(bool& f) : flag(f), was(f) { flag = true; }
    ~TQuietScope() { flag = was; }
    TQuietScope(const TQuietScope&) = delete;
    TQuietScope& operator=(const TQuietScope&) = delete;
};

}  // namespace

TGraphicEQForm7K1A::TGraphicEQForm7K1A(TZVA7000* driver, TComponent*) : Driver(driver) {
    Address = Driver ? Driver->GetAddress() : 0;
    Init();
}

TGraphicEQForm7K1A::TGraphicEQForm7K1A(TComponent*) { Init(); }

void TGraphicEQForm7K1A::Init() {
    GrData.OnStatus = [](const std::string& text) {
        DriverHost().SetStatus(text, TStatusColour::Unchanged, TStatusColour::Unchanged);
    };
    BuildLayout();
    // The handler is assigned before Create() so that it is already in place when the form is
    // created.
    OnCreate = [this] { FormCreate(); };
    Create();
}

// ------------------------------------------------------------ controls

TProgressBar* TGraphicEQForm7K1A::Bar(int band) const {
    // The index is zero-based and unchecked, as in the accessors below; the handlers for band 1
    // pass 0.
    return Columns_[static_cast<std::size_t>(band)].Bar;
}
TUpDown* TGraphicEQForm7K1A::BandUpDown(int band) const {
    return Columns_[static_cast<std::size_t>(band)].UpDown;
}
TLabel* TGraphicEQForm7K1A::BandReadout(int band) const {
    return Columns_[static_cast<std::size_t>(band)].Readout;
}
TLabel* TGraphicEQForm7K1A::BandLabel(int band) const {
    return Columns_[static_cast<std::size_t>(band)].Label;
}

TPanel* TGraphicEQForm7K1A::SlotPanel(int slot) const {
    return Slots_[static_cast<std::size_t>(slot)].Panel;
}
TRadioButton* TGraphicEQForm7K1A::SlotRadio(int slot) const {
    return Slots_[static_cast<std::size_t>(slot)].Radio;
}
TComboBox* TGraphicEQForm7K1A::SlotBox(int slot) const {
    return Slots_[static_cast<std::size_t>(slot)].List;
}

void TGraphicEQForm7K1A::SetSlotChecked(int slot, bool checked) {
    TQuietScope quiet(quiet_);
    SlotRadio(slot)->SetChecked(checked);
}

void TGraphicEQForm7K1A::ShowSlot(int slot, bool selected) {
    SlotPanel(slot)->SetColor(selected ? clMaroon : clSilver);
    SlotRadio(slot)->SetColor(selected ? clYellow : clSilver);
}

// An index outside the list, such as the -1 of a combo box without a selection, gives an empty
// name instead of reading past GrFileNames.
std::string TGraphicEQForm7K1A::MasterFileName() const {
    if (SelectedGrIndex < 0 || SelectedGrIndex >= static_cast<int>(GrFileNames.size())) return {};
    return GrFileNames[static_cast<std::size_t>(SelectedGrIndex)];
}

// ------------------------------------------------------------ writes

void TGraphicEQForm7K1A::SendI2CGraphicEQData(int band) {
    TGrBand& b = Bands[DataSet][band];
    const int from = b.SentPosition;
    const int to = b.TargetPosition;
    const int step = from <= to ? 1 : -1;
    // The exit test stands after the write, so one loop serves both directions and still writes
    // the end step. From 36 to 38 it writes 36, 37, 38; from 38 to 36 the reverse; with both
    // equal, that step once.
    for (int i = from;; i += step) {
        // A bar may reach beyond the steps a band file can hold; there is
        // nothing to write up there.
        if (i >= 0 && i < GrMaxSteps && b.StepValid[static_cast<std::size_t>(i)] == 1) {
            I2CForm->I2CWrite(Address, b.LeftBlocks[static_cast<std::size_t>(i)]);
            I2CForm->I2CWrite(Address, b.RightBlocks[static_cast<std::size_t>(i)]);
        }
        if (i == to) break;
    }
}

void TGraphicEQForm7K1A::ShowBandLevel(int band, int position) {
    // With ZeroPosition 36 and a resolution of 0.5, position 52 shows (52 - 36) x 0.5 = +8 dB.
    const float dB = static_cast<float>(position - ZeroPosition) * Resolution;
    ShowGraphicEQLevel(BandReadout(band), dB, 0, 1);
}

void TGraphicEQForm7K1A::ProgressBarMouseUp(int band, int y) {
    TProgressBar* bar = Bar(band);
    // A bar without steps, or with more steps than pixels, has no step
    // under the mouse.
    const int position = GrClickPosition(bar->Height(), bar->Max(), y);
    if (position < 0) return;
    bar->SetPosition(position);
    BandUpDown(band)->SetPosition(position);
    TGrBand& b = Bands[DataSet][band];
    b.TargetPosition = position;
    SendI2CGraphicEQData(band);
    ShowBandLevel(band, position);
    // Only now does the chip stand at the target. Setting this before the send would make the walk
    // start at its own end and skip the steps between.
    b.SentPosition = b.TargetPosition;
}

void TGraphicEQForm7K1A::UpDownEQBandChange(int band) {
    TProgressBar* bar = Bar(band);
    TUpDown* upDown = BandUpDown(band);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int position = std::clamp(upDown->Position(), 0, std::max(0, bar->Max()));
    bar->SetPosition(position);
    // Writing the bar's position back stops the up-down from running on beyond the bar's range.
    upDown->SetPosition(bar->Position());
    TGrBand& b = Bands[DataSet][band];
    b.TargetPosition = position;
    ShowBandLevel(band, position);
    SendI2CGraphicEQData(band);
    b.SentPosition = b.TargetPosition;
}

// ProgressBar1 stands for all bars here because CalcProgressBarSize gives each the same Max. Bands
// that are not valid keep their position and send nothing. A valid band going from 36 to 72 passes
// 37 steps, each a left and a right block.
void TGraphicEQForm7K1A::MoveAllBands(int target) {
    target = std::clamp(target, 0, std::max(0, ProgressBar1->Max()));
    for (int band = 0; band < GrBandCount; ++band) {
        TGrBand& b = Bands[DataSet][band];
        if (!b.Valid) continue;
        Bar(band)->SetPosition(target);
        BandUpDown(band)->SetPosition(target);
        ShowBandLevel(band, target);
        b.TargetPosition = target;
        SendI2CGraphicEQData(band);
        b.SentPosition = b.TargetPosition;
    }
}

void TGraphicEQForm7K1A::GrEQMaxButtonClick() { MoveAllBands(ProgressBar1->Max()); }
void TGraphicEQForm7K1A::GrEQZeroButtonClick() { MoveAllBands(ZeroPosition); }
void TGraphicEQForm7K1A::GrEQMinButtonClick() { MoveAllBands(ProgressBar1->Min()); }

// ------------------------------------------------------------ selection

void TGraphicEQForm7K1A::SelectSlot(int slot) {
    const int other = 1 - slot;
    SetSlotChecked(slot, true);
    SlotBox(slot)->Hide();
    ShowSlot(slot, true);
    SetSlotChecked(other, false);
    SlotBox(other)->Show();
    ShowSlot(other, false);

    if (Driver) Driver->UpdateAfterGraphicEQSelected();

    // A combo box index is also an index in GrFileNames, because ScanForGrfiles fills both from
    // the same list.
    SelectedGrIndex = SlotBox(slot)->ItemIndex();
    SlotRadio(slot)->SetCaption(MasterFileName());

    // InitGrData and MoveAllBands work on Bands[DataSet], so this has to be switched before either
    // runs.
    DataSet = slot;
    InitGrData();
    LoadGrData(slot);
    // A resolution of 0 would make every position read 0 dB; 1 dB per step is used instead.
    if (Resolution == 0.0f) Resolution = 1.0f;
    ZeroPosition = GrZeroPosition(MinLevel, Resolution);
    ValidateGrProgressBars(slot);

    if (Driver) {
        // The walk to 0 dB sends many blocks per band, so it runs muted and in fast-load mode;
        // both are undone afterwards in reverse order.
        Driver->Mute();
        Driver->SetToFastLoadMode();
    }
    GrEQZeroButtonClick();
    if (Driver) {
        Driver->ResetToNormalAfterFastLoad();
        Driver->UnMute();
    }
}

// Only notes the choice and shows its name. The file is read when the slot's radio button is
// chosen.
void TGraphicEQForm7K1A::ChooseFile(int slot) {
    SelectedGrIndex = SlotBox(slot)->ItemIndex();
    SlotRadio(slot)->SetCaption(MasterFileName());
}

// ------------------------------------------------------------ data sets

void TGraphicEQForm7K1A::InitGrData() {
    // Takes the bars' present positions as the starting point of the next walk, since the bars are
    // shared and the new data set has no position of its own yet. Valid is cleared until a band
    // file has proved to fit.
    for (int band = 0; band < GrBandCount; ++band) {
        TGrBand& b = Bands[DataSet][band];
        b.SentPosition = b.TargetPosition = Bar(band)->Position();
        b.Valid = 0;
    }
}

// Clears the set first, so an early return leaves all its bands invalid. The level range and
// resolution must be in place before the band files are read, as the step count that a band must
// match comes from them.
void TGraphicEQForm7K1A::LoadGrData(int set) {
    UnValidateGrProgressBars(set);
    const std::string name = MasterFileName();
    if (!GrData.LoadGrMinMaxData(name)) return;
    GrEQMaxButton->SetCaption(GrLevelCaption(MaxLevel));
    GrEQMinButton->SetCaption(GrLevelCaption(MinLevel));
    if (!GrData.LoadGrResolutionData(name)) return;
    GrData.LoadGrFileInfoData(name, set);
    for (int band = 0; band < GrBandCount; ++band) {
        // A band that fits is drawn in segments, any other smooth.
        Bar(band)->SetSmooth(Bands[set][band].Valid == 0);
        Bar(band)->SetHint(GrData.Hints[static_cast<std::size_t>(band)]);
    }
    // Labels and bar size both look at Valid, so they follow the band files.
    GrData.LoadGrLabelInfo(name, set);
    ShowLabels();
    CalcProgressBarSize(set);
}

void TGraphicEQForm7K1A::ShowLabels() {
    for (int band = 0; band < GrBandCount; ++band) {
        TLabel* label = BandLabel(band);
        const std::string& text = GrData.Labels[static_cast<std::size_t>(band)];
        label->SetCaption(text);
        const TProgressBar* bar = Bar(band);
        const int half = static_cast<int>(text.size()) / 2;
        // Centres the caption by estimate, taking a character as font size minus 2 wide. For a bar
        // at 100, 20 wide, and 4 characters at size 8: 100 + 10 - 2 x 6 = 98.
        label->SetLeft(bar->Left() + bar->Width() / 2 - half * (label->Font()->Size() - 2));
    }
}

void TGraphicEQForm7K1A::CalcProgressBarSize(int set) {
    // The leading :: picks the free function; without it the name would find this method.
    const TGrBarGeometry g =
        ::CalcProgressBarSize(MaxLevel, MinLevel, Resolution, GrData.FirstValidStepCount(set),
                              ProgressBar1->Top(), GrEQZeroButton->Height());
    for (int band = 0; band < GrBandCount; ++band) {
        Bar(band)->SetHeight(g.BarHeight);
        Bar(band)->SetMax(g.Max);
        BandUpDown(band)->SetMax(g.Max);
    }
    GrEQZeroButton->SetTop(g.ZeroButtonTop);
}

// The bars, hints and captions are shared, so clearing either set also blanks and disables what
// the window shows for the other.
void TGraphicEQForm7K1A::UnValidateGrProgressBars(int set) {
    GrData.UnValidate(set);
    for (int band = 0; band < GrBandCount; ++band) {
        Bar(band)->SetSmooth(true);
        Bar(band)->SetHint("undefined");
        BandLabel(band)->SetCaption("^");
        Bar(band)->SetEnabled(false);
        BandUpDown(band)->SetEnabled(false);
    }
    GrEQMaxButton->SetEnabled(false);
    GrEQZeroButton->SetEnabled(false);
    GrEQMinButton->SetEnabled(false);
}

// Only enables and never disables, so it relies on UnValidateGrProgressBars having run before. The
// three buttons need no check of the bands because MoveAllBands passes over invalid ones.
void TGraphicEQForm7K1A::ValidateGrProgressBars(int set) {
    for (int band = 0; band < GrBandCount; ++band) {
        if (Bands[set][band].Valid != 1) continue;
        Bar(band)->SetEnabled(true);
        BandUpDown(band)->SetEnabled(true);
    }
    GrEQMaxButton->SetEnabled(true);
    GrEQZeroButton->SetEnabled(true);
    GrEQMinButton->SetEnabled(true);
}

void TGraphicEQForm7K1A::DisableGrEqPanel() {
    for (int band = 0; band < GrBandCount; ++band) {
        Bar(band)->SetEnabled(false);
        BandUpDown(band)->SetEnabled(false);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SetSlotChecked(slot, false);
        SlotPanel(slot)->Hide();
        SlotBox(slot)->Hide();
        SlotRadio(slot)->Hide();
        ShowSlot(slot, false);
    }
}

// Brings back the slots alone; the bars stay disabled until ValidateGrProgressBars runs for a
// loaded set.
void TGraphicEQForm7K1A::EnableGrEqPanel() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SetSlotChecked(slot, false);
        SlotPanel(slot)->Show();
        SlotBox(slot)->Show();
        SlotRadio(slot)->Show();
        ShowSlot(slot, false);
    }
}

int TGraphicEQForm7K1A::ScanForGrfiles(int& count, const std::string& pattern) {
    GraphicEQSelectBox->Items()->Clear();
    GraphicEQSelectBoxA->Items()->Clear();
    // The result replaces the old list even when it is empty, which keeps it in step with the
    // cleared boxes. On -1 the count is left untouched.
    GrFileNames = ::ScanForGrfiles(pattern);
    if (GrFileNames.empty()) return -1;
    for (const std::string& name : GrFileNames) {
        GraphicEQSelectBox->Items()->Add(name);
        GraphicEQSelectBoxA->Items()->Add(name);
    }
    count = static_cast<int>(GrFileNames.size());
    return 0;
}

void TGraphicEQForm7K1A::FindGrData() {
    DisableGrEqPanel();
    int count = 0;
    if (ScanForGrfiles(count, "*.Gr") < 0) return;
    GraphicEQSelectBox->SetItemIndex(0);
    GraphicEQRadioButton->SetCaption(GrFileNames[0]);
    // With a single file, both slots offer that one.
    const int second = count > 1 ? 1 : 0;
    GraphicEQSelectBoxA->SetItemIndex(second);
    GraphicEQRadioButtonA->SetCaption(GrFileNames[static_cast<std::size_t>(second)]);
    EnableGrEqPanel();
    // A choice made in a longer list than the one found now names no file.
    if (SelectedGrIndex < 0 || SelectedGrIndex >= count) SelectedGrIndex = 0;
    // Both sets are read from the master file at SelectedGrIndex. Set 0 goes last, so DataSet and
    // the shared bars end on it.
    DataSet = 1;
    InitGrData();
    LoadGrData(1);
    DataSet = 0;
    InitGrData();
    LoadGrData(0);
    if (Resolution == 0.0f) Resolution = 1.0f;
    ZeroPosition = GrZeroPosition(MinLevel, Resolution);
}

void TGraphicEQForm7K1A::UpdateAfterSelectEQFormChange() {
    // With Valid cleared in both sets, MoveAllBands has nothing to send until a slot is chosen
    // again; SelectSlot then resets the positions through InitGrData.
    UnValidateGrProgressBars(0);
    UnValidateGrProgressBars(1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SetSlotChecked(slot, false);
        SlotBox(slot)->Show();
        ShowSlot(slot, false);
    }
}

void TGraphicEQForm7K1A::CloseButtonClick() { Hide(); }
