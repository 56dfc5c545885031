// The debug window: single register access on top, blocks under it, the
// memory group (hidden behind a blank panel until a login) and the chip
// choice with Close at the bottom.
#include <array>
#include <string>

#include "family2/DebugFormUnit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using qvn::kit::GroupBox;
using qvn::kit::kBoldText;

using qvn::kit::TBounds;

namespace {

// For controls made directly with new, such as the combo boxes; the kit helpers take their bounds
// as an argument.
void Place(TControl* c, TBounds b) { c->SetBounds(b.Left, b.Top, b.Width, b.Height); }

// A byte edit (21 pixels high) showing "00".
TEdit* HexEdit(TWinControl* parent, const std::string& name, int left, int top, int width) {
    // The text is "00" whatever the width, so wider fields that should start with more digits have
    // it replaced after the call.
    return qvn::kit::Edit(parent, name, left, top, width, "00");
}

// Five rows (words 0 to 4) of four byte edits under a label and column heads.
void DataBlock(TWinControl* parent, const char* prefix, const char* caption, int left,
               std::array<TEdit*, TDebugForm::kDataEdits>& edits) {
    qvn::kit::Text(parent, {left, 44, 0, 0}, caption, kBoldText);
    // The heads count bytes from 1, while the row labels below count words from 0. Each head
    // starts 6 pixels inside its edit, which begins at left + 14.
    for (int b = 0; b < 4; ++b) qvn::kit::Text(parent, {left + 20 + 36 * b, 62, 0, 0}, " " + std::to_string(b + 1) + " ");
    // The edits are stored row by row, so the array needs room for 20. Word 2, byte index 3 goes
    // to edits[11] and, with the prefix "WriteData", is named "WriteDataWord2Byte4". The last row
    // starts at 174 and ends at 195, above the ZERO buttons at 202.
    for (int w = 0; w < 5; ++w) {
        qvn::kit::Text(parent, {left, 82 + 24 * w, 0, 0}, std::to_string(w));
        for (int b = 0; b < 4; ++b)
            edits[4 * w + b] = HexEdit(parent,
                                       std::string(prefix) + "Word" + std::to_string(w) + "Byte" + std::to_string(b + 1),
                                       left + 14 + 36 * b, 78 + 24 * w, 30);
    }
}

}  // namespace

// Builds the window box by box from top to bottom and sets the starting choices. It binds no
// handlers, so none of the values set here depends on one. Where controls overlap, the order of
// creation decides which lies on top.
void TDebugForm::BuildLayout() {
    SetName("DebugForm");
    qvn::kit::FixedWindow(this, "Debug Form", 358, 618);
    qvn::forms::MoveToDesignPlace(this);
    SetColor(clWhite);

    ByteGroupBox = GroupBox(this, "ByteGroupBox", {4, 4, 350, 236}, "Byte Write/Read");
    qvn::kit::Text(ByteGroupBox, {8, 20, 0, 0}, "REG ADDR");
    RegAddrEdit = HexEdit(ByteGroupBox, "RegAddrEdit", 72, 16, 30);
    ReadRadioButton = qvn::kit::Radio(ByteGroupBox, "ReadRadioButton", {120, 18, 56, 17}, "READ");
    WriteRadioButton = qvn::kit::Radio(ByteGroupBox, "WriteRadioButton", {180, 18, 64, 17}, "WRITE");
    WriteRadioButton->SetChecked(true);
    GOBitBtn = qvn::kit::NamedButton(ByteGroupBox, "GOBitBtn", {270, 14, 70, 25}, "GO");
    // Pressing Enter in an edit of this window triggers GO, because it is the default button.
    GOBitBtn->SetDefault(true);
    DataBlock(ByteGroupBox, "WriteData", "WRITE DATA", 8, WriteData);
    DataBlock(ByteGroupBox, "ReadData", "READ DATA", 180, ReadData);
    ZeroWriteDataBitBtn = qvn::kit::NamedButton(ByteGroupBox, "ZeroWriteDataBitBtn", {40, 202, 75, 25}, "ZERO");
    ZeroReadDataBitBtn = qvn::kit::NamedButton(ByteGroupBox, "ZeroReadDataBitBtn", {212, 202, 75, 25}, "ZERO");

    BlockGroupBox = GroupBox(this, "BlockGroupBox", {4, 244, 350, 126}, "Block Write/Read");
    qvn::kit::Text(BlockGroupBox, {8, 22, 0, 0}, "START");
    BlockStartAddrEdit = HexEdit(BlockGroupBox, "BlockStartAddrEdit", 50, 18, 30);
    qvn::kit::Text(BlockGroupBox, {96, 22, 0, 0}, "STOP");
    BlockStopAddrEdit = HexEdit(BlockGroupBox, "BlockStopAddrEdit", 132, 18, 30);
    qvn::kit::Text(BlockGroupBox, {180, 22, 0, 0}, "BYTES");
    BlockBytesEdit = HexEdit(BlockGroupBox, "BlockBytesEdit", 222, 18, 50);
    // Disabled, so the user can't type in it; its text can still be set from code.
    BlockBytesEdit->SetEnabled(false);
    // This panel is the parent of the two mode buttons, so they exclude each other as a group of
    // their own.
    TPanel* modes = qvn::kit::Panel(BlockGroupBox, {8, 48, 334, 28}, clWhite);
    modes->SetName("BlockModePanel");
    BlockRadioButton = qvn::kit::Radio(modes, "BlockRadioButton", {8, 5, 100, 17}, "SEQUENTIAL");
    RandomRadioButton = qvn::kit::Radio(modes, "RandomRadioButton", {180, 5, 90, 17}, "RANDOM");
    RandomRadioButton->SetChecked(true);
    BlockWriteBitBtn =
        qvn::kit::NamedButton(BlockGroupBox, "BlockWriteBitBtn", {8, 86, 160, 28}, "WRITE DATA TO CHIP");
    BlockReadBitBtn =
        qvn::kit::NamedButton(BlockGroupBox, "BlockReadBitBtn", {182, 86, 160, 28}, "READ DATA FROM CHIP");
    // The hint text appears only with ShowHint on, which the next call sets.
    BlockReadBitBtn->SetHint("Reads every address starting at zero and saves the data in a file");
    BlockReadBitBtn->SetShowHint(true);

    PeekPokeGroupBox = GroupBox(this, "PeekPokeGroupBox", {4, 374, 350, 166}, "Peek/Poke");
    // The group starts hidden and is also covered by BlankPanel, which has the same bounds.
    // Showing it therefore means changing the visibility of both.
    PeekPokeGroupBox->SetVisible(false);
    qvn::kit::Text(PeekPokeGroupBox, {8, 18, 0, 0}, "DATA BLOCK");
    DataBlockComboBox = new TComboBox(PeekPokeGroupBox);
    DataBlockComboBox->SetName("DataBlockComboBox");
    Place(DataBlockComboBox, {80, 14, 140, 21});
    for (const char* item : {"DSP Coeff RAM", "DSP Data RAM", "Delay RAM", "CPU Internal RAM", "MCU External RAM",
                             "ESFR Registers"})
        DataBlockComboBox->Items()->Add(item);
    // Repeats the first entry of the list above, so the two have to be changed together.
    DataBlockComboBox->SetText("DSP Coeff RAM");
    PeekRadioButton = qvn::kit::Radio(PeekPokeGroupBox, "PeekRadioButton", {230, 16, 54, 17}, "PEEK");
    PeekRadioButton->SetChecked(true);
    PokeRadioButton = qvn::kit::Radio(PeekPokeGroupBox, "PokeRadioButton", {288, 16, 56, 17}, "POKE");
    // One half of the group. As the halves differ only in names, position and the button's
    // caption, one loop builds both and stores the controls through these addresses of form
    // members.
    struct Side {
        const char* name;
        int left;
        TEdit** start;
        TEdit** size;
        std::array<TEdit*, 8>* edits;
        TBitBtn** go;
        TBitBtn** data;
        const char* dataCaption;
    };
    const Side sides[] = {
        {"Peek", 8, &PeekStartAddrEdit, &PeekSizeEdit, &PeekEdit, &PeekGoBitBtn, &PeekDataBitBtn,
         "READ DATA FROM CHIP"},
        {"Poke", 180, &PokeStartAddrEdit, &PokeSizeEdit, &PokeEdit, &PokeGoBitBtn, &PokeDataBitBtn,
         "WRITE DATA TO CHIP"},
    };
    // With left = 180 the Poke address and size edits start at 290 and end at 338. HexEdit gives
    // them "00", which is then replaced by four digits.
    for (const Side& s : sides) {
        const std::string n = s.name;
        qvn::kit::Text(PeekPokeGroupBox, {s.left, 44, 0, 0}, "START ADDR");
        *s.start = HexEdit(PeekPokeGroupBox, n + "StartAddrEdit", s.left + 110, 40, 48);
        (*s.start)->SetText("0000");
        qvn::kit::Text(PeekPokeGroupBox, {s.left, 66, 0, 0}, "Num of Addrs(int)");
        *s.size = HexEdit(PeekPokeGroupBox, n + "SizeEdit", s.left + 110, 62, 48);
        (*s.size)->SetText("0000");
        for (int b = 0; b < 4; ++b)
            qvn::kit::Text(PeekPokeGroupBox, {s.left + 6 + 36 * b, 86, 0, 0}, " " + std::to_string(b + 1) + " ");
        // Eight edits in two rows of four: for Poke, i = 5 gives column 1 of row 1, so "PokeEdit6"
        // sits at 216, 122. The second row ends at 143, one pixel above the buttons, which leaves
        // no room for taller edits.
        for (int i = 0; i < 8; ++i)
            (*s.edits)[i] = HexEdit(PeekPokeGroupBox, n + "Edit" + std::to_string(i + 1), s.left + 36 * (i % 4),
                                    100 + 22 * (i / 4), 30);
        *s.go = qvn::kit::NamedButton(PeekPokeGroupBox, n + "GoBitBtn", {s.left, 144, 32, 20}, "GO");
        *s.data = qvn::kit::NamedButton(PeekPokeGroupBox, n + "DataBitBtn", {s.left + 34, 144, 132, 20}, s.dataCaption);
    }
    // Has to be made after PeekPokeGroupBox to lie over it, and its bounds have to follow those of
    // that box.
    BlankPanel = qvn::kit::Panel(this, {4, 374, 350, 166}, clWhite, bvNone);
    BlankPanel->SetName("BlankPanel");

    ControlsGroupBox = GroupBox(this, "ControlsGroupBox", {4, 544, 350, 70}, "Controls");
    qvn::kit::Text(ControlsGroupBox, {8, 18, 0, 0}, "Chip Selection");
    I2CAddrComboBox = new TComboBox(ControlsGroupBox);
    I2CAddrComboBox->SetName("I2CAddrComboBox");
    Place(I2CAddrComboBox, {8, 36, 140, 21});
    for (const char* item : {"1st device", "2nd device", "3rd device", "4th device"})
        I2CAddrComboBox->Items()->Add(item);
    I2CAddrComboBox->SetText("1st device");
    // Made first, so that Close lies over it: it is reached only through
    // its accelerator key.
    HiddenButton = new TButton(ControlsGroupBox);
    // The ampersand in the caption below makes "*" the accelerator. The bounds equal those of
    // CloseBitBtn, so Close covers this button completely; if one is moved, the other has to move
    // with it.
    HiddenButton->SetName("HiddenButton");
    HiddenButton->SetCaption("Login&*");
    Place(HiddenButton, {240, 30, 90, 28});
    CloseBitBtn = qvn::kit::NamedButton(ControlsGroupBox, "CloseBitBtn", {240, 30, 90, 28}, "&Close");
    CloseBitBtn->SetKind(bkClose);
    // Setting the kind of a TBitBtn replaces its caption with the stock one, so the caption is set
    // again afterwards.
    CloseBitBtn->SetCaption("&Close");

    OpenDialog1 = new TOpenDialog();
    SaveDialog1 = new TSaveDialog();
    // Added to the options already set, so that the others are kept. The dialog then asks before
    // an existing file is chosen for saving.
    SaveDialog1->SetOptions(SaveDialog1->Options() | ofOverwritePrompt);
}
