// Block-diagram page 1: 720 x 538 at 252, 106 (plus the chip's offset).
#include "family2/ZOPFormPage1.h"

namespace {

using L = TNodeLabelSpec;

// TZOPPage::BuildLayout takes the address of each row and keeps it with the label, so the rows
// must outlive the page; as constants at namespace scope they do.
constexpr TNodeLabelSpec kLabels[] = {
    {"ALabel", " A ", 101, 33, clBtnFace, {"A"}},
    {"BLabel", " B ", 101, 94, clBtnFace, {"B"}},
    {"CLabel", " C ", 101, 161, clBtnFace, {"C"}},
    {"DLabel", " D ", 101, 227, clBtnFace, {"D"}},
    {"ELabel", " E ", 101, 294, clBtnFace, {"E"}},
    {"FLabel", " F ", 101, 359, clBtnFace, {"F"}},
    {"GLabel", " G ", 101, 426, clBtnFace, {"G"}},
    {"HLabel", " H ", 101, 496, clBtnFace, {"H"}},
    {"aLabel1", " a ", 388, 65, clWhite, {"a"}},
    {"bLabel1", " b ", 390, 276, clWhite, {"b"}},
    {"cLabel1", " c ", 404, 161, clWhite, {"c"}},
    {"dLabel1", " d ", 636, 100, clWhite, {"d"}},
    {"eLabel1", " e ", 641, 270, clWhite, {"e"}},
    {"fLabel1", " f ", 393, 368, clWhite, {"f"}},
    {"gLabel1", " g ", 444, 137, clWhite, {"g", "h,g"}},
    {"hLabel1", " h ", 458, 204, clWhite, {"h", "h,g"}},
    {"aaLabel1", "aa", 622, 179, clWhite, {"aa"}},
    {"abLabel1", "ab", 546, 92, clWhite, {"ab", "ab bypass"}},
    {"acLabel1", "ac", 546, 282, clWhite, {"ac", "ac bypass"}},
    {"adLabel1", "ad", 548, 372, clWhite, {"ad", "ad bypass"}},
    {"YLabel1", "Y", 636, 435, clWhite, {"Y"}, L::Bold16},
    {"zLabel1", "Z", 636, 464, clWhite, {"Z"}, L::Bold16},
};

// BQ4 1 to 6, RD 1 to 3, BQ12 1 to 3.
constexpr TBlockButtonSpec kBlocks[12] = {
    {"BQ4Button1", "BQ4", 459, 68, 25, 25},     {"BQ4Button2", "BQ4", 465, 119, 25, 25},
    {"BQ4Button3", "BQ4", 473, 170, 25, 25},    {"BQ4Button4", "BQ4", 476, 214, 25, 25},
    {"BQ4Button5", "BQ4", 467, 263, 25, 25},    {"BQ4Button6", "BQ4", 457, 355, 25, 25},
    {"RDButton1", "RD", 494, 71, 25, 25},       {"RDButton2", "RD", 500, 264, 25, 25},
    {"RDButton3", "RD", 498, 354, 25, 25},      {"BQ12Button1", "BQ12", 672, 106, 32, 31},
    {"BQ12Button2", "BQ12", 672, 239, 32, 31},  {"BQ12Button3", "BQ12", 674, 348, 32, 31},
};

// G4 to G6 and H4 to H6: the three unused rows below G's and H's nodes.
constexpr TInertButtonSpec kInert[6] = {
    {"G4Button", 134, 430}, {"G5Button", 134, 442}, {"G6Button", 134, 454},
    {"H4Button", 166, 501}, {"H5Button", 166, 513}, {"H6Button", 166, 525},
};

}  // namespace

const TZOPPage::TPageDesign& TZOPFormPage1::Design() {
    // Built on the first call and shared after that. The label count is computed from the array,
    // but the 12 blocks and the 6 inert buttons are written as plain numbers and must change
    // together with their arrays.
    static const TPageDesign design = {
        1,  720, 538, 252, 106, 0, 0, 720, 538, "Image2", kLabels, int(std::size(kLabels)), kBlocks,
        12, kInert, 6, 264, 500, 36, 5,   "Page2BitBtn", "PAGE2", 648, 8,
    };
    return design;
}

// Needs BuildLayout to have run first, because the last loop binds the legend buttons that are
// created there. The handlers get numbers counted from 1, while the arrays count from 0.
void TZOPFormPage1::BuildBlocks() {
    for (int i = 0; i < 6; ++i) {
        BQ4Buttons[std::size_t(i)] = AddBlockButton(kBlocks[i]);
        BQ4Buttons[std::size_t(i)]->OnClick = [this, i] { BQ4ButtonClick(i + 1); };
    }
    for (int i = 0; i < 3; ++i) {
        // The offsets 6 and 9 tie this loop to the order of kBlocks: with i = 2 it takes rows 8
        // and 11, which are RDButton3 and BQ12Button3.
        RDButtons[std::size_t(i)] = AddBlockButton(kBlocks[6 + i]);
        RDButtons[std::size_t(i)]->OnClick = [this, i] { RDButtonClick(i + 1); };
        BQ12Buttons[std::size_t(i)] = AddBlockButton(kBlocks[9 + i]);
        BQ12Buttons[std::size_t(i)]->OnClick = [this, i] { BQ12ButtonClick(i + 1); };
    }
    // The legend's glyphs open node d to aa.
    static constexpr int kDToAa = qvn::family2::FindGainNodeButton(1, "dtoaaButton");
    // The constant is a row of kGainNodeTable, the same kind of number that the node buttons pass
    // to NodeButtonClick. Being static, it can be used in the handler without a capture.
    for (TSpeedButton* b : LegendButtons) b->OnClick = [this] { NodeButtonClick(kDToAa); };
}
