#pragma once
// The diagram pictures behind the block-diagram pages and the node glyphs
// of their layouts, drawn by the program. Every line runs between the
// centres of the page's own parts (node buttons from the gain-node table,
// labels and block buttons from the page's design), so the parts sit on the
// line ends wherever they are moved.
#include <string>
#include <vector>

#include "family2/ZOPPage.h"

namespace qvn::family2 {

inline constexpr int kDiagramWidth = 720;
inline constexpr int kDiagramHeight = 540;

// A point of a line: the centre of a named part of the page moved by dx,
// dy, or (without a name) the point dx, dy itself.
struct TDiagramPoint {
    std::string Part;
    int X = 0;
    int Y = 0;
};
// The points of one line, joined by a horizontal then a vertical stroke.
using TDiagramLine = std::vector<TDiagramPoint>;

// Every line of the page's signal flow, in page pixels.
std::vector<TDiagramLine> DiagramLines(const TZOPPage::TPageDesign& design);
// Where a named part sits on the page, as left, top, width, height; false
// for a name the page does not have.
bool DiagramPart(const TZOPPage::TPageDesign& design, const std::string& name, TRect& bounds);

// The page's picture, kDiagramWidth x kDiagramHeight.
void DrawPageDiagram(TBitmap& picture, const TZOPPage::TPageDesign& design);
// The node glyphs of the layouts, 13 x 13: a cross in a ring of the glyph's
// colour on the button face.
inline constexpr TColor kGlyphZero = RGB(0xE0, 0x00, 0x00);
inline constexpr TColor kGlyphOne = RGB(0x00, 0xA0, 0x00);
inline constexpr TColor kGlyphOther = RGB(0x00, 0x00, 0xE0);
inline constexpr TColor kGlyphFace = RGB(0xC0, 0xC0, 0xC0);
void DrawNodeGlyph(TBitmap& glyph, TColor colour);

}  // namespace qvn::family2
