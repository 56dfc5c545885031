// The converter window of THexConvertForm: a float edit and four byte edits
// converted into each other with the 5.23 converters.
#include <cstdlib>

#include "drivers/HexConverts.h"

// Builds the controls in code, connects the handlers and calls Create last, once everything is in
// place.
THexConvertForm::THexConvertForm(TComponent*) {
    SetName("HexConvertForm");
    SetCaption("HexConvertForm");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(319);
    SetClientHeight(160);

    // Addresses of the members, so that the loop fills the named fields which ByteEdit and the
    // handlers use later.
    TLabel** labels[4] = {&Byte1Label, &Byte2Label, &Byte3Label, &Byte4Label};
    TEdit** edits[4] = {&Byte1Edit, &Byte2Edit, &Byte3Edit, &Byte4Edit};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        TLabel* label = *labels[i] = new TLabel(this);
        label->SetName("Byte" + n + "Label");
        label->SetCaption("Byte " + n);
        label->SetBounds(16 + 64 * i, 12, 40, 13);
        TEdit* edit = *edits[i] = new TEdit(this);
        edit->SetName("Byte" + n + "Edit");
        // The edits start at 16, 80, 144 and 208; the last ends at 257, clear of the button at
        // 264.
        edit->SetBounds(16 + 64 * i, 28, 49, 21);
    }
    EnterByteButton = new TButton(this);
    EnterByteButton->SetName("EnterByteButton");
    EnterByteButton->SetCaption("Enter");
    EnterByteButton->SetBounds(264, 26, 49, 25);

    FloatLabel = new TLabel(this);
    FloatLabel->SetName("FloatLabel");
    FloatLabel->SetCaption("Float");
    FloatLabel->SetBounds(16, 68, 24, 13);
    FloatEdit = new TEdit(this);
    FloatEdit->SetName("FloatEdit");
    FloatEdit->SetBounds(16, 84, 241, 21);
    EnterFloatButton = new TButton(this);
    EnterFloatButton->SetName("EnterFloatButton");
    EnterFloatButton->SetCaption("Enter");
    EnterFloatButton->SetDefault(true);
    EnterFloatButton->SetBounds(264, 82, 49, 25);

    CancelButton = new TButton(this);
    CancelButton->SetName("CancelButton");
    CancelButton->SetCaption("STOP");
    CancelButton->SetBounds(122, 124, 75, 25);

    EnterFloatButton->OnClick = [this] { EnterFloatButtonClick(); };
    EnterByteButton->OnClick = [this] { EnterByteButtonClick(); };
    FloatEdit->OnChange = [this] { FloatEditChange(); };
    FloatEdit->OnClick = [this] { FloatEditChange(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    Create();
}

THexConvertForm::~THexConvertForm() = default;

// `i` must be 0..3 and is not checked; edit i belongs to data byte i + 1.
TEdit* THexConvertForm::ByteEdit(int i) const {
    TEdit* const edits[4] = {Byte1Edit, Byte2Edit, Byte3Edit, Byte4Edit};
    return edits[i];
}

// Example: "-1" scales to -8388608, the word FF800000, so the edits show ff, 80, 00 and 00.
void THexConvertForm::FloatToByteTexts(std::string_view text, std::uint8_t* bytes) {
    EncodeCoefficient(text, bytes);
    for (int i = 0; i < 4; ++i) ByteEdit(i)->SetText(ByteEditText(bytes[1 + i]));
}

// The way back: ff, 80, 00, 00 loses its top nibble, and the remaining 28 bits F800000 read as -1.
// The bytes must be filled before CoefficientText reads them.
void THexConvertForm::BytesToFloatText(std::uint8_t* bytes, char* text) {
    for (int i = 0; i < 4; ++i) bytes[1 + i] = ByteFromEditText(ByteEdit(i)->Text());
    CoefficientText(bytes, text);
    FloatEdit->SetText(text);
}

void THexConvertForm::EnterFloatButtonClick() {
    const std::string text = FloatEdit->Text();
    // Five bytes because the data starts at index 1; the result is wanted only in the edits, so
    // the buffer is dropped.
    std::uint8_t scratch[5] = {};
    FloatToByteTexts(text, scratch);
}

void THexConvertForm::EnterByteButtonClick() {
    std::uint8_t scratch[5] = {};
    char text[kCoefficientTextSize];
    BytesToFloatText(scratch, text);
}

// Does nothing, so the text that BytesToFloatText puts into the float edit cannot start a
// conversion back.
void THexConvertForm::FloatEditChange() {}

// std::_Exit runs no destructors and no atexit handlers.
void THexConvertForm::CancelButtonClick() { std::_Exit(1); }
