/*
 * Carries out on the chips what the user does on the demo panel and what list and demo files ask
 * for. Files pass through the free reader functions, which call back into the panel's TFileActions
 * object; that object moves bars or loads files with the same methods the controls use, so a demo
 * file can lead back into LoadListFile for a list file it names. Moving a bar runs its handler,
 * and the handler passes the value on and updates the readout. Which chips and windows are
 * addressed depends on mode flags read through ModeHolder, so a second panel follows the global
 * one.
 */
#include "family2/DemoFormUnit.h"

#include "app/DeviceTable.h"
#include "app/QV_MAIN.h"
#include "bus/BusStatus.h"
#include "bus/I2CForm.h"
#include "family2/BalanceForms.h"
#include "family2/DelayForms.h"
#include "family2/DemoLinks.h"
#include "family2/Device7100Form.h"
#include "family2/SAView.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "platform/system/TextFiles.h"
#include "regmap/ConfigData7100.h"
#include "windowkit/BarScale.h"
#include "windowkit/LevelReadouts.h"

// Null until code elsewhere assigns it; until then ModeHolder falls back on the flags of the panel
// that asks.
TDemoForm* DemoForm = nullptr;

using qvn::family2::TDemoTrim;

namespace {

constexpr const char* kDefaultDemo = "default.demo";
constexpr int kZeroPosition = qvn::kit::kLevelScale.Zero;  // 0.0 dB on the master and tone bars

// The spectrum views in the order of the panel's radio buttons.
constexpr const char* kSpectrumFiles[3] = {"SA10.cfg", "SALR.cfg", "SAVU.cfg"};

// The globals are read afresh on each call, so a view assigned later is still found. The result
// may be null and callers test it; any index other than 0 and 1 gives the VU view.
TForm* SpectrumView(int view) {
    switch (view) {
    case 0: return SA10Form;
    case 1: return SA_LR_Form;
    default: return SA_VUForm;
    }
}

// Looked up at each use instead of being kept; every caller here tests for null first.
TConfigData7100Form* Dev1() { return TDevice7100Form::MapOfChip(0); }
// The second chip counts only when it stands behind the first.
TConfigData7100Form* Dev2() { return Index7100[1] > 0 ? TDevice7100Form::MapOfChip(1) : nullptr; }

// A register file under a temporary mute; the mute is released also when the
// file could not be loaded or the load ended in an exception.
void LoadUnderMute(TConfigData7100Form* map, const std::string& name) {
    // A null map turns the load into a no-op, which is how a file meant for the second chip is
    // dropped when there is only one.
    if (!map) return;
    // The guard needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the load begins.
    const TTemporaryMute mute(*map);
    map->LoadAndSend(name);
}

// The first row of a choice group takes a name that its list offers.
void SelectInFirstRow(TComboBox* combo, TRadioButton* radio, const std::string& upperName) {
    if (!combo || !radio) return;
    const int index = combo->Items()->IndexOf(upperName);
    // A negative index means the list lacks the name; the row then keeps its former text and
    // caption.
    if (index < 0) return;
    combo->SetItemIndex(index);
    // The caption is set by hand because ChoiceRowClick, which otherwise copies the list text into
    // it, does not run here. The radio button's checked state stays as it was and no file is
    // loaded from this function.
    radio->SetCaption(upperName);
}

void ShowOneOf(TForm* shown, TForm* hidden) {
    if (hidden) hidden->Hide();
    if (shown) shown->Show();
}

}  // namespace

// What the demo and list files do, carried out on the panel.
class TDemoForm::TFileActions : public qvn::family2::TDemoFileActions {
public:
    explicit TFileActions(TDemoForm& panel) : panel_(panel) {}

    // Both mode questions go to ModeHolder, so trim keys read through the user's panel are
    // filtered by the global flags, not by that panel's own.
    bool ThreeChannelMode() const override { return panel_.ModeHolder().ThreeChannelMode != 0; }
    bool SixChannelMode() const override { return panel_.ModeHolder().SixChannelMode != 0; }
    void LoadConfigDev1(const std::string& name) override { panel_.LoadConfigDev1(name); }
    void LoadConfigDev2(const std::string& name) override { panel_.LoadConfigDev2(name); }
    void LoadListFile(const std::string& name) override { panel_.LoadListFile(name); }
    void SelectEqFile(const std::string& upperName) override {
        SelectInFirstRow(panel_.EQSelectComboBox[0], panel_.EQSelectRadioButton[0], upperName);
    }
    void SelectEffectsFile(const std::string& upperName) override {
        SelectInFirstRow(panel_.EffectsLoadComboBox[0], panel_.EffectsLoadRadioButton[0], upperName);
    }
    void SetMasterLevel(int position) override {
        // The move runs the master handler once; the level is applied again.
        panel_.VolumeTrackBar->SetPosition(position);
        // A bar that already stands at the position does not move and so sends nothing by itself.
        // That matters after OpenDemoFile has reset the board: the bar still shows the old level
        // while the chips have lost it.
        panel_.ApplyMasterVolume();
    }
    void SetMasterPosition(int position) override {
        panel_.VolumeTrackBar->SetPosition(position);
        // The position is read back because the limit may have moved the bar on. Asked for 0 (+18
        // dB) with a largest boost of 6 dB, the bar ends at 12, and the readout must show that +12
        // dB.
        panel_.ShowVolumeReadout(panel_.VolumeTrackBar->Position());
    }
    void SetBalanceTrim(TDemoTrim trim, int position) override {
        TBalanceForm* window = nullptr;
        // The two modes share channel names, so window and channel together identify a bar. The
        // starting values only keep both variables defined; a null window ends the call below.
        TSurround channel = TSurround::LeftFront;
        switch (trim) {
        case TDemoTrim::ThreeLeftFront: window = ThreeChBalanceForm; channel = TSurround::LeftFront; break;
        case TDemoTrim::ThreeRightFront: window = ThreeChBalanceForm; channel = TSurround::RightFront; break;
        case TDemoTrim::ThreeSubWoofer: window = ThreeChBalanceForm; channel = TSurround::SubWoofer; break;
        case TDemoTrim::SixLeftFront: window = SixChBalanceForm; channel = TSurround::LeftFront; break;
        case TDemoTrim::SixRightFront: window = SixChBalanceForm; channel = TSurround::RightFront; break;
        case TDemoTrim::SixCenter: window = SixChBalanceForm; channel = TSurround::Center; break;
        case TDemoTrim::SixLeftRear: window = SixChBalanceForm; channel = TSurround::LeftRear; break;
        case TDemoTrim::SixRightRear: window = SixChBalanceForm; channel = TSurround::RightRear; break;
        case TDemoTrim::SixSubWoofer: window = SixChBalanceForm; channel = TSurround::SubWoofer; break;
        }
        // The trim is dropped silently when the window does not exist or has no row for the
        // channel.
        TBalanceForm::TRow* row = window ? window->Row(channel) : nullptr;
        if (!row) return;
        // A bar that moves runs its handler; it runs once more either way.
        row->TrackBar->SetPosition(position);
        window->TrackBarChange(channel);
    }
    void ReportOpenError(const std::string& name) override { qvn::bus::ShowStatus("Error: " + name); }

private:
    // The panel creates this object and deletes it in its destructor, so the reference holds for
    // the object's whole life.
    TDemoForm& panel_;
};

// ------------------------------------------------------------- construction

TDemoForm::TDemoForm(TComponent*) : TDemoForm(0, 0, nullptr, nullptr, true) {}

TDemoForm::TDemoForm(std::uint8_t address, TVolume* volume, int* bank, TComponent*)
    : TDemoForm(address, 0, volume, bank, false) {}

TDemoForm::TDemoForm(std::uint8_t address, std::uint8_t address2, TVolume* volume, int* bank, TComponent*)
    : TDemoForm(address, address2, volume, bank, false) {}

// All public constructors end here. The bool in fifth place is what separates this overload from
// the public one that takes an owner there, so the delegating calls must pass a real bool.
TDemoForm::TDemoForm(std::uint8_t address, std::uint8_t address2, TVolume* volume, int* bank, bool global)
    : Address(address), Address2(address2), Volume(volume), Bank(bank), actions_(new TFileActions(*this)) {
    // The layout has to come first, because BindEvents dereferences the components. It also means
    // that no handler of this panel is attached while the layout sets up its controls.
    BuildLayout();
    BindEvents();
    if (!global) return;
    // The volume, bass and treble windows read the mode and the tone bars
    // of the instance that holds the mode.
    qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
    // The links capture this instance, so they are valid only while it lives; the destructor
    // clears them.
    links.ThreeChannelMode = [this] { return ThreeChannelMode == 1; };
    links.SixChannelMode = [this] { return SixChannelMode == 1; };
    links.BassPosition = [this] { return BassTrackBar->Position(); };
    links.TreblePosition = [this] { return TrebleTrackBar->Position(); };
    linked_ = true;
}

TDemoForm::~TDemoForm() {
    // Only the instance that filled the links may clear them. Without the flag, destroying the
    // driver's panel would cut the tone and volume windows off from the global one.
    if (linked_) {
        qvn::family2::TDemoLinks& links = qvn::family2::DemoLinks();
        links.ThreeChannelMode = nullptr;
        links.SixChannelMode = nullptr;
        links.BassPosition = nullptr;
        links.TreblePosition = nullptr;
    }
    delete OpenDialog2;
    delete actions_;
}

void TDemoForm::BindEvents() {
    VolumeTrackBar->OnChange = [this] { VolumeTrackBarChange(); };
    BassTrackBar->OnChange = [this] { BassTrackBarChange(); };
    TrebleTrackBar->OnChange = [this] { TrebleTrackBarChange(); };
    ZeroVolBitBtn->OnClick = [this] { ZeroVolBitBtnClick(); };
    ZeroBassBitBtn->OnClick = [this] { ZeroBassBitBtnClick(); };
    ZeroTrebleBitBtn->OnClick = [this] { ZeroTrebleBitBtnClick(); };
    MuteCheckBox->OnClick = [this] { MuteCheckBoxClick(); };
    LoudnessCheckBox->OnClick = [this] { LoudnessCheckBoxClick(); };
    DRCoffRadioButton->OnClick = [this] { DRCoffRadioButtonClick(); };
    DRC2ndRadioButton->OnClick = [this] { DRC2ndRadioButtonClick(); };
    DRC3rdRadioButton->OnClick = [this] { DRC3rdRadioButtonClick(); };
    // The row index is captured by value, so each button keeps its own number after the loop has
    // ended.
    for (int k = 0; k < int(EQSelectRadioButton.size()); ++k)
        EQSelectRadioButton[std::size_t(k)]->OnClick = [this, k] { EQSelectRadioButtonClick(k); };
    for (int k = 0; k < int(EffectsLoadRadioButton.size()); ++k)
        EffectsLoadRadioButton[std::size_t(k)]->OnClick = [this, k] { EffectsLoadRadioButtonClick(k); };
    SA10RadioButton->OnClick = [this] { SA10RadioButtonClick(); };
    SA_LR_RadioButton->OnClick = [this] { SA_LR_RadioButtonClick(); };
    VURadioButton->OnClick = [this] { VURadioButtonClick(); };
    SpecAnalyzerBitBtn->OnClick = [this] { SpecAnalyzerBitBtnClick(); };
    BalanceBitBtn->OnClick = [this] { BalanceBitBtnClick(); };
    DelayBitBtn->OnClick = [this] { DelayBitBtnClick(); };
    LoadBitBtn->OnClick = [this] { LoadBitBtnClick(); };
    SaveBitBtn->OnClick = [this] { SaveBitBtnClick(); };
    CloseBitBtn->OnClick = [this] { CloseBitBtnClick(); };
}

// Reads only; a caller gets a const reference and cannot change the mode through it.
const TDemoForm& TDemoForm::ModeHolder() const { return ::DemoForm ? *::DemoForm : *this; }

TDemoPanelLists TDemoForm::PanelLists() {
    TDemoPanelLists lists;
    lists.DRCoffRadioButton = DRCoffRadioButton;
    lists.DRC2ndRadioButton = DRC2ndRadioButton;
    lists.DRC3rdRadioButton = DRC3rdRadioButton;
    lists.EQSelectRadioButton = EQSelectRadioButton;
    lists.EQSelectComboBox = EQSelectComboBox;
    lists.EffectsLoadRadioButton = EffectsLoadRadioButton;
    lists.EffectsLoadComboBox = EffectsLoadComboBox;
    // The search functions capture this panel, so the returned lists must not be used after it is
    // destroyed.
    lists.FindEqFiles = [this] { FindEqFiles(); };
    lists.FindEffectsFiles = [this] { FindEffectsFiles(); };
    return lists;
}

void TDemoForm::FindEqFiles() { FindDemoEqFiles(); }

void TDemoForm::FindEffectsFiles() { FindDemoEffectsFiles(); }

// ------------------------------------------------------------ master volume

double TDemoForm::MaxMasterDb() const { return 18.0 - 0.5 * VolumeTrackBar->Min(); }

// Positions count downward in level, so the bar's Max is the quietest end: 176 gives 18 - 88 = -70
// dB.
double TDemoForm::MinMasterDb() const { return 18.0 - 0.5 * VolumeTrackBar->Max(); }

// Any mode other than three-channel is answered by the six-channel window. A missing window counts
// as 0 dB, which leaves the master its full range.
float TDemoForm::LargestBoost() const {
    if (InThreeChannelMode()) return ThreeChBalanceForm ? ThreeChBalanceForm->LargestBoost() : 0.0f;
    return SixChBalanceForm ? SixChBalanceForm->LargestBoost() : 0.0f;
}

float TDemoForm::LargestCut() const {
    if (InThreeChannelMode()) return ThreeChBalanceForm ? ThreeChBalanceForm->LargestCut() : 0.0f;
    return SixChBalanceForm ? SixChBalanceForm->LargestCut() : 0.0f;
}

// The trims shift the bounds of the master: the largest boost lowers its ceiling and the largest
// cut, a negative number, raises its floor.
void TDemoForm::LimitMasterVolume() {
    // The casts drop fractions toward zero, which narrows the range at both ends. A boost of 0.5
    // dB gives 17.5, cut to 17, so the top is position 2 and not 1; a cut of -0.5 dB gives -69.5,
    // cut to -69, so the bottom is 174 and not 175.
    const int highestDb = static_cast<int>(MaxMasterDb() - LargestBoost());
    const int lowestDb = static_cast<int>(MinMasterDb() - LargestCut());
    // With a bar from 0 to 176, a boost of 6 dB leaves 18 - 6 = 12 dB, so top is 36 - 24 = 12. A
    // cut of -12 dB leaves -70 + 12 = -58 dB, so bottom is 36 + 116 = 152.
    const int top = qvn::family2::VolumeDbToPosition(highestDb);
    const int bottom = qvn::family2::VolumeDbToPosition(lowestDb);
    // Each move runs the master handler again, which finds the bar within
    // its bounds and applies it.
    if (VolumeTrackBar->Position() > bottom) VolumeTrackBar->SetPosition(bottom);
    if (VolumeTrackBar->Position() < top) VolumeTrackBar->SetPosition(top);
}

void TDemoForm::VolumeTrackBarChange() {
    // The limit must run before the position is read, since it may move the bar. Such a move
    // enters this handler again from inside SetPosition; the inner call finds the bar within
    // bounds, which ends the recursion, and the outer call then applies the same position once
    // more.
    LimitMasterVolume();
    const int position = VolumeTrackBar->Position();
    if (Vol7100Form) Vol7100Form->ApplyDemoVolume(position, MuteCheckBox->Checked());
    ShowVolumeReadout(position);
}

// A changed trim shifts the master's bounds although the master bar itself has not moved, so the
// balance windows need this way in.
void TDemoForm::ApplyMasterVolume() { VolumeTrackBarChange(); }

void TDemoForm::ShowReadout(int position, TLabel* readout) {
    ShowLevel(readout, qvn::kit::kLevelScale.ToDb(position));
}

void TDemoForm::BassTrackBarChange() {
    // Unlike the master, the tone bars have no limit to respect; the position goes straight to the
    // tone window together with the state of the mute box.
    const int position = BassTrackBar->Position();
    if (Bass7100Form) Bass7100Form->ApplyDemoBass(position, MuteCheckBox->Checked());
    ShowBassReadout(position);
}

void TDemoForm::TrebleTrackBarChange() {
    const int position = TrebleTrackBar->Position();
    if (Treble7100Form) Treble7100Form->ApplyDemoTreble(position, MuteCheckBox->Checked());
    ShowTrebleReadout(position);
}

// A bar that moves to 0 dB has run its handler already; it runs once more.
void TDemoForm::ZeroVolBitBtnClick() {
    VolumeTrackBar->SetPosition(kZeroPosition);
    VolumeTrackBarChange();
}

void TDemoForm::ZeroBassBitBtnClick() {
    BassTrackBar->SetPosition(kZeroPosition);
    BassTrackBarChange();
}

void TDemoForm::ZeroTrebleBitBtnClick() {
    TrebleTrackBar->SetPosition(kZeroPosition);
    TrebleTrackBarChange();
}

// ------------------------------------------------------- mute and loudness

void TDemoForm::MuteCheckBoxClick() {
    // The box's current state is sent, not a toggle, so calling this again without a click is
    // harmless to the setting.
    const bool mute = MuteCheckBox->Checked();
    TConfigData7100Form* dev1 = Dev1();
    if (InThreeChannelMode() && dev1) dev1->SetMuteAll(mute);
    if (InSixChannelMode()) {
        if (dev1) dev1->SetMuteAll(mute);
        if (TConfigData7100Form* dev2 = Dev2()) dev2->SetMuteAll(mute);
    }
}

// Both chips get the file whatever the mode.
void TDemoForm::LoudnessCheckBoxClick() {
    // Going through the two LoadConfig methods gives each chip its own temporary mute, and the
    // second call does nothing when there is no second chip.
    const std::string file = LoudnessCheckBox->Checked() ? "LOUDON.cfg" : "LOUDOFF.cfg";
    LoadConfigDev1(file);
    LoadConfigDev2(file);
}

// ------------------------------------------------------------ file loads

void TDemoForm::LoadConfigDev1(const std::string& name) { LoadUnderMute(Dev1(), name); }

void TDemoForm::LoadConfigDev2(const std::string& name) { LoadUnderMute(Dev2(), name); }

// Calls LoadAndSend directly, without the mute guard that LoadConfigDev1 and LoadConfigDev2 use.
// With neither mode flag at 1, nothing is loaded.
void TDemoForm::LoadSpectrumConfig(const std::string& name) {
    TConfigData7100Form* dev1 = Dev1();
    if (InThreeChannelMode() && dev1) dev1->LoadAndSend(name);
    if (InSixChannelMode()) {
        if (dev1) dev1->LoadAndSend(name);
        if (TConfigData7100Form* dev2 = Dev2()) dev2->LoadAndSend(name);
    }
}

// The qualified name is required: inside the class, a plain LoadListFile finds this member and
// hides the free function. The returned bool can be dropped because a failed open has already been
// reported through actions_.
void TDemoForm::LoadListFile(const std::string& name) { qvn::family2::LoadListFile(name, *actions_); }

void TDemoForm::ReadDemoFile(qvn::sys::TextReader& file) { qvn::family2::ReadDemoFile(file, *actions_); }

void TDemoForm::ResetBoard() {
    // The main window does the reset when it exists; the bus window is the fallback, and with
    // neither the board is left alone.
    if (QV_MAIN)
        QV_MAIN->ResetBoard();
    else if (I2CForm)
        I2CForm->PulseResetLine();
}

void TDemoForm::OpenDemoFile() {
    OpenDialog2->SetDefaultExt("demo");
    OpenDialog2->SetFileName("*.demo");
    // A cancelled dialog leaves the chips and the panel as they are.
    if (!OpenDialog2->Execute()) return;
    const std::string name = OpenDialog2->FileName();
    qvn::sys::TextReader file;
    // Opening is tried before the reset, so a file that cannot be opened costs the user no chip
    // settings.
    if (!file.Open(name)) {
        actions_->ReportOpenError(name);
        return;
    }
    // The chips start from their power-up values only when the file that
    // sets them up is at hand.
    ResetBoard();
    ReadDemoFile(file);
}

bool TDemoForm::ReloadDefaultDemo(bool ask) {
    qvn::sys::TextReader file;
    // The file is opened before the question is put, so the user is never asked to confirm a
    // reload that cannot happen.
    if (!file.Open(kDefaultDemo)) {
        actions_->ReportOpenError(kDefaultDemo);
        return false;
    }
    if (ask && Application->MessageBox("Changes have been made within the Detail GUI.\n"
                                       "The Default Demo Data will be reloaded.\n",
                                       "Warning ", MB_OKCANCEL) == IDCANCEL)
        return false;
    ReadDemoFile(file);
    // Reached only after the file has been read; a cancelled or failed reload leaves the change
    // mark untouched.
    if (TConfigData7100Form* dev1 = Dev1()) dev1->SetChanged(0);
    // Back to the panel's first choices; a choice that changes runs its
    // handler, which loads its file or sends the mute.
    SA10RadioButton->SetChecked(true);
    SA_LR_RadioButton->SetChecked(false);
    VURadioButton->SetChecked(false);
    DRCoffRadioButton->SetChecked(true);
    DRC2ndRadioButton->SetChecked(false);
    DRC3rdRadioButton->SetChecked(false);
    // Unlike the spectrum and DRC groups, these two groups end with no row chosen. Captions and
    // list selections are not touched here.
    for (TRadioButton* r : EQSelectRadioButton) r->SetChecked(false);
    for (TRadioButton* r : EffectsLoadRadioButton) r->SetChecked(false);
    MuteCheckBox->SetChecked(false);
    LoudnessCheckBox->SetChecked(false);
    return true;
}

// ------------------------------------------------------------ DRC and rows

void TDemoForm::DRCoffRadioButtonClick() { LoadListFile("DRCOFF.dr71"); }
void TDemoForm::DRC2ndRadioButtonClick() { LoadListFile("DRC1.dr71"); }
void TDemoForm::DRC3rdRadioButtonClick() { LoadListFile("DRC2.dr71"); }

// The chosen row shows its file as its caption; every other row offers its
// list for choosing another one, which sends nothing until its radio button
// is clicked.
template <std::size_t N>
void TDemoForm::ChoiceRowClick(std::array<TRadioButton*, N>& radios, std::array<TComboBox*, N>& combos,
                               int row) {
    // The row indexes the arrays without a range check, so it must lie in 0 to N - 1; BindEvents
    // passes only such values.
    const std::size_t chosen = std::size_t(row);
    for (std::size_t k = 0; k < N; ++k) combos[k]->SetVisible(k != chosen);
    // All captions are refreshed, not just the chosen one, because a user may have picked another
    // file in a visible list since the last click. Clicking effects row 2 hides list 2, shows
    // lists 0, 1 and 3, and loads the text of list 2.
    for (std::size_t k = 0; k < N; ++k) radios[k]->SetCaption(combos[k]->Text());
    LoadListFile(combos[chosen]->Text());
}

void TDemoForm::EQSelectRadioButtonClick(int row) { ChoiceRowClick(EQSelectRadioButton, EQSelectComboBox, row); }

void TDemoForm::EffectsLoadRadioButtonClick(int row) {
    ChoiceRowClick(EffectsLoadRadioButton, EffectsLoadComboBox, row);
}

// -------------------------------------------------------------- spectrum

// A view chosen while one is on screen replaces it; while none is, the
// choice only loads its settings.
void TDemoForm::ShowSpectrumView(int view, bool evenWhenHidden) {
    // Visibility is gathered before anything is hidden; hiding first would lose the fact that a
    // view was on screen. If SA10 is up and view 1 is chosen, SA10 is hidden and SA_LR shown; if
    // all were hidden, nothing appears unless evenWhenHidden is set.
    bool anyVisible = false;
    for (int v = 0; v < 3; ++v)
        if (TForm* f = SpectrumView(v); f && f->Visible()) anyVisible = true;
    for (int v = 0; v < 3; ++v)
        if (v != view)
            if (TForm* f = SpectrumView(v)) f->Hide();
    if (TForm* f = SpectrumView(view); f && (anyVisible || evenWhenHidden)) f->Show();
}

void TDemoForm::SA10RadioButtonClick() {
    // The false keeps a mere choice from opening a window; only SpecAnalyzerBitBtnClick passes
    // true.
    ShowSpectrumView(0, false);
    LoadSpectrumConfig(kSpectrumFiles[0]);
}

void TDemoForm::SA_LR_RadioButtonClick() {
    ShowSpectrumView(1, false);
    LoadSpectrumConfig(kSpectrumFiles[1]);
}

void TDemoForm::VURadioButtonClick() {
    ShowSpectrumView(2, false);
    LoadSpectrumConfig(kSpectrumFiles[2]);
}

void TDemoForm::SpecAnalyzerBitBtnClick() {
    const TRadioButton* radios[3] = {SA10RadioButton, SA_LR_RadioButton, VURadioButton};
    for (int v = 0; v < 3; ++v) {
        // With no view checked the button does nothing. For a checked one the settings are loaded
        // before the window appears, and the timer is enabled last.
        if (!radios[v]->Checked()) continue;
        LoadSpectrumConfig(kSpectrumFiles[v]);
        ShowSpectrumView(v, true);
        if (QV_MAIN && QV_MAIN->SATimer) QV_MAIN->SATimer->SetEnabled(true);
    }
}

// ------------------------------------------------------ balance and delay

void TDemoForm::BalanceBitBtnClick() {
    // ShowOneOf also hides the other mode's window, so one left open from before a mode change
    // goes away on the next click.
    if (InThreeChannelMode()) ShowOneOf(ThreeChBalanceForm, SixChBalanceForm);
    if (InSixChannelMode()) ShowOneOf(SixChBalanceForm, ThreeChBalanceForm);
}

// The three-channel delay window keeps the chip it was last selected for.
void TDemoForm::DelayBitBtnClick() {
    if (InThreeChannelMode()) ShowOneOf(ThreeChDelayForm, SixChDelayForm);
    if (InSixChannelMode()) ShowOneOf(SixChDelayForm, ThreeChDelayForm);
}

// ------------------------------------------------------------ demo files

void TDemoForm::LoadBitBtnClick() { OpenDemoFile(); }

// The panel writes no demo files; the button stays hidden.
void TDemoForm::SaveBitBtnClick() {}

// Hiding keeps the object alive, so its bar positions and choices are still there when it is shown
// again.
void TDemoForm::CloseBitBtnClick() { Hide(); }
