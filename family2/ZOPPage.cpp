/*
 * Carries the work common to both diagram pages. A node press relights the labels, then takes the
 * node's subaddress and gain from the chip's register map into the gain editor. LOAD, SAVE and the
 * page switch go through ForMatchingPositions, which runs their work on the page that owns the
 * pressed button and deals with standard exceptions. The derived pages supply the two page lookups
 * and can change how nodes are lit and reset.
 */
#include "family2/ZOPPage.h"

#include <exception>

#include "app/DeviceTable.h"
#include "drivers/DriverHost.h"
#include "family2/BQ7100Unit.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/Dither7100Unit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "regmap/ConfigData7100.h"

using qvn::family2::GainNodeRow;
using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;

std::string ZOPPageCaption(int chipOrder, int page) {
    static const char* const kOrder[4] = {"1st", "2nd", "3rd", "4th"};
    // Clamped to the four names, so -1 gives "1st" and 5 gives "4th" instead of an index outside
    // kOrder.
    const int k = chipOrder < 0 ? 0 : chipOrder > 3 ? 3 : chipOrder;
    return std::string(kOrder[k]) + " 7100 Page " + std::to_string(page);
}

namespace {

constexpr TColor kLit = clLime;

// The detail windows that LOAD hides first, in this order: treble, bass,
// volume, loudness, dither, three-channel delay, BQ4, BQ12, DRC (each by
// the global that the second-family driver points at its own window), and
// the global demo panel, which is never shown; the driver's own panel, the
// one the user sees, stays as it is.
std::vector<TForm*> DetailWindowsInHideOrder() {
    return {Treble7100Form,   Bass7100Form,     Vol7100Form,  Loudness7100Form,
            Dither7100Form,   ThreeChDelayForm, BQ4_7100Form, BQ12_7100Form,
            DRCE7100Form,     DemoForm};
}

}  // namespace

TZOPPage::TZOPPage(const TPageDesign& design, std::uint8_t address, int deviceIndex, const std::string& caption,
                   int offset)
    : Address(address), DeviceIndex(deviceIndex), Offset(offset), page_(design.Page) {
    BuildLayout(design);
    SetCaption(caption);
    SetLeft(design.Left + offset);
    SetTop(design.Top + offset);
}


TSpeedButton* TZOPPage::NodeButton(int row) const {
    if (row < 0 || row >= kGainNodeCount) return nullptr;
    return nodeButtons_[std::size_t(row)];
}

// Rows of the other page hold null in nodeButtons_, so a null button would match the first of
// them; testing it first makes null give -1.
int TZOPPage::RowOfButton(const TObject* button) const {
    for (int row = 0; row < kGainNodeCount; ++row)
        if (button && nodeButtons_[std::size_t(row)] == button) return row;
    return -1;
}

// Looks through the direct children of the page, then of Panel1, then of MapPanel, and returns the
// first match. A panel that is null is skipped by the loop condition.
TControl* TZOPPage::Find(std::string_view name) const {
    const std::vector<const TWinControl*> parents = {this, Panel1, MapPanel};
    for (const TWinControl* parent : parents)
        for (int i = 0; parent && i < parent->ControlCount(); ++i)
            if (parent->Controls(i)->Name() == name) return parent->Controls(i);
    return nullptr;
}

TLabel* TZOPPage::FindLabel(std::string_view name) const {
    for (const TPageLabel& l : labels_)
        if (l.Label->Name() == name) return l.Label;
    return nullptr;
}

// ---------------------------------------------------------------- nodes

void TZOPPage::ResetNodeLabels() {
    for (const TPageLabel& l : labels_) l.Label->SetColor(l.Spec->Colour);
}

// One text can light several labels, so the search does not stop at a match. Unused entries of
// Texts are null and must be tested before the comparison, which would otherwise read through a
// null pointer.
void TZOPPage::LightText(std::string_view text) {
    for (const TPageLabel& l : labels_)
        for (const char* t : l.Spec->Texts)
            if (t && text == t) l.Label->SetColor(kLit);
}

void TZOPPage::LightNode(int row) {
    LightText(kGainNodeTable[std::size_t(row)].Source);
    LightText(kGainNodeTable[std::size_t(row)].Destination);
}

// The page test keeps a row of the other page from disturbing this page's labels. Labels are reset
// before the new node is lit, so the previous node does not stay lit beside it. This happens even
// when the chip has no map; only the editor is then left alone.
void TZOPPage::NodeButtonClick(int row) {
    if (row < 0 || row >= kGainNodeCount || kGainNodeTable[std::size_t(row)].Page != page_) return;
    const GainNodeRow& r = kGainNodeTable[std::size_t(row)];
    ResetNodeLabels();
    LightNode(row);
    TConfigData7100Form* map = ConfigDataForms[DeviceIndex];
    if (!map) return;
    ShowGainEditor(r.Source, r.Destination, qvn::family2::SubaddressOfNode(*map, r),
                   qvn::family2::GainOfNode(*map, r));
}

void TZOPPage::HideDetailWindows() {
    for (TForm* w : DetailWindowsInHideOrder())
        if (w) w->Hide();
}

// -------------------------------------------------------- command panel

template <class Work>
void TZOPPage::ForMatchingPositions(TObject* sender, TBitBtn* TZOPPage::*button, Work work) {
    // The limit of four keeps the position within the range of DeviceIndex (0 to 3) even if
    // DeviceCount is larger. The work receives the position that matched, which LOAD and SAVE use
    // to pick the register map.
    for (int i = 0; i < DeviceCount && i < 4; ++i) {
        TZOPPage* page = SamePageAt(i);
        if (!page || sender != page->*button) continue;
        try {
            work(i, *page);
        } catch (const std::exception&) {
            // The chip's pages go out of sight; the other positions still get
            // their turn.
            page->Hide();
            if (TZOPPage* other = OtherPageAt(i)) other->Hide();
            DriverHost().ShowLowResourcesWarning();
        }
    }
}

namespace {

// The dialog preset as both pages use it; the chosen name, or "" after Cancel.
std::string RunCfgDialog(TFileDialog& dialog) {
    dialog.SetDefaultExt("CFG");
    dialog.SetFileName("*.cfg");
    return dialog.Execute() ? dialog.FileName() : std::string();
}

}  // namespace

void TZOPPage::LoadBitBtnClick(TObject* Sender) {
    ForMatchingPositions(Sender, &TZOPPage::LoadBitBtn, [](int i, TZOPPage& page) {
        // The detail windows are hidden before the dialog opens, so none stays up showing values
        // from before the load.
        page.HideDetailWindows();
        const std::string name = RunCfgDialog(*page.OpenDialog2);
        if (ConfigDataForms[i]) ConfigDataForms[i]->LoadAndSend(name);
        // Has to follow the load, because the glyph colours are taken from the map.
        page.RefreshNodeGlyphs();
    });
}

void TZOPPage::SaveBitBtnClick(TObject* Sender) {
    ForMatchingPositions(Sender, &TZOPPage::SaveBitBtn, [](int i, TZOPPage& page) {
        const std::string name = RunCfgDialog(*page.SaveDialog2);
        // A cancelled dialog writes and reports nothing; a file that cannot
        // be created is reported by the map.
        if (!name.empty() && ConfigDataForms[i]) ConfigDataForms[i]->SaveRegisterFile(name);
    });
}

// Hiding this page stands outside the search, so it happens whether or not a partner page was
// found. The partner is shown first; if that throws a standard exception, ForMatchingPositions
// hides both pages.
void TZOPPage::SwitchPageClick(TObject* Sender) {
    HideGainEditor();
    ForMatchingPositions(Sender, &TZOPPage::SwitchBitBtn, [this](int i, TZOPPage&) {
        if (TZOPPage* other = OtherPageAt(i)) other->Show();
    });
    Hide();
}

void TZOPPage::CloseBitBtnClick() {
    Hide();
    HideGainEditor();
}

// Works in two passes so that the other buttons are already cleared when the chosen one is checked
// and its handler runs. With three buttons and n = 2, the first pass clears 1 and 3 and the second
// checks 2. A null entry still counts as a place, which keeps the numbering of those after it.
void CheckChannelRadio(std::initializer_list<TRadioButton*> buttons, int n) {
    int k = 1;
    for (TRadioButton* b : buttons)
        if (k++ != n && b) b->SetChecked(false);
    k = 1;
    for (TRadioButton* b : buttons)
        if (k++ == n && b) b->SetChecked(true);
}
