#pragma once
// Pictures that code draws or that are built into the program, and the
// canvas that draws on them. No Qt type appears in this header.
//
//   TBitmap diagram;
//   diagram.SetSize(720, 540);                  // new pixels are white
//   TCanvas* c = diagram.Canvas();
//   c->Pen()->SetColor(clBlack);
//   c->Brush()->SetColor(clYellow);
//   c->Rectangle(10, 10, 60, 40);               // pen outline, brush inside
//   c->MoveTo(60, 25); c->LineTo(120, 25);
//   c->Brush()->SetStyle(bsClear);              // text without a background
//   c->TextOut(12, 14, "BQ4");
//   Image2->Picture()->Assign(diagram);         // or draw on Image2->Canvas()
//   Button->Glyph()->Assign(glyph);             // bit and speed buttons
//   Panel->Picture()->LoadFromResourceName("BLANKPANEL");  // built in
//
// Rectangles are the library's: Left and Top inside, Right and Bottom just
// outside, so Rectangle(0, 0, 10, 10) covers 10 x 10 pixels; LineTo leaves
// out its end point. Every drawing operation tells the owner of the bitmap
// (an image, a button), which repaints.
//
// Built-in pictures: every file in resources/pictures/ (BMP, PNG or XPM) is
// compiled into the program; LoadFromResourceName takes its name with or
// without the extension, in any case.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/Core.h"

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};
inline constexpr TPoint Point(int x, int y) { return TPoint{x, y}; }

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;   // just outside
    int Bottom = 0;  // just outside
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline constexpr TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline constexpr TRect Bounds(int left, int top, int width, int height) {
    return TRect{left, top, left + width, top + height};
}

// A resource name that the program does not hold.
class EResNotFound : public Exception {
    using Exception::Exception;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };
enum TGradientDirection { gdHorizontal, gdVertical };

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w < 1 ? 1 : w; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle s) { style_ = s; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) {
        color_ = c;
        style_ = bsSolid;  // as the library: choosing a colour makes the brush solid
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s) { style_ = s; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TBitmap;

// Draws on its bitmap. Pen, brush and font are the canvas's own and stay
// as set between operations.
class TCanvas {
public:
    explicit TCanvas(TBitmap* owner) : owner_(owner) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    TFont* Font() { return &font_; }

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line from the pen position to x, y (the end point itself left out).
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);
    // Outline with the pen, inside with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Polygon(const std::vector<TPoint>& points);
    // The brush alone; FrameRect draws a one-pixel border in the brush colour.
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    // Colours blend evenly from `from` to `to`: left to right (gdHorizontal)
    // or top to bottom (gdVertical).
    void GradientFill(const TRect& r, TColor from, TColor to, TGradientDirection direction);
    // Text with its top left at x, y in the canvas font; on the brush colour
    // unless the brush style is bsClear.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // 0x00BBGGRR; outside the bitmap Pixels gives clBlack and SetPixels does nothing.
    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor c);
    // Another picture at x, y, or scaled into r.
    void Draw(int x, int y, const TBitmap& picture);
    void StretchDraw(const TRect& r, const TBitmap& picture);

private:
    friend class TBitmap;
    TBitmap* owner_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
};

// A picture: glyphs, images, drawn diagrams. LoadFromFile raises EFOpenError
// for a missing file and EInvalidGraphic for a file that is no picture of
// the kind.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);  // copies the picture, as Assign
    // Windows bitmap files only.
    void LoadFromFile(const std::string& fileName);
    // A picture built into the program (resources/pictures/); EResNotFound
    // when there is none of that name.
    void LoadFromResourceName(const std::string& name);
    bool Empty() const;
    int Width() const;
    int Height() const;
    // Resizing keeps the picture at the top left; new pixels are white.
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    void SetSize(int width, int height);
    void Assign(const TBitmap& other) { *this = other; }
    void Clear();
    TCanvas* Canvas() { return canvas_.get(); }

    struct Impl;
    Impl* impl() const { return impl_.get(); }
    std::function<void()> OnChange;  // set by the owning control
    // Runs OnChange (the canvas calls it after every drawing operation).
    void Changed() {
        if (OnChange) OnChange();
    }

private:
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<TCanvas> canvas_;
};
