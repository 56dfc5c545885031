// The second family's volume window: three horizontal channel bars with
// readouts and zero buttons, the gang box, the mutes, the slew rate and the
// fine adjust.
#include <string>

#include "family2/Vol7100Unit.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {

template <class C>
C* Named(C* control, const std::string& name, const std::string& caption, TBounds b) {
    control->SetName(name);
    control->SetCaption(caption);
    control->SetBounds(b.Left, b.Top, b.Width, b.Height);
    return control;
}

TEdit* NamedEdit(TWinControl* parent, const std::string& name, const std::string& text, TBounds b) {
    auto* e = new TEdit(parent);
    e->SetName(name);
    e->SetText(text);
    e->SetBounds(b.Left, b.Top, b.Width, b.Height);
    return e;
}

}  // namespace

void TVol7100Form::BuildLayout() {
    SetName("Vol7100Form");
    FixedWindow(this, "7100 Volume", 461, 322);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    const TTextLook letter{"Arial", true, std::nullopt, 36};
    const char* letters[6] = {"V", "O", "L", "U", "M", "E"};
    for (int i = 0; i < 6; ++i) CentredText(this, {4, 4 + 52 * i, 36, 48}, letters[i], letter);

    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const int top = 8 + 50 * k;
        Text(this, {48, top, 40, 14}, "Ch" + n, kBoldText);
        Text(this, {92, top, 40, 14}, kScale.MinText);
        Text(this, {298, top, 40, 14}, kScale.MaxText);
        TTrackBar* bar = new TTrackBar(this);
        bar->SetName("Ch" + n + "TrackBar");
        bar->SetBounds(88, top + 14, 250, 30);
        bar->SetRange(kScale.Min, kScale.Max);
        bar->SetPosition(kScale.Zero);
        bar->SetFrequency(6);
        bar->SetSelStart(44);
        bar->SetSelEnd(52);
        TrackBars[std::size_t(k)] = bar;
        TLabel* readout = Readout(this, {342, top + 18, 70, 20}, kLevelReadout);
        readout->SetName("Ch" + n + "Readout");
        Readouts[std::size_t(k)] = readout;
        ZeroBitBtns[std::size_t(k)] = Named(new TBitBtn(this), "Ch" + n + "ZeroBitBtn", "0.0", {418, top + 16, 36, 25});
    }

    GangVolumeCheckBox = Named(new TCheckBox(this), "GangVolumeCheckBox", "GANG VOLUME", {48, 160, 110, 17});

    MuteGroupBox = Named(new TGroupBox(this), "MuteGroupBox", "Mute", {48, 182, 110, 98});
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        MuteCheckBoxes[std::size_t(k)] =
            Named(new TCheckBox(MuteGroupBox), "Ch" + n + "MuteCheckBox", "Ch" + n, {10, 16 + 19 * k, 80, 17});
    }
    MasterMuteCheckBox = Named(new TCheckBox(MuteGroupBox), "MasterMuteCheckBox", "Master", {10, 73, 80, 17});

    SlewRateGroupBox = Named(new TGroupBox(this), "SlewRateGroupBox", "Volume Slew Rate", {166, 182, 110, 62});
    SlewRate2048RadioButton = Named(new TRadioButton(SlewRateGroupBox), "SlewRate2048RadioButton", "2048",
                                    {10, 16, 80, 17});
    SlewRate4096RadioButton = Named(new TRadioButton(SlewRateGroupBox), "SlewRate4096RadioButton", "4096",
                                    {10, 36, 80, 17});
    SlewRate2048RadioButton->SetChecked(true);

    FineAdjustGroupBox = Named(new TGroupBox(this), "FineAdjustGroupBox", "Volume Fine Adjust", {284, 160, 170, 124});
    FloatEdit = NamedEdit(FineAdjustGroupBox, "FloatEdit", "0.0", {8, 18, 110, 21});
    FloatEnterBitBtn = Named(new TBitBtn(FineAdjustGroupBox), "FloatEnterBitBtn", "Enter", {122, 17, 42, 23});
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        Text(FineAdjustGroupBox, {8 + 28 * i, 44, 28, 13}, "Byte" + n);
        ByteEdits[std::size_t(i)] = NamedEdit(FineAdjustGroupBox, "Byte" + n + "Edit", "00", {8 + 28 * i, 58, 26, 21});
    }
    HexEnterBitBtn = Named(new TBitBtn(FineAdjustGroupBox), "HexEnterBitBtn", "Enter", {122, 57, 42, 23});
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        ChannelRadioButtons[std::size_t(k)] = Named(new TRadioButton(FineAdjustGroupBox), "Ch" + n + "RadioButton",
                                                    "Ch" + n, {8 + 40 * k, 86, 40, 17});
    }
    Ch1RadioButton->SetChecked(true);
    ApplyBitBtn = Named(new TBitBtn(FineAdjustGroupBox), "ApplyBitBtn", "&Apply", {122, 84, 42, 23});

    AOKBitBtn = Named(new TBitBtn(this), "AOKBitBtn", "CLOSE", {166, 256, 75, 25});
    AOKBitBtn->SetDefault(true);
}
