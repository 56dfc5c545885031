// The gain-node editor: where the node is (source, destination, register),
// its gain as decimal, bytes and dB, and OK / Apply / Cancel.
#include <string>

#include "family2/GainFormUnit.h"
#include "windowkit/Layout.h"

using qvn::kit::GroupBox;

namespace {

const qvn::kit::TTextLook kBoxTitle{nullptr, true, clMaroon, 0};

TEdit* BoldEdit(TWinControl* parent, const std::string& name, const std::string& text, int left, int top,
                int width) {
    TEdit* edit = new TEdit(parent);
    edit->SetName(name);
    edit->SetBounds(left, top, width, 21);
    edit->Font()->SetStyle(fsBold);
    edit->Font()->SetColor(clBlack);
    edit->SetText(text);
    return edit;
}

TLabel* PlainLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top) {
    TLabel* label = new TLabel(parent);
    label->SetName(name);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->Font()->SetStyle(0);
    label->Font()->SetColor(clBlack);
    return label;
}

TPanel* RowPanel(TWinControl* parent, const char* name, int top, int height) {
    TPanel* panel = new TPanel(parent);
    panel->SetName(name);
    panel->SetCaption("");
    panel->SetBounds(24, top, 229, height);
    panel->SetBevelOuter(bvLowered);
    return panel;
}

TBitBtn* EnterButton(TWinControl* parent, const char* name, int top) {
    TBitBtn* button = new TBitBtn(parent);
    button->SetName(name);
    button->SetCaption("Enter");
    button->SetBounds(180, top, 45, 23);
    button->Font()->SetStyle(0);
    button->Font()->SetColor(clBlack);
    return button;
}

}  // namespace

void TGainForm::BuildLayout() {
    SetName("GainForm");
    SetCaption("GainForm");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(24);
    SetTop(27);
    SetClientWidth(275);
    SetClientHeight(235);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    SourceGroupBox = GroupBox(this, "SourceGroupBox", {8, 4, 81, 45}, "Source", kBoxTitle);
    Source = BoldEdit(SourceGroupBox, "Source", "i", 8, 16, 65);
    DestinationGroupBox = GroupBox(this, "DestinationGroupBox", {97, 4, 81, 45}, "Dest.", kBoxTitle);
    Destination = BoldEdit(DestinationGroupBox, "Destination", "j", 8, 16, 65);
    AddressGroupBox = GroupBox(this, "AddressGroupBox", {186, 4, 81, 45}, "Address", kBoxTitle);
    Address = BoldEdit(AddressGroupBox, "Address", "na", 8, 16, 65);
    for (TEdit* e : {Source, Destination, Address}) e->SetEnabled(false);

    GainValueGroupBox = GroupBox(this, "GainValueGroupBox", {8, 54, 259, 140}, "Gain Value", kBoxTitle);
    Image3 = new TImage(GainValueGroupBox);
    Image3->SetName("Image3");
    Image3->SetBounds(6, 20, 12, 12);

    FloatPanel = RowPanel(GainValueGroupBox, "FloatPanel", 16, 31);
    FloatLabel = PlainLabel(FloatPanel, "FloatLabel", "Float", 6, 9);
    FloatEdit = BoldEdit(FloatPanel, "FloatEdit", "0.0", 34, 5, 142);
    FloatEnterBitBtn = EnterButton(FloatPanel, "FloatEnterBitBtn", 4);

    HexPanel = RowPanel(GainValueGroupBox, "HexPanel", 50, 47);
    TLabel** labels[4] = {&Byte1Label, &Byte2Label, &Byte3Label, &Byte4Label};
    TEdit** edits[4] = {&Byte1Edit, &Byte2Edit, &Byte3Edit, &Byte4Edit};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *labels[i] = PlainLabel(HexPanel, "Byte" + n + "Label", "Byte" + n, 8 + 42 * i, 4);
        *edits[i] = BoldEdit(HexPanel, "Byte" + n + "Edit", "00", 8 + 42 * i, 20, 33);
    }
    HexEnterBitBtn = EnterButton(HexPanel, "HexEnterBitBtn", 19);

    dBPanel = RowPanel(GainValueGroupBox, "dBPanel", 101, 31);
    DBLabel = PlainLabel(dBPanel, "DBLabel", "dB", 6, 9);
    dBEdit = BoldEdit(dBPanel, "dBEdit", "0.0", 34, 5, 142);
    dBEdit->SetEnabled(false);
    dBBitBtn = EnterButton(dBPanel, "dBBitBtn", 4);
    dBBitBtn->SetEnabled(false);
    dBBitBtn->SetVisible(false);

    AOKBitBtn = new TBitBtn(this);
    AOKBitBtn->SetName("AOKBitBtn");
    AOKBitBtn->SetCaption("&OK");
    AOKBitBtn->SetBounds(8, 203, 75, 25);
    ApplyBitBtn = new TBitBtn(this);
    ApplyBitBtn->SetName("ApplyBitBtn");
    ApplyBitBtn->SetCaption("&Apply");
    ApplyBitBtn->SetBounds(100, 203, 75, 25);
    ApplyBitBtn->SetDefault(true);
    ApplyBitBtn->SetModalResult(mrOk);
    CancelBitBtn = new TBitBtn(this);
    CancelBitBtn->SetName("CancelBitBtn");
    CancelBitBtn->SetKind(bkCancel);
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
