// The EEPROM window.
#include "drivers/EPROMUnit.h"

namespace {

// The classic desktop's active caption colour, on which the window's status
// label is drawn.
constexpr TColor kActiveCaption = clNavy;

// Left edge and size are fixed, so the caller chooses only the top, and buttons made here line up
// in one column. The button is placed relative to its parent, and its handler is left for the
// caller to bind.
TButton* Button(TWinControl* parent, const char* caption, int top) {
    TButton* b = new TButton(parent);
    b->SetBounds(24, top, 105, 25);
    b->SetCaption(caption);
    return b;
}

}  // namespace

// The controls are stacked from top to bottom on Panel1, so changing one height means moving every
// control below it. Handlers come last, when the controls and the save dialog exist. The radio
// groups and check boxes get no handler here, so changing a choice starts nothing by itself.
void TEPROMForm::BuildLayout() {
    SetName("EPROMForm");
    SetCaption("EEPROM");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(405);
    SetTop(215);
    SetClientWidth(154);
    SetClientHeight(419);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(0, 0, 154, 419);

    EPROMLabel = new TLabel(Panel1);
    EPROMLabel->SetAutoSize(false);
    EPROMLabel->SetBounds(8, 8, 137, 34);
    EPROMLabel->SetAlignment(taCenter);
    EPROMLabel->SetWordWrap(true);
    EPROMLabel->Font()->SetPixelSize(13);
    EPROMLabel->Font()->SetStyle(fsBold);
    EPROMLabel->SetCaption("ZVA7XXX");

    EPROMRadioGroup = new TRadioGroup(Panel1);
    EPROMRadioGroup->SetBounds(8, 46, 137, 97);
    EPROMRadioGroup->SetCaption("Select Data Size");
    // Insertion order fixes the item index: kSize512 is 0, kSize2048 is 1 and the two "2.1"
    // entries are 2 and 3. Reordering changes what a stored or tested index means.
    for (const char* item : {kSize512, kSize2048, "2.1     512", "2.1     2048"})
        EPROMRadioGroup->Items()->Add(item);
    EPROMRadioGroup->SetItemIndex(0);

    FileGroupBox = new TGroupBox(Panel1);
    FileGroupBox->SetBounds(8, 148, 137, 60);
    FileGroupBox->SetCaption("Select File Type");
    // These are check boxes, not a radio group, so the two file types are independent and both
    // start ticked.
    TextFileCheckBox = new TCheckBox(FileGroupBox);
    TextFileCheckBox->SetBounds(16, 18, 97, 17);
    TextFileCheckBox->SetCaption("Text");
    TextFileCheckBox->SetChecked(true);
    BinaryFileCheckBox = new TCheckBox(FileGroupBox);
    BinaryFileCheckBox->SetBounds(16, 37, 97, 17);
    BinaryFileCheckBox->SetCaption("Binary");
    BinaryFileCheckBox->SetChecked(true);

    TypeEEPROMRadioGroup = new TRadioGroup(Panel1);
    TypeEEPROMRadioGroup->SetBounds(8, 213, 137, 57);
    TypeEEPROMRadioGroup->SetCaption("Select EPROM ");
    TypeEEPROMRadioGroup->Items()->Add("24C04");
    TypeEEPROMRadioGroup->Items()->Add("24C16");
    TypeEEPROMRadioGroup->SetItemIndex(0);

    CreateFilesButton = Button(Panel1, "Create Files", 278);
    WriteToEEPROM = Button(Panel1, "EEPROM Write", 310);
    CloseButton = Button(Panel1, "CLOSE", 342);

    EEPROMStatusLabel = new TLabel(Panel1);
    EEPROMStatusLabel->SetAutoSize(false);
    EEPROMStatusLabel->SetBounds(8, 376, 137, 34);
    EEPROMStatusLabel->SetAlignment(taCenter);
    EEPROMStatusLabel->SetLayout(tlCenter);
    EEPROMStatusLabel->SetWordWrap(true);
    EEPROMStatusLabel->SetColor(kActiveCaption);
    EEPROMStatusLabel->Font()->SetColor(clYellow);
    EEPROMStatusLabel->Font()->SetPixelSize(16);
    EEPROMStatusLabel->SetCaption("Select  a Button");

    SaveDialog = new TSaveDialog;
    // The filter is a run of description and pattern pairs split by bars: eight fields make four
    // entries. A new entry needs both parts, or the later pairs shift.
    SaveDialog->SetFilter("Binary Files|*.bin|Hex Files|*.hex|Text Files|*.txt|All Files|*.*");
    SaveDialog->SetDefaultExt("txt");
    SaveDialog->SetTitle("Save To Text File");

    CreateFilesButton->OnClick = [this] { CreateFilesButtonClick(); };
    WriteToEEPROM->OnClick = [this] { WriteToEEPROMClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
