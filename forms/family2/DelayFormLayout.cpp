// The delay windows: per chip a box of delays, a box of reverb delays (three
// columns of caption, up-down and readout each) and the chip's memory bar;
// below them the multiplier and "CLOSE".
#include <string>

#include "family2/DelayForms.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

namespace kit = qvn::kit;

namespace {

constexpr int kColumnWidth = 72;
constexpr int kBoxHeight = 84;
constexpr int kMemoryHeight = 52;
// Two delay boxes and the memory box, each followed by a gap of 4: 2 * 88 + 52 + 4 = 232. The
// second chip's boxes therefore start at 236.
constexpr int kChipHeight = 2 * (kBoxHeight + 4) + kMemoryHeight + 4;

// Left edge and width are fixed so that the boxes line up; three columns of 72 starting at 4 end
// at 220, inside the 230.
TGroupBox* Box(TWinControl* parent, const char* caption, int top, int height) {
    auto* box = new TGroupBox(parent);
    box->SetCaption(caption);
    box->SetBounds(4, top, 230, height);
    box->SetColor(clSilver);
    return box;
}

}  // namespace

// Lays out whatever design_ describes, so the same code serves windows with one chip or two. It
// appends to rows_, which therefore has to be empty at the start.
void TDelayForm::BuildLayout() {
    SetName(design_.Name);
    kit::FixedWindow(this, design_.Name, design_.ClientWidth, design_.ClientHeight);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    if (design_.BlackBackground) SetColor(clBlack);

    // Indexed by chip, then 0 for delays and 1 for reverb delays. There is room for two chips, and
    // entries past ChipCount stay null, so a control in the design may only name a chip below
    // ChipCount.
    TGroupBox* boxes[2][2] = {};
    for (int chip = 0; chip < design_.ChipCount; ++chip) {
        const int top = 4 + chip * kChipHeight;
        boxes[chip][0] = Box(this, "Delay Adjust (samples)", top, kBoxHeight);
        boxes[chip][1] = Box(this, "RevDel Adjust (samples)", top + kBoxHeight + 4, kBoxHeight);
        TGroupBox* memory = Box(this, design_.MemoryCaptions[chip], top + 2 * (kBoxHeight + 4), kMemoryHeight);
        auto* bar = new TProgressBar(memory);
        bar->SetName(design_.MemoryBarNames[chip]);
        bar->SetBounds(12, 18, 206, 14);
        bar->SetMin(0);
        bar->SetMax(100);
        memoryBars_[static_cast<std::size_t>(chip)] = bar;
        const char* marks[] = {"0", "25%", "50%", "75%", "100"};
        // Multiplying before dividing keeps the marks evenly spread: for m = 3, 618 / 4 gives 154,
        // where 3 * (206 / 4) would give 153. Subtracting 15 centres the 30-pixel label on its
        // mark.
        for (int m = 0; m < 5; ++m) kit::CentredText(memory, {12 + m * 206 / 4 - 15, 34, 30, 14}, marks[m]);
    }

    for (const TDelayControlDesign& c : design_.Controls) {
        TGroupBox* box = boxes[c.Chip][c.Reverb ? 1 : 0];
        const int left = 4 + c.Column * kColumnWidth;
        kit::CentredText(box, {left, 14, kColumnWidth, 14}, c.Caption);
        if (*c.SubLabel) kit::CentredText(box, {left, 28, kColumnWidth, 14}, c.SubLabel);
        TRow row;
        // Points into design_.Controls, so that list must neither change nor go away while the
        // rows are in use.
        row.Design = &c;
        row.UpDown = new TUpDown(box);
        row.UpDown->SetName(std::string(c.Name) + "UpDown");
        row.UpDown->SetOrientation(udHorizontal);
        row.UpDown->SetBounds(left + 20, 44, 32, 16);
        row.UpDown->SetMin(0);
        row.UpDown->SetMax(c.Reverb ? qvn::family2::kReverbDelayMax : qvn::family2::kDelayMax);
        row.UpDown->SetPosition(0);
        row.Readout = kit::Readout(box, {left + 8, 62, kColumnWidth - 16, 16},
                                   {taCenter, std::nullopt, clBlack, {nullptr, true, clLime, 0}, "0"});
        row.Readout->SetName(std::string(c.Name) + "Readout");
        // The click handlers bound below get the index in rows_, so the rows have to keep this
        // order.
        rows_.push_back(row);
    }

    // The multiplier follows the last chip: at 236 with one chip, at 468 with two.
    const int panelTop = 4 + design_.ChipCount * kChipHeight;
    TPanel* multiplier = kit::Panel(this, {4, panelTop, 230, 26});
    const char* steps[] = {"X1", "X10", "X100"};
    TRadioButton* radios[3];
    for (int i = 0; i < 3; ++i)
        radios[i] = kit::Radio(multiplier, std::string("RadioButton") + steps[i], {16 + i * 72, 4, 56, 17}, steps[i]);
    radios[0]->SetChecked(true);
    RadioButtonX1 = radios[0];
    RadioButtonX10 = radios[1];
    RadioButtonX100 = radios[2];
    CloseBitBtn = kit::CloseButton<TBitBtn>(this, {82, panelTop + 30, 75, 24});
    CloseBitBtn->SetName("CloseBitBtn");

    // Handlers last, so that no layout value runs one.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].UpDown->OnClick = [this, i](TObject*, TUDBtnType) { UpDownClick(static_cast<int>(i)); };
    RadioButtonX1->OnClick = [this](TObject*) { RadioButtonX1Click(); };
    RadioButtonX10->OnClick = [this](TObject*) { RadioButtonX10Click(); };
    RadioButtonX100->OnClick = [this](TObject*) { RadioButtonX100Click(); };
    CloseBitBtn->OnClick = [this](TObject*) { CloseBitBtnClick(); };
}
