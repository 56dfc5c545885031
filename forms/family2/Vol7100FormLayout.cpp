// The second family's volume window: three horizontal channel bars with
// readouts and zero buttons, the gang box, the mutes, the slew rate and the
// fine adjust.
#include <string>

#include "family2/Vol7100Unit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {

// A named check box with its caption.
TCheckBox* CheckBox(TWinControl* parent, const std::string& name, TBounds b, const std::string& caption) {
    auto* box = new TCheckBox(parent);
    box->SetName(name);
    // Set after the name, so the box shows this text even where a control takes its name as its
    // first caption.
    box->SetCaption(caption);
    box->SetBounds(b.Left, b.Top, b.Width, b.Height);
    return box;
}

}  // namespace

// Fills the window from the top down: three channel rows, then the gang box, mutes, slew rate and
// fine adjust below them. The row loop stores each channel's bar, readout and zero button at the
// same index, 0 for channel 1, and the mute and fine-adjust channel loops use the same numbering.
// It sets starting states but attaches no handlers.
void TVol7100Form::BuildLayout() {
    SetName("Vol7100Form");
    FixedWindow(this, "7100 Volume", 461, 322);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    const TTextLook letter{"Arial", true, std::nullopt, 36};
    const char* letters[6] = {"V", "O", "L", "U", "M", "E"};
    // The six letters stand 52 apart down the left edge, the last from 264 to 312, and end at 40
    // across, so the rest of the window starts at 48.
    for (int i = 0; i < 6; ++i) CentredText(this, {4, 4 + 52 * i, 36, 48}, letters[i], letter);

    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        // Rows start at 8, 58 and 108; the last bar ends at 108 + 14 + 30 = 152, above the boxes
        // that begin at 160.
        const int top = 8 + 50 * k;
        Text(this, {48, top, 40, 14}, "Ch" + n, kBoldText);
        Text(this, {92, top, 40, 14}, kScale.MinText);
        Text(this, {298, top, 40, 14}, kScale.MaxText);
        TTrackBar* bar = new TTrackBar(this);
        bar->SetName("Ch" + n + "TrackBar");
        bar->SetBounds(88, top + 14, 250, 30);
        // The range goes in before the position, because a track bar holds its position within its
        // current range and could cut off a start value set earlier.
        bar->SetRange(kScale.Min, kScale.Max);
        bar->SetPosition(kScale.Zero);
        bar->SetFrequency(6);
        // The marked stretch runs from 44 to 52, four steps to each side of 48. These are bar
        // positions, so they must be changed along with the scale.
        bar->SetSelStart(44);
        bar->SetSelEnd(52);
        TrackBars[std::size_t(k)] = bar;
        TLabel* readout = Readout(this, {342, top + 18, 70, 20}, kGreenLevelReadout);
        readout->SetName("Ch" + n + "Readout");
        Readouts[std::size_t(k)] = readout;
        ZeroBitBtns[std::size_t(k)] = NamedButton(this, "Ch" + n + "ZeroBitBtn", {418, top + 16, 36, 25}, "0.0");
    }

    GangVolumeCheckBox = CheckBox(this, "GangVolumeCheckBox", {48, 160, 110, 17}, "GANG VOLUME");

    MuteGroupBox = GroupBox(this, "MuteGroupBox", {48, 182, 110, 98}, "Mute");
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        MuteCheckBoxes[std::size_t(k)] =
            CheckBox(MuteGroupBox, "Ch" + n + "MuteCheckBox", {10, 16 + 19 * k, 80, 17}, "Ch" + n);
    }
    // Its top carries on the channel boxes' spacing: 16 + 19 * 3 = 73.
    MasterMuteCheckBox = CheckBox(MuteGroupBox, "MasterMuteCheckBox", {10, 73, 80, 17}, "Master");

    SlewRateGroupBox = GroupBox(this, "SlewRateGroupBox", {166, 182, 110, 62}, "Volume Slew Rate");
    SlewRate2048RadioButton = Radio(SlewRateGroupBox, "SlewRate2048RadioButton", {10, 16, 80, 17}, "2048");
    SlewRate4096RadioButton = Radio(SlewRateGroupBox, "SlewRate4096RadioButton", {10, 36, 80, 17}, "4096");
    // The slew-rate buttons have their own group box as parent, so choosing one does not disturb
    // the channel choice in the fine-adjust box.
    SlewRate2048RadioButton->SetChecked(true);

    // The decimal edit and its Enter; the four byte edits under their
    // labels with their Enter below the last; the channel choice down the
    // left and Apply beside it.
    FineAdjustGroupBox = GroupBox(this, "FineAdjustGroupBox", {284, 160, 170, 152}, "Volume Fine Adjust");
    FloatEdit = Edit(FineAdjustGroupBox, "FloatEdit", 8, 18, 110, "0.0");
    FloatEnterBitBtn = NamedButton(FineAdjustGroupBox, "FloatEnterBitBtn", {122, 17, 42, 23}, "Enter");
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const int left = 8 + 38 * i;
        // The label is 34 wide and starts 2 left of its 30 wide edit, so both have the same
        // centre.
        CentredText(FineAdjustGroupBox, {left - 2, 44, 34, 13}, "Byte" + n);
        ByteEdits[std::size_t(i)] = Edit(FineAdjustGroupBox, "Byte" + n + "Edit", left, 58, 30, "00");
    }
    // Its left of 122 equals that of the fourth byte edit, 8 + 38 * 3, which puts it right under
    // that edit.
    HexEnterBitBtn = NamedButton(FineAdjustGroupBox, "HexEnterBitBtn", {122, 84, 42, 23}, "Enter");
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        ChannelRadioButtons[std::size_t(k)] =
            Radio(FineAdjustGroupBox, "Ch" + n + "RadioButton", {8, 86 + 20 * k, 52, 17}, "Ch" + n);
    }
    Ch1RadioButton->SetChecked(true);
    ApplyBitBtn = NamedButton(FineAdjustGroupBox, "ApplyBitBtn", {122, 122, 42, 23}, "&Apply");

    // The member is named like the other windows' OK button, but the user sees CLOSE. As the
    // default button it also answers the Enter key.
    AOKBitBtn = NamedButton(this, "AOKBitBtn", {166, 256, 75, 25}, "CLOSE");
    AOKBitBtn->SetDefault(true);
}
