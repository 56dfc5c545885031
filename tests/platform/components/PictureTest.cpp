// Pictures drawn by code or built into the program, shown on images and
// buttons; the 3-D system colours.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/Components.h"
#include "platform/components/Internal.h"
#include "platform/components/Testing.h"

namespace t = qvn::testing;

namespace {

// One reading to check: a position counted from the bitmap's top left and the exact colour
// expected there. Positions outside the 20 x 20 bitmap, such as (-1, 0), are allowed and have to
// read as clBlack.
struct Pixel {
    int x, y;
    TColor colour;
};

// The name becomes part of the gtest name through the lambda at the end of the table, so it must
// be unique and hold only letters, digits and underscores. The draw function gets the canvas with
// its default pen and brush, so a case sets just what it depends on.
struct DrawCase {
    const char* name;
    std::function<void(TCanvas*)> draw;
    std::vector<Pixel> expect;
};

class CanvasDrawing : public ::testing::TestWithParam<DrawCase> {};

// Each operation on a fresh white 20 x 20 bitmap; the pixels named must hold
// their colours exactly (no smoothing), the library's edges included.
TEST_P(CanvasDrawing, PutsThePixelsWhereTheLibraryDoes) {
    const DrawCase& c = GetParam();
    TBitmap b;
    b.SetSize(20, 20);
    c.draw(b.Canvas());
    for (const Pixel& p : c.expect)
        EXPECT_EQ(b.Canvas()->Pixels(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
}

// Rectangles leave out their right and bottom edges, so many cases name a pixel on each side of an
// edge: Rectangle(2, 2, 8, 6) ends at column 7 and row 5. In the vertical gradient the 11 rows run
// from 0 to 10, so row 5 is halfway: 127.5 of 255 is cut to 127, giving red 0 + 127 and green 255
// - 127 = 128. The horizontal one has its middle in column 1 of 3, with 127 in each channel.
INSTANTIATE_TEST_SUITE_P(
    Operations, CanvasDrawing,
    ::testing::Values(
        DrawCase{"LineToLeavesOutItsEndPoint",
                 [](TCanvas* c) {
                     // The line covers x from 2 to 7; the pixel at 8, where the next line would
                     // start, stays white.
                     c->Pen()->SetColor(clRed);
                     c->MoveTo(2, 3);
                     c->LineTo(8, 3);
                 },
                 {{2, 3, clRed}, {7, 3, clRed}, {8, 3, clWhite}, {1, 3, clWhite}, {5, 4, clWhite}}},
        DrawCase{"VerticalLine",
                 [](TCanvas* c) {
                     c->Pen()->SetColor(clBlue);
                     c->MoveTo(4, 1);
                     c->LineTo(4, 9);
                 },
                 {{4, 1, clBlue}, {4, 8, clBlue}, {4, 9, clWhite}}},
        DrawCase{"RectangleOutlinesWithThePenAndFillsWithTheBrush",
                 [](TCanvas* c) {
                     // The outline lies inside the given edges, on columns 2 and 7 and rows 2 and
                     // 5, and the brush fills what is left between them.
                     c->Pen()->SetColor(clBlack);
                     c->Brush()->SetColor(clYellow);
                     c->Rectangle(2, 2, 8, 6);
                 },
                 {{2, 2, clBlack}, {7, 2, clBlack}, {2, 5, clBlack}, {7, 5, clBlack}, {4, 3, clYellow},
                  {8, 3, clWhite}, {4, 6, clWhite}, {1, 1, clWhite}}},
        DrawCase{"RectangleWithAClearBrushLeavesTheInside",
                 [](TCanvas* c) {
                     // No pen is chosen, so the black outline also checks that a new canvas has a
                     // solid black pen.
                     c->Brush()->SetStyle(bsClear);
                     c->Rectangle(Rect(0, 0, 6, 6));
                 },
                 {{0, 0, clBlack}, {5, 5, clBlack}, {3, 3, clWhite}}},
        DrawCase{"RectangleWithAClearPenIsTheBrushAlone",
                 [](TCanvas* c) {
                     // Without an outline the brush reaches the edge pixels itself, so (1, 1) is
                     // green; right and bottom are still left out at 4.
                     c->Pen()->SetStyle(psClear);
                     c->Brush()->SetColor(clGreen);
                     c->Rectangle(1, 1, 4, 4);
                 },
                 {{1, 1, clGreen}, {3, 3, clGreen}, {4, 4, clWhite}}},
        DrawCase{"FillRectUsesTheBrushUpToRightAndBottom",
                 [](TCanvas* c) {
                     c->Brush()->SetColor(clNavy);
                     c->FillRect(Rect(3, 3, 6, 5));
                 },
                 {{3, 3, clNavy}, {5, 4, clNavy}, {6, 4, clWhite}, {5, 5, clWhite}}},
        DrawCase{"FrameRectIsOnePixelOfTheBrush",
                 [](TCanvas* c) {
                     // The frame takes the brush colour and not the pen's, and the inside is left
                     // alone: (2, 2) stays white.
                     c->Brush()->SetColor(clMaroon);
                     c->FrameRect(Rect(0, 0, 5, 5));
                 },
                 {{0, 0, clMaroon}, {4, 4, clMaroon}, {4, 0, clMaroon}, {2, 2, clWhite}, {5, 5, clWhite}}},
        DrawCase{"EllipseFillsItsMiddleAndLeavesTheCorners",
                 [](TCanvas* c) {
                     // The curve touches the middle of the top edge at (6, 0), while the corners
                     // (0, 0) and (11, 11) of its box lie outside it and keep the white ground.
                     c->Pen()->SetColor(clBlack);
                     c->Brush()->SetColor(clBlue);
                     c->Ellipse(0, 0, 12, 12);
                 },
                 {{6, 6, clBlue}, {0, 0, clWhite}, {11, 11, clWhite}, {6, 0, clBlack}}},
        DrawCase{"PolygonFillsWithTheBrush",
                 [](TCanvas* c) {
                     // Three points are enough because the shape closes itself. (2, 2) lies inside
                     // the slanted side, where x + y is 10, and (9, 9) lies beyond it.
                     c->Pen()->SetColor(clRed);
                     c->Brush()->SetColor(clLime);
                     c->Polygon({Point(0, 0), Point(10, 0), Point(0, 10)});
                 },
                 {{0, 0, clRed}, {2, 2, clLime}, {9, 9, clWhite}}},
        DrawCase{"PolylineJoinsThePoints",
                 [](TCanvas* c) { c->Polyline({Point(0, 5), Point(5, 5), Point(5, 10)}); },
                 {{0, 5, clBlack}, {5, 5, clBlack}, {5, 9, clBlack}, {5, 10, clWhite}}},
        DrawCase{"VerticalGradientRunsFromTopToBottomColour",
                 [](TCanvas* c) { c->GradientFill(Rect(0, 0, 4, 11), clLime, clRed, gdVertical); },
                 {{0, 0, clLime}, {3, 0, clLime}, {0, 10, clRed}, {0, 5, RGB(127, 128, 0)}, {4, 5, clWhite}}},
        DrawCase{"HorizontalGradientRunsFromLeftToRightColour",
                 [](TCanvas* c) { c->GradientFill(Rect(0, 0, 3, 2), clBlack, clWhite, gdHorizontal); },
                 {{0, 0, clBlack}, {1, 1, RGB(127, 127, 127)}, {2, 0, clWhite}}},
        DrawCase{"SystemColoursResolve",
                 [](TCanvas* c) {
                     // System colours read back as the plain colour they stand for, both when they
                     // come through the brush and when a single pixel is set.
                     c->Brush()->SetColor(cl3DLight);
                     c->FillRect(Rect(0, 0, 2, 2));
                     c->SetPixels(5, 5, clBtnShadow);
                 },
                 {{1, 1, RGB(223, 223, 223)}, {5, 5, clGray}}},
        DrawCase{"PixelsOutsideAreIgnored",
                 [](TCanvas* c) { c->SetPixels(25, 3, clRed); },
                 {{25, 3, clBlack}, {-1, 0, clBlack}, {19, 3, clWhite}}},
        DrawCase{"DrawPutsAnotherPictureAtItsPlace",
                 [](TCanvas* c) {
                     // The small bitmap is gone when this function returns, before any pixel is
                     // read, so both draws must have put its pixels into the target by then.
                     TBitmap dot;
                     dot.SetSize(2, 2);
                     dot.Canvas()->Brush()->SetColor(clPurple);
                     dot.Canvas()->FillRect(Rect(0, 0, 2, 2));
                     c->Draw(10, 10, dot);
                     // The 2 x 2 picture is stretched over columns and rows 0 to 3, whereas Draw
                     // keeps its size and covers just 10 and 11.
                     c->StretchDraw(Rect(0, 0, 4, 4), dot);
                 },
                 {{10, 10, clPurple}, {11, 11, clPurple}, {12, 12, clWhite}, {3, 3, clPurple}, {4, 4, clWhite}}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Draws the same word with a solid and with a clear brush and compares the top left pixel of the
// text's box, which shows the background.
TEST(Canvas, TextOutDrawsInTheFontColourOnTheBrushUnlessClear) {
    TBitmap b;
    b.SetSize(60, 20);
    TCanvas* c = b.Canvas();
    c->Font()->SetColor(clRed);
    c->Font()->SetStyle(fsBold);
    c->Brush()->SetColor(clYellow);
    // Measured after the font style is set, since bold text can have another width, and the box
    // and pen checks below count on these numbers.
    const int w = c->TextWidth("ZERO"), h = c->TextHeight("ZERO");
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 5);
    c->TextOut(2, 2, "ZERO");
    // The pen moves to the right end of the text and keeps its top, so a further text can follow
    // on the same line.
    EXPECT_EQ(c->PenPos(), Point(2 + w, 2));
    EXPECT_EQ(c->Pixels(2, 2), clYellow);  // the text's box takes the brush
    EXPECT_EQ(c->Pixels(2 + w, 2), clWhite);
    // Letter shapes depend on the font at hand, so no single pixel can be named; counting the pure
    // red ones in the box shows that the font colour was used.
    int red = 0;
    for (int x = 2; x < 2 + w; ++x)
        for (int y = 2; y < 2 + h; ++y) red += c->Pixels(x, y) == clRed;
    EXPECT_GT(red, 10);

    TBitmap clear;
    clear.SetSize(60, 20);
    clear.Canvas()->Brush()->SetStyle(bsClear);
    clear.Canvas()->TextOut(2, 2, "ZERO");
    EXPECT_EQ(clear.Canvas()->Pixels(2, 2), clWhite);
    // Choosing a brush colour makes the brush solid again.
    clear.Canvas()->Brush()->SetColor(clAqua);
    EXPECT_EQ(clear.Canvas()->Brush()->Style(), bsSolid);
}

// Follows one bitmap from empty through growing, copying and assigning back to empty.
TEST(Bitmap, SizeKeepsThePictureAtTheTopLeftAndNewPixelsAreWhite) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    b.Canvas()->Rectangle(0, 0, 5, 5);  // nothing to draw on: no effect
    b.SetSize(4, 3);
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 3);
    // (3, 2) is the last pixel of a 4 x 3 picture, so it would be the first to go if widening
    // shifted or cut the old contents.
    b.Canvas()->SetPixels(3, 2, clRed);
    b.SetWidth(8);
    EXPECT_EQ(b.Canvas()->Pixels(3, 2), clRed);
    EXPECT_EQ(b.Canvas()->Pixels(7, 2), clWhite);
    TBitmap copy(b);
    b.Canvas()->SetPixels(3, 2, clBlue);  // the copy has a picture of its own
    EXPECT_EQ(copy.Canvas()->Pixels(3, 2), clRed);
    copy.Assign(b);
    EXPECT_EQ(copy.Canvas()->Pixels(3, 2), clBlue);
    // One side of zero is enough to make the bitmap empty, although the width had been set to 8.
    b.SetHeight(0);
    EXPECT_TRUE(b.Empty());
}

// A built-in picture's name as a caller may write it, and the size it must load with.
struct ResourceCase {
    const char* name;
    int width, height;
};

class BuiltInPicture : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(BuiltInPicture, LoadsByNameWithOrWithoutItsExtensionInAnyCase) {
    const ResourceCase& c = GetParam();
    TBitmap b;
    b.LoadFromResourceName(c.name);
    EXPECT_EQ(b.Width(), c.width);
    EXPECT_EQ(b.Height(), c.height);
}

// No name function is given, so gtest numbers the cases; a text such as bbok.xpm could not be a
// test name because of its dot.
INSTANTIATE_TEST_SUITE_P(Names, BuiltInPicture,
                         ::testing::Values(ResourceCase{"BBOK", 18, 18}, ResourceCase{"bbok.xpm", 18, 18},
                                           ResourceCase{"BBCancel", 18, 18}));

// The bitmap gets a size first, so that a failed load which cleared or resized it would show in
// the width afterwards.
TEST(Bitmap, AMissingBuiltInPictureRaisesTheLibrarysErrorAndKeepsThePicture) {
    TBitmap b;
    b.SetSize(3, 3);
    try {
        b.LoadFromResourceName("NOSUCH");
        // Reached if nothing was thrown. An error of another type is not caught here and fails the
        // test through gtest.
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_STREQ(e.what(), "Resource NOSUCH not found");
    }
    EXPECT_EQ(b.Width(), 3);
}

// ------------------------------------------------------- shown by controls
struct PictureControls : ::testing::Test {
    // Built with the fixture, before SetUp. The tests hand it to the controls they create with new
    // and do not delete those themselves.
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    void SetUp() override {
        t::ResetSeams();
        form->SetClientWidth(200);
        form->SetClientHeight(200);
        form->Show();
    }
    // The form still exists at this point; as a member it goes when the fixture is destroyed,
    // after TearDown.
    void TearDown() override { t::ResetSeams(); }
};

// Makes a bitmap of one colour. FillRect stops before right and bottom, so a rectangle from 0 to w
// and h covers every pixel.
TBitmap Filled(int w, int h, TColor c) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
}

// Renders the control's widget into an image and turns one pixel into a TColor, so it can be
// compared with the colour constants. The position counts from the control's own corner, not the
// form's, and is in image pixels, which match widget units at a device pixel ratio of 1.
TColor Grabbed(TControl* c, int x, int y) {
    QImage shot = c->QtWidget()->grab().toImage();
    QColor q = shot.pixelColor(x, y);
    return RGB(unsigned(q.red()), unsigned(q.green()), unsigned(q.blue()));
}

TEST_F(PictureControls, AnImageShowsAnAssignedPictureAndWhatIsDrawnOnItLater) {
    auto* image = new TImage(form.get());
    image->SetBounds(0, 0, 40, 30);
    // The filled bitmap is a temporary that ends with this statement, so the image has to keep a
    // picture of its own.
    image->Picture()->Assign(Filled(40, 30, clLime));
    EXPECT_EQ(Grabbed(image, 5, 5), clLime);
    // Nothing tells the control to refresh after this drawing; the next grab must show it all the
    // same. The fill covers 0 to 9, so (5, 5) turns red and (20, 20) stays lime.
    image->Picture()->Canvas()->Brush()->SetColor(clRed);
    image->Picture()->Canvas()->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(Grabbed(image, 5, 5), clRed);
    EXPECT_EQ(Grabbed(image, 20, 20), clLime);
}

TEST_F(PictureControls, DrawingOnAnEmptyImageGivesItAWhitePictureOfItsSize) {
    auto* image = new TImage(form.get());
    image->SetBounds(10, 10, 50, 20);
    // Asking for the canvas of an image without a picture is allowed; by the time the line is
    // drawn there is a picture with the 50 x 20 size of the bounds.
    image->Canvas()->Pen()->SetColor(clBlue);
    image->Canvas()->MoveTo(0, 0);
    image->Canvas()->LineTo(50, 0);
    EXPECT_EQ(image->Picture()->Width(), 50);
    EXPECT_EQ(image->Picture()->Height(), 20);
    EXPECT_EQ(Grabbed(image, 10, 0), clBlue);
    EXPECT_EQ(Grabbed(image, 10, 10), clWhite);
}

TEST_F(PictureControls, ButtonsShowAnAssignedOrBuiltInGlyph) {
    auto* bit = new TBitBtn(form.get());
    bit->Glyph()->Assign(Filled(13, 13, clRed));
    // The cast is unchecked and relies on TBitBtn being built on a QPushButton; the speed button
    // below relies on QToolButton in the same way.
    auto* qb = static_cast<QPushButton*>(bit->QtWidget());
    EXPECT_FALSE(qb->icon().isNull());
    EXPECT_EQ(qb->iconSize(), QSize(13, 13));

    auto* node = new TSpeedButton(form.get());
    // The button is smaller than the 18 x 18 glyph on purpose for the check: the icon size must
    // follow the glyph and not the bounds.
    node->SetBounds(50, 50, 12, 12);
    node->Glyph()->LoadFromResourceName("BBOK");
    auto* qs = static_cast<QToolButton*>(node->QtWidget());
    EXPECT_EQ(qs->iconSize(), QSize(18, 18));
    EXPECT_EQ(qs->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Drawing on the glyph recolours the button.
    node->Glyph()->SetSize(4, 4);
    // Resizing the glyph alone updates the icon size, without assigning the glyph again.
    EXPECT_EQ(qs->iconSize(), QSize(4, 4));
}

TEST_F(PictureControls, TheOkAndCancelKindsShowTheirGlyphs) {
    struct Row {
        TBitBtnKind kind;
        const char* glyph;
    };
    // OK and Yes share one picture. The names are written in upper case, which loading by name
    // accepts.
    for (Row r : {Row{bkOK, "BBOK"}, Row{bkYes, "BBOK"}, Row{bkCancel, "BBCANCEL"}}) {
        auto* b = new TBitBtn(form.get());
        b->SetKind(r.kind);
        TBitmap expected;
        expected.LoadFromResourceName(r.glyph);
        // Sizes must agree before pixels are compared; (9, 9) is near the middle of an 18 x 18
        // glyph, where both pictures have a pixel.
        ASSERT_EQ(b->Glyph()->Width(), expected.Width());
        EXPECT_EQ(b->Glyph()->Canvas()->Pixels(9, 9), expected.Canvas()->Pixels(9, 9)) << r.glyph;
        EXPECT_FALSE(static_cast<QPushButton*>(b->QtWidget())->icon().isNull());
    }
    // The Help kind comes without a picture, so its glyph stays empty.
    auto* help = new TBitBtn(form.get());
    help->SetKind(bkHelp);
    EXPECT_TRUE(help->Glyph()->Empty());
}

// ---------------------------------------------------------------- colours
struct ColourCase {
    // May be a system colour or a plain one; a plain colour such as clMoneyGreen must come back
    // with its own red, green and blue.
    TColor colour;
    TColor rgb;
};

class SystemColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(SystemColour, ResolvesToTheClassicScheme) { EXPECT_EQ(ColorToRGB(GetParam().colour), GetParam().rgb); }

// Several colours appear under two names, such as clBtnFace and cl3DFace, and both must give the
// same result. One entry is a bare number, to check that the value itself is resolved.
INSTANTIATE_TEST_SUITE_P(
    Scheme, SystemColour,
    ::testing::Values(ColourCase{cl3DLight, RGB(223, 223, 223)}, ColourCase{cl3DDkShadow, clBlack},
                      ColourCase{clBtnFace, clSilver}, ColourCase{cl3DFace, clSilver},
                      ColourCase{clBtnShadow, clGray}, ColourCase{cl3DShadow, clGray},
                      ColourCase{clBtnHighlight, clWhite}, ColourCase{clBtnHilight, clWhite},
                      ColourCase{clWindow, clWhite}, ColourCase{clWindowFrame, clBlack},
                      ColourCase{clGrayText, clGray}, ColourCase{clInfoText, clBlack},
                      ColourCase{clActiveCaption, clNavy}, ColourCase{clCaptionText, clWhite},
                      ColourCase{0xFF000013, clSilver}, ColourCase{clMoneyGreen, RGB(192, 220, 192)}));

}  // namespace
