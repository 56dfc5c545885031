#include "family2/ZOPPageDiagram.h"

#include <cstring>
#include <limits>

#include "family2/GainNodeTable.h"

namespace qvn::family2 {

namespace {

TPoint Centre(const TRect& r) { return {r.Left + r.Width() / 2, r.Top + r.Height() / 2}; }

// The label's box as its caption fills it in the label's font.
TRect LabelBounds(const TNodeLabelSpec& l) {
    const int chars = int(std::strlen(l.Caption));
    if (l.Font == TNodeLabelSpec::Bold16) return Bounds(l.Left, l.Top, 11 * chars, 19);
    return Bounds(l.Left, l.Top, 6 * chars + 2, 13);
}

bool Contains(const TNodeLabelSpec& l, std::string_view text) {
    for (const char* t : l.Texts)
        if (t && text == t) return true;
    return false;
}

long Distance2(TPoint a, TPoint b) {
    const long dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// The parts a node text stands for, seen from the node's button: a text of
// two nodes ("h,g", "s & t") both of them, else the nearest label of that
// text; a text without label names a block ("Dither1" its Dither button).
std::vector<std::string> PartsOf(const TZOPPage::TPageDesign& d, std::string_view text, TPoint from) {
    std::vector<std::string> all;
    const TNodeLabelSpec* nearest = nullptr;
    long best = std::numeric_limits<long>::max();
    for (int i = 0; i < d.LabelCount; ++i) {
        if (!Contains(d.Labels[i], text)) continue;
        all.push_back(d.Labels[i].Name);
        const long dist = Distance2(Centre(LabelBounds(d.Labels[i])), from);
        if (dist < best) best = dist, nearest = &d.Labels[i];
    }
    const bool twoNodes = text.find(',') != text.npos || text.find('&') != text.npos;
    if (!twoNodes && nearest) return {nearest->Name};
    if (all.empty()) all.push_back(std::string(text) + "Button");
    return all;
}

// The vertical summing line of a destination in a mixer column, or 0 where
// the node's output runs straight to its destination.
int LaneOf(int page, std::string_view destination, int buttonLeft) {
    static const char* const kInner = "abcdefgh";
    static const char* const kOutputs = "UVWXYZ";
    if (destination.size() != 1) return 0;
    const char c = destination[0];
    if (page == 1 && buttonLeft < 300) {
        if (const char* p = std::strchr(kInner, c)) return 214 + 12 * int(p - kInner);
    } else if (page == 1 && buttonLeft > 500) {
        if (c == 'd') return 600;
        if (c == 'e') return 612;
    } else if (page == 2 && buttonLeft > 480) {
        if (const char* p = std::strchr(kOutputs, c)) return 520 + 12 * int(p - kOutputs);
    }
    return 0;
}

// The paths through the blocks, which the node table does not know.
const std::vector<TDiagramLine>& BlockLines(int page) {
    static const std::vector<TDiagramLine> page1 = {
        {{"aLabel1"}, {"BQ4Button1"}, {"RDButton1"}},
        {{"gLabel1"}, {"BQ4Button2"}},
        {{"cLabel1"}, {"BQ4Button3"}},
        {{"hLabel1"}, {"BQ4Button4"}},
        {{"bLabel1"}, {"BQ4Button5"}, {"RDButton2"}},
        {{"fLabel1"}, {"BQ4Button6"}, {"RDButton3"}},
        {{"dLabel1"}, {"BQ12Button1"}},
        {{"aaLabel1"}, {"BQ12Button2"}},
        {{"eLabel1"}, {"BQ12Button3"}},
        // G's and H's columns run on through their unused rows.
        {{"G2YButton"}, {"G6Button"}},
        {{"H2zButton"}, {"H6Button"}},
    };
    static const std::vector<TDiagramLine> page2 = {
        {{"Ch1Label"}, {"BTButton1"}, {"BT1Label"}},
        {{"Ch2Label"}, {"BTButton2"}, {"BT2Label"}},
        {{"Ch3Label"}, {"BTButton3"}, {"BT3Label"}},
        {{"uLabel1"}, {"VolButton1"}, {"LoudButton1"}, {"iLabel1"}},
        {{"vLabel1"}, {"VolButton2"}, {"LoudButton2"}, {"kLabel1"}},
        {{"wLabel1"}, {"VolButton3"}, {"LoudButton3"}, {"mLabel1"}},
        {{"iLabel1"}, {"DRCButton1"}, {"jLabel1"}},
        {{"kLabel1"}, {"DRCButton1"}, {"lLabel1"}},
        {{"mLabel1"}, {"DRCButton2"}, {"nLabel1"}},
        {{"sLabel1"}, {"DelayButton1"}, {"zLabel1"}},
        {{"tLabel1"}, {"DelayButton2"}, {"yLabel1"}},
        {{"rLabel2"}, {"DelayButton3"}, {"xLabel1"}},
        {{"rLabel2"}, {"SpectAnalBitBtn"}},
        {{"rLabel2"}, {"", 392, 148}, {"", 392, 398}, {"rLabel1"}},
    };
    return page == 1 ? page1 : page2;
}

}  // namespace

bool DiagramPart(const TZOPPage::TPageDesign& d, const std::string& name, TRect& bounds) {
    for (int i = 0; i < d.LabelCount; ++i)
        if (name == d.Labels[i].Name) return bounds = LabelBounds(d.Labels[i]), true;
    for (int i = 0; i < d.BlockCount; ++i)
        if (name == d.Blocks[i].Name)
            return bounds = Bounds(d.Blocks[i].Left, d.Blocks[i].Top, d.Blocks[i].Width, d.Blocks[i].Height), true;
    for (int i = 0; i < d.InertCount; ++i)
        if (name == d.Inert[i].Name) return bounds = Bounds(d.Inert[i].Left, d.Inert[i].Top, 12, 12), true;
    const int row = FindGainNodeButton(d.Page, name);
    if (row < 0) return false;
    const GainNodeRow& r = kGainNodeTable[std::size_t(row)];
    bounds = Bounds(r.Left, r.Top, r.Width, r.Height);
    return true;
}

std::vector<TDiagramLine> DiagramLines(const TZOPPage::TPageDesign& d) {
    std::vector<TDiagramLine> lines = BlockLines(d.Page);
    for (const GainNodeRow& r : kGainNodeTable) {
        if (r.Page != d.Page) continue;
        const TRect button = Bounds(r.Left, r.Top, r.Width, r.Height);
        const TPoint at = Centre(button);
        for (const std::string& from : PartsOf(d, r.Source, at)) lines.push_back({{from}, {r.Button}});
        const int lane = LaneOf(d.Page, r.Destination, r.Left);
        for (const std::string& to : PartsOf(d, r.Destination, at)) {
            TRect target;
            if (lane && DiagramPart(d, to, target))
                lines.push_back({{r.Button}, {"", lane, at.Y}, {"", lane, Centre(target).Y}, {to}});
            else
                lines.push_back({{r.Button}, {to}});
        }
    }
    return lines;
}

namespace {

TPoint Resolve(const TZOPPage::TPageDesign& d, const TDiagramPoint& p) {
    if (p.Part.empty()) return {p.X, p.Y};
    TRect r;
    if (!DiagramPart(d, p.Part, r)) return {p.X, p.Y};
    const TPoint c = Centre(r);
    return {c.X + p.X, c.Y + p.Y};
}

}  // namespace

void DrawPageDiagram(TBitmap& picture, const TZOPPage::TPageDesign& d) {
    picture.SetSize(kDiagramWidth, kDiagramHeight);
    TCanvas* c = picture.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, kDiagramWidth, kDiagramHeight));

    // Shadows under the blocks.
    c->Brush()->SetColor(clGray);
    for (int i = 0; i < d.BlockCount; ++i) {
        const TBlockButtonSpec& b = d.Blocks[i];
        c->FillRect(Bounds(b.Left + 2 - d.ImageLeft, b.Top + 2 - d.ImageTop, b.Width, b.Height));
    }

    // The signal flow; where a line turns onto a summing line it gets a dot.
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clBlack);
    for (const TDiagramLine& line : DiagramLines(d)) {
        std::vector<TPoint> points;
        for (const TDiagramPoint& p : line) {
            TPoint q = Resolve(d, p);
            q = {q.X - d.ImageLeft, q.Y - d.ImageTop};
            if (!points.empty() && points.back().X != q.X && points.back().Y != q.Y)
                points.push_back({q.X, points.back().Y});
            points.push_back(q);
        }
        c->Polyline(points);
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i].Part.empty()) {
                const TPoint q = Resolve(d, line[i]);
                c->Ellipse(q.X - 2 - d.ImageLeft, q.Y - 2 - d.ImageTop, q.X + 3 - d.ImageLeft, q.Y + 3 - d.ImageTop);
            }
    }

    // The node letters, under the labels that show them on the window.
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(clBlack);
    for (int i = 0; i < d.LabelCount; ++i)
        c->TextOut(d.Labels[i].Left - d.ImageLeft, d.Labels[i].Top - d.ImageTop, d.Labels[i].Caption);
}

void DrawNodeGlyph(TBitmap& glyph, TColor colour) {
    // A multiply cross in a ring on the button face, as the glyph files that
    // replace it at the first recolouring.
    constexpr int kSize = 13;
    glyph.SetSize(kSize, kSize);
    TCanvas* c = glyph.Canvas();
    const double mid = (kSize - 1) / 2.0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double r2 = (x - mid) * (x - mid) + (y - mid) * (y - mid);
            const bool cross = x >= 3 && x <= 9 && (x == y || x == kSize - 1 - y);
            c->SetPixels(x, y, r2 > 6.5 * 6.5 ? kGlyphFace : r2 >= 25.0 || cross ? colour : clWhite);
        }
}

}  // namespace qvn::family2
