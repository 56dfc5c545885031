// The pictures behind the pages: drawn at 720 x 540 from the same places as
// the page's parts, so that every node button, block and label has its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOPPageFixture.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPPageDiagram.h"

using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;
using qvn::test::PageBench;
using qvn::test::GlyphColour;
using qvn::test::PageOf;

namespace {

TEST(ZOPPageDiagram, LinesMeetEveryButtonAndLabel) {
    for (int page = 1; page <= 2; ++page) {
        const TZOPPage::TPageDesign& d = page == 1 ? TZOPFormPage1::Design() : TZOPFormPage2::Design();
        TBitmap picture;
        qvn::family2::DrawPageDiagram(picture, d);
        ASSERT_EQ(picture.Width(), 720);
        ASSERT_EQ(picture.Height(), 540);
        // Lines cross the ring just outside a part's box: a node has a line
        // in and a line out, a label or block at least one.
        auto crossings = [&](TRect r) {
            r = Rect(r.Left - 1 - d.ImageLeft, r.Top - 1 - d.ImageTop, r.Right - d.ImageLeft, r.Bottom - d.ImageTop);
            std::vector<TPoint> ring;
            for (int x = r.Left; x <= r.Right; ++x) ring.push_back({x, r.Top});
            for (int y = r.Top + 1; y <= r.Bottom; ++y) ring.push_back({r.Right, y});
            for (int x = r.Right - 1; x >= r.Left; --x) ring.push_back({x, r.Bottom});
            for (int y = r.Bottom - 1; y > r.Top; --y) ring.push_back({r.Left, y});
            int runs = 0;
            bool prev = picture.Canvas()->Pixels(ring.back().X, ring.back().Y) == clBlack;
            for (const TPoint& p : ring) {
                const bool black = picture.Canvas()->Pixels(p.X, p.Y) == clBlack;
                if (black && !prev) ++runs;
                prev = black;
            }
            return runs;
        };
        for (const auto& r : kGainNodeTable) {
            if (r.Page != page) continue;
            EXPECT_GE(crossings(Bounds(r.Left, r.Top, r.Width, r.Height)), 2) << r.Button;
        }
        for (int i = 0; i < d.BlockCount; ++i) {
            TRect box;
            ASSERT_TRUE(qvn::family2::DiagramPart(d, d.Blocks[i].Name, box));
            EXPECT_GE(crossings(box), 1) << d.Blocks[i].Name;
        }
        for (int i = 0; i < d.LabelCount; ++i) {
            TRect box;
            ASSERT_TRUE(qvn::family2::DiagramPart(d, d.Labels[i].Name, box));
            EXPECT_GE(crossings(box), 1) << d.Labels[i].Name;
        }
        // Every point of every line names a part of the page or a place.
        for (const auto& line : qvn::family2::DiagramLines(d))
            for (const auto& p : line) {
                TRect box;
                EXPECT_TRUE(p.Part.empty() || qvn::family2::DiagramPart(d, p.Part, box)) << p.Part;
            }
    }
}

TEST(ZOPPageDiagram, ThePagesShowTheirPictureAndGlyphs) {
    PageBench bench({{"ZVA7100", 0x68}});
    for (int page = 1; page <= 2; ++page) {
        TZOPPage* p = PageOf(page, 0);
        EXPECT_EQ(p->Diagram->Picture()->Width(), 720);
        EXPECT_EQ(p->Diagram->Picture()->Height(), 540);
        EXPECT_EQ(GlyphColour(p->LegendButtons[0]), qvn::family2::kGlyphZero);
        EXPECT_EQ(GlyphColour(p->LegendButtons[1]), qvn::family2::kGlyphOne);
        EXPECT_EQ(GlyphColour(p->LegendButtons[2]), qvn::family2::kGlyphOther);
        for (int row = 0; row < kGainNodeCount; ++row)
            if (TSpeedButton* b = p->NodeButton(row)) {
                EXPECT_EQ(b->Glyph()->Width(), 13) << b->Name();
            }
    }
    for (TSpeedButton* b : ZOPPage1[0]->InertButtons) EXPECT_EQ(GlyphColour(b), qvn::family2::kGlyphZero);
}

}  // namespace
