// The dither window: the two mix rows and the three gain rows, each a
// decimal edit and four byte edits with their Enter buttons; the seeds; the
// density and sample-size buttons; OK, Apply and Cancel.
#include <string>

#include "family2/Dither7100Unit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

namespace {

// Creates the window's controls once, top to bottom, and keeps the edits and buttons it will need
// later in the form's members. One loop builds the two mix rows and the three gain rows, so a row
// number picks the same row in the name tables, DecimalEdits, ByteEdits and both Enter button
// arrays. The seeds, the two radio groups and the bottom buttons follow with fixed places.
// Positions inside a group box count from that box, not from the window.
const TTextLook kBoxTitle{nullptr, true, clMaroon, 0};

void AddLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top) {
    Text(parent, left, top, caption, kPlainText)->SetName(name);
}

}  // namespace

void TDither7100Form::BuildLayout() {
    SetName("Dither7100Form");
    FixedWindow(this, "DITHER", 200, 120, 414, 465);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    AddLabel(this, "TitleLabel", "DITHER Selections", 150, 4);

    // The order of these names is the row index used by the member arrays, and each name is the
    // stem of the row's control names, such as LFSR1Edit and LFSR1FltBitBtn. Reordering one table
    // without the other would put a label beside the wrong edit.
    static const char* const kRowNames[kRows] = {"LFSR1", "LFSR2", "Dither1too", "Dither2top", "Dither3toq"};
    static const char* const kRowLabels[kRows] = {"LFSR1 Mix", "LFSR2 Mix", "Dither1 to o", "Dither2 to p",
                                                  "Dither3 to q"};
    TGroupBox* mixer = GroupBox(this, "LFSRGroupBox", {8, 22, 398, 110}, "LFSR MIXER PARAMETERS", kBoxTitle);
    TGroupBox* gains = GroupBox(this, "MixerGainGroupBox", {8, 136, 398, 160}, "MIXER GAIN VALUES", kBoxTitle);
    for (int i = 0; i < kRows; ++i) {
        TGroupBox* box = i < 2 ? mixer : gains;
        // The row count starts again in the second box: rows 0 and 1 get tops 30 and 78 in the
        // mixer box, and rows 2, 3 and 4 get 30, 78 and 126 in the gains box.
        const int top = 30 + 48 * (i < 2 ? i : i - 2);
        const std::string n = kRowNames[i];
        // The suffix counts over both boxes, so byte names do not repeat: the first gain row, i =
        // 2, has Byte1Edit3 to Byte4Edit3.
        const std::string k = std::to_string(i + 1);
        AddLabel(box, n + "Label", kRowLabels[i], 8, top - 14);
        // Wide enough for a whole decimal text ("-16.00000000000000000000000").
        DecimalEdits[std::size_t(i)] = Edit(box, n + "Edit", 8, top, 170, "0.0", kPlainText);
        FltBitBtns[std::size_t(i)] = NamedButton(box, n + "FltBitBtn", {182, top, 36, 23}, "Enter", kPlainText);
        for (int b = 0; b < 4; ++b) {
            const std::string byte = "Byte" + std::to_string(b + 1);
            // The bytes stand 32 apart from 226, so the last edit covers 322 to 350 and clears the
            // Enter button at 354.
            AddLabel(box, byte + "Label" + k, byte, 226 + 32 * b, top - 14);
            ByteEdits[std::size_t(i)][std::size_t(b)] =
                Edit(box, byte + "Edit" + k, 226 + 32 * b, top, 28, "00", kPlainText);
        }
        HexBitBtns[std::size_t(i)] = NamedButton(box, n + "HexBitBtn", {354, top, 36, 23}, "Enter", kPlainText);
    }

    TGroupBox* seeds = GroupBox(this, "SeedGroupBox", {8, 300, 130, 120}, "DITHER SEEDS", kBoxTitle);
    AddLabel(seeds, "LFSR1seedLabel", "LFSR1 (hex)", 8, 18);
    LFSR1seed = Edit(seeds, "LFSR1seed", 8, 32, 40, "00", kPlainText);
    AddLabel(seeds, "LFSR2seedLabel", "LFSR2 (hex)", 8, 62);
    LFSR2seed = Edit(seeds, "LFSR2seed", 8, 76, 40, "00", kPlainText);

    TGroupBox* pdf = GroupBox(this, "PDFModeGroupBox", {144, 300, 110, 120}, "PDF MODES", kBoxTitle);
    PDFModeQuadratureRadioButton =
        Radio(pdf, "PDFModeQuadratureRadioButton", {10, 20, 150, 17}, "Quadratic", kPlainText);
    PDFModeTriangularRadioButton =
        Radio(pdf, "PDFModeTriangularRadioButton", {10, 44, 150, 17}, "Triangular", kPlainText);
    PDFModeOffRadioButton = Radio(pdf, "PDFModeOffRadioButton", {10, 68, 150, 17}, "OFF", kPlainText);

    TGroupBox* lsb = GroupBox(this, "LSBGroupBox", {260, 300, 146, 120}, "LSB INSERTION TOOL", kBoxTitle);
    static const char* const kSizes[5] = {"16 bit Sample Size", "18 bit Sample Size", "20 bit Sample Size",
                                          "24 bit Sample Size", "32 bit Sample Size"};
    // The array index follows kSizes, so index 0 is 16 bit and index 3 is 24 bit, while the
    // control names count from 1.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "RadioButton" + std::to_string(i + 1);
        SampleSizeRadioButtons[std::size_t(i)] = Radio(lsb, name, {10, 18 + 20 * i, 150, 17}, kSizes[i], kPlainText);
    }

    AOKBitBtn = NamedButton(this, "AOKBitBtn", {60, 432, 80, 23}, "&OK", kPlainText);
    ApplyBitBtn = NamedButton(this, "ApplyBitBtn", {166, 432, 80, 23}, "&Apply", kPlainText);
    CancelBitBtn = NamedButton(this, "CancelBitBtn", {272, 432, 80, 23}, "&Cancel", kPlainText);
}
