// Block-diagram page 2: 719 x 536 at 322, 89 (plus the chip's offset).
#include "family2/ZOPFormPage2.h"

namespace {

using L = TNodeLabelSpec;

// A word need not belong to one label: rLabel2 and rLabel1 both carry r. The value after the words
// picks the label's font in TZOPPage::BuildLayout; a row without it keeps the font the label takes
// from the form. The rows must outlive the page, which keeps pointers to them.
constexpr TNodeLabelSpec kLabels[] = {
    {"ULabel", " U ", 606, 27, clBtnFace, {"U"}},
    {"VLabel", " V ", 606, 114, clBtnFace, {"V"}},
    {"WLabel", " W ", 606, 201, clBtnFace, {"W"}},
    {"XLabel", " X ", 606, 297, clBtnFace, {"X"}},
    {"YLabel", " Y ", 606, 394, clBtnFace, {"Y"}},
    {"ZLabel", " Z ", 606, 489, clBtnFace, {"Z"}},
    {"Ch1Label", " Ch1 ", 6, 89, clWhite, {"ch1"}},
    {"Ch2Label", " Ch2 ", 6, 180, clWhite, {"ch2"}},
    {"Ch3Label", " Ch3 ", 6, 416, clWhite, {"ch3"}},
    {"BT1Label", " BT1 ", 54, 105, clWhite, {"BT1"}},
    {"BT2Label", " BT2 ", 54, 200, clWhite, {"BT2"}},
    {"BT3Label", " BT3 ", 54, 434, clWhite, {"BT3"}},
    {"uLabel1", " u ", 116, 105, clWhite, {"u"}},
    {"vLabel1", " v ", 116, 200, clWhite, {"v"}},
    {"wLabel1", " w ", 117, 434, clWhite, {"w"}},
    {"iLabel1", " i ", 190, 97, clWhite, {"i"}},
    {"kLabel1", " k ", 192, 186, clWhite, {"k"}},
    {"mLabel1", " m ", 160, 408, clWhite, {"m"}},
    // A DRC bypass word lights what its twin to o, p or q lights.
    {"jLabel1", " j ", 232, 67, clWhite, {"j"}, L::Arial8},
    {"lLabel1", " l ", 228, 218, clWhite, {"l"}, L::Arial8},
    {"nLabel1", " n ", 200, 409, clWhite, {"n"}, L::Arial8},
    {"oLabel1", " o ", 330, 41, clWhite, {"o", "DRCBypass1"}, L::Arial8},
    {"pLabel1", " p ", 330, 241, clWhite, {"p", "DRCBypass2"}, L::Arial8},
    {"qLabel1", " q ", 284, 409, clWhite, {"q", "DRCBypass3"}, L::Arial8},
    {"rLabel2", " r ", 324, 129, clWhite, {"r"}, L::Arial8},
    {"sLabel1", " s ", 374, 121, clWhite, {"s", "s & t"}, L::Arial8},
    {"tLabel1", " t ", 374, 161, clWhite, {"t", "s & t"}, L::Arial8},
    {"zLabel1", " z ", 455, 83, clWhite, {"z"}},
    {"yLabel1", " y ", 455, 179, clWhite, {"y"}},
    // The node Delay3 to p starts at x.
    {"xLabel1", " x ", 453, 282, clWhite, {"x", "Delay3"}},
    {"rLabel1", " r ", 456, 392, clWhite, {"r"}},
};

// B&T 1 to 3, Vol 1 to 3, Loud 1 to 3, DRC 1 and 2, Delay 1 to 3, Dither 1
// to 3 and S.A. (bit buttons).
constexpr TBlockButtonSpec kBlocks[18] = {
    {"BTButton1", "B&&T", 54, 80, 27, 25},
    {"BTButton2", "B&&T", 53, 174, 27, 25},
    {"BTButton3", "B&&T", 53, 410, 27, 25},
    {"VolButton1", "Vol", 140, 18, 25, 25},
    {"VolButton2", "Vol", 138, 252, 25, 25},
    {"VolButton3", "Vol", 146, 477, 25, 25},
    {"LoudButton1", "Loud", 163, 55, 29, 25},
    {"LoudButton2", "Loud", 166, 222, 29, 25},
    {"LoudButton3", "Loud", 173, 445, 29, 25},
    {"DRCButton1", "DRC1,2", 210, 130, 44, 33},
    {"DRCButton2", "DRC3", 190, 350, 44, 33},
    {"DelayButton1", "Delay1", 401, 88, 39, 18},
    {"DelayButton2", "Delay 2", 401, 188, 39, 18},
    {"DelayButton3", "Delay3", 403, 285, 39, 18},
    {"Dither1Button", "Dither1", 352, 21, 39, 18, true},
    {"Dither2Button", "Dither2", 352, 258, 39, 18, true},
    {"Dither3Button", "Dither3", 312, 453, 39, 18, true},
    {"SpectAnalBitBtn", "S.A.", 392, 136, 49, 25, true},
};

}  // namespace

const TZOPPage::TPageDesign& TZOPFormPage2::Design() {
    // This page has no inert buttons: the null pointer is paired with a count of 0, so the loop
    // over them never reads it. The count of 18 must follow the size of kBlocks by hand. The
    // picture starts at 2, -2 and, being 713 by 537, ends at 715, 535.
    static const TPageDesign design = {
        2,       719, 536, 322, 89, 2, -2, 713, 537, "Image1", kLabels, int(std::size(kLabels)), kBlocks,
        18,      nullptr, 0, 216, 496, 40, 8, "Page1BitBtn", "PAGE1", 8, 264,
    };
    return design;
}

// The row offsets follow the order of kBlocks: with i = 1 the first loop takes rows 1, 4, 7, 12
// and 15, the second button of each kind. Tab moves in creation order, so it goes through one
// channel's blocks before the next channel's.
void TZOPFormPage2::BuildBlocks() {
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = std::size_t(i);
        BTButtons[k] = AddBlockButton(kBlocks[i]);
        BTButtons[k]->OnClick = [this, i] { BTButtonClick(i + 1); };
        VolButtons[k] = AddBlockButton(kBlocks[3 + i]);
        VolButtons[k]->OnClick = [this, i] { VolButtonClick(i + 1); };
        LoudButtons[k] = AddBlockButton(kBlocks[6 + i]);
        LoudButtons[k]->OnClick = [this, i] { LoudButtonClick(i + 1); };
        DelayButtons[k] = AddBlockButton(kBlocks[11 + i]);
        DelayButtons[k]->OnClick = [this, i] { DelayButtonClick(i + 1); };
        // The cast is unchecked and holds only because rows 14 to 16 end in true, which makes
        // AddBlockButton create a TBitBtn. Without that flag the object would be a plain TButton
        // and the cast undefined.
        DitherButtons[k] = static_cast<TBitBtn*>(AddBlockButton(kBlocks[14 + i]));
        DitherButtons[k]->OnClick = [this, i] { DitherButtonClick(i + 1); };
    }
    for (int i = 0; i < 2; ++i) {
        // There are two buttons for three DRCs, so the number passed on is the button's, not the
        // DRC's: DRCButtonClick(2) comes from the button captioned DRC3.
        DRCButtons[std::size_t(i)] = AddBlockButton(kBlocks[9 + i]);
        DRCButtons[std::size_t(i)]->OnClick = [this, i] { DRCButtonClick(i + 1); };
    }
    // Row 17 carries the same flag as the dither rows, which the cast to TBitBtn relies on.
    SpectAnalBitBtn = static_cast<TBitBtn*>(AddBlockButton(kBlocks[17]));
    SpectAnalBitBtn->OnClick = [this] { SpectAnalBitBtnClick(); };
}
