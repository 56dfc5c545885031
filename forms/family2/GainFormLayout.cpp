// The gain-node editor: where the node is (source, destination, register),
// its gain as decimal, bytes and dB, and OK / Apply / Cancel.
#include <string>

#include "family2/GainFormUnit.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {

// Builds a fixed-size window in three bands: the node's place, the gain value and the closing
// buttons. Small helpers give the three value rows the same panel width and the same Enter column,
// so the rows line up. The controls are stored in the form's members first, and the click and
// activate handlers are attached at the end, when the controls they may use exist.
const TTextLook kBlackBold{nullptr, true, clBlack, 0};

TLabel* PlainLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top) {
    TLabel* label = Text(parent, left, top, caption, kPlainText);
    label->SetName(name);
    return label;
}

// Makes a sunken strip for one value row. Left and width are fixed at 6 and 247, so a row chooses
// just its top and height, and its children are placed from the panel's own corner.
TPanel* RowPanel(TWinControl* parent, const char* name, int top, int height) {
    TPanel* panel = new TPanel(parent);
    panel->SetName(name);
    // A panel takes its name as its caption by default, so the caption is cleared after the name
    // is set; otherwise the name would show behind the row.
    panel->SetCaption("");
    panel->SetBounds(6, top, 247, height);
    panel->SetBevelOuter(bvLowered);
    return panel;
}

// The button ends at 206 + 38 = 244, just inside the 247 wide row panel, so edits in a row must
// stop before 206.
TBitBtn* EnterButton(TWinControl* parent, const char* name, int top) {
    return NamedButton(parent, name, {206, top, 38, 23}, "Enter", kPlainText);
}

}  // namespace

void TGainForm::BuildLayout() {
    SetName("GainForm");
    SetCaption("GainForm");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(24);
    SetTop(27);
    // The client size excludes the title bar and border, so the places below can be reckoned
    // against a full 275 by 235.
    SetClientWidth(275);
    SetClientHeight(235);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    SourceGroupBox = GroupBox(this, "SourceGroupBox", {8, 4, 81, 45}, "Source", kMaroonBold);
    Source = Edit(SourceGroupBox, "Source", 8, 16, 65, "i", kBlackBold);
    DestinationGroupBox = GroupBox(this, "DestinationGroupBox", {97, 4, 81, 45}, "Dest.", kMaroonBold);
    Destination = Edit(DestinationGroupBox, "Destination", 8, 16, 65, "j", kBlackBold);
    AddressGroupBox = GroupBox(this, "AddressGroupBox", {186, 4, 81, 45}, "Address", kMaroonBold);
    Address = Edit(AddressGroupBox, "Address", 8, 16, 65, "na", kBlackBold);
    // These three only show where the node is; disabling them keeps the user from typing over it.
    for (TEdit* e : {Source, Destination, Address}) e->SetEnabled(false);

    GainValueGroupBox = GroupBox(this, "GainValueGroupBox", {8, 54, 259, 140}, "Gain Value", kMaroonBold);
    Image3 = new TImage(GainValueGroupBox);
    Image3->SetName("Image3");
    // Beside the caption, so that the rows below have the group's width.
    Image3->SetBounds(241, 2, 12, 12);

    FloatPanel = RowPanel(GainValueGroupBox, "FloatPanel", 16, 31);
    FloatLabel = PlainLabel(FloatPanel, "FloatLabel", "Float", 6, 9);
    // Wide enough for the longest gain text, "-16.00000000000000000000000".
    FloatEdit = Edit(FloatPanel, "FloatEdit", 32, 5, 172, "0.0", kBlackBold);
    FloatEnterBitBtn = EnterButton(FloatPanel, "FloatEnterBitBtn", 4);

    HexPanel = RowPanel(GainValueGroupBox, "HexPanel", 50, 47);
    // The byte controls are separate members, so the loop writes through their addresses. Both
    // tables must keep byte order, or a label and its edit would land in different members.
    TLabel** labels[4] = {&Byte1Label, &Byte2Label, &Byte3Label, &Byte4Label};
    TEdit** edits[4] = {&Byte1Edit, &Byte2Edit, &Byte3Edit, &Byte4Edit};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *labels[i] = PlainLabel(HexPanel, "Byte" + n + "Label", "Byte" + n, 8 + 42 * i, 4);
        *edits[i] = Edit(HexPanel, "Byte" + n + "Edit", 8 + 42 * i, 20, 33, "00", kBlackBold);
    }
    HexEnterBitBtn = EnterButton(HexPanel, "HexEnterBitBtn", 19);

    dBPanel = RowPanel(GainValueGroupBox, "dBPanel", 101, 31);
    DBLabel = PlainLabel(dBPanel, "DBLabel", "dB", 6, 9);
    dBEdit = Edit(dBPanel, "dBEdit", 32, 5, 172, "0.0", kBlackBold);
    dBEdit->SetEnabled(false);
    dBBitBtn = EnterButton(dBPanel, "dBBitBtn", 4);
    // The dB row is for display: its edit is disabled and its button is both disabled and hidden,
    // though the member still points to a real control.
    dBBitBtn->SetEnabled(false);
    dBBitBtn->SetVisible(false);

    AOKBitBtn = NamedButton(this, "AOKBitBtn", {8, 203, 75, 25}, "&OK");
    ApplyBitBtn = NamedButton(this, "ApplyBitBtn", {100, 203, 75, 25}, "&Apply");
    // The Enter key presses Apply in this window, not OK.
    ApplyBitBtn->SetDefault(true);
    ApplyBitBtn->SetModalResult(mrOk);
    CancelBitBtn = new TBitBtn(this);
    CancelBitBtn->SetName("CancelBitBtn");
    CancelBitBtn->SetKind(bkCancel);
    // Choosing the Cancel kind also sets a standard caption, so this caption has to come after it
    // to keep the C shortcut.
    CancelBitBtn->SetCaption("&Cancel");
    CancelBitBtn->SetBounds(192, 203, 75, 25);

    // FloatEdit's change and exit, and the byte edits' exit, are bound by
    // the coefficient row.
    FloatEnterBitBtn->OnClick = [this] { FloatEnterBitBtnClick(); };
    HexEnterBitBtn->OnClick = [this] { HexEnterBitBtnClick(); };
    AOKBitBtn->OnClick = [this] { AOKBitBtnClick(); };
    ApplyBitBtn->OnClick = [this] { ApplyBitBtnClick(); };
    CancelBitBtn->OnClick = [this] { CancelBitBtnClick(); };
    OnActivate = [this] { FormActivate(); };
}
