/*
 * Bitmaps keep their pixels in a QImage held by Impl, and each bitmap owns a canvas that points
 * back to it and draws on that image. Pictures come from files or built-in resources and are
 * converted to one pixel format before they are stored. Drawing calls turn the canvas's pen, brush
 * and font into Qt objects and go through Paint, which opens a painter on the owner's image and
 * then calls the owner's Changed(). SetPixels writes to the image directly but reports the change
 * in the same way. A null image stands for an empty bitmap, on which drawing has no effect.
 */
#include "platform/components/Graphics.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/components/Internal.h"

using qvn::ui::Q;
using qvn::ui::ToQColor;

namespace {

// QPainter cannot draw on palette images, which a BMP file may well contain, so loaded pictures
// are converted to this format and new ones are created in it.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

QImage Normalised(const QImage& img) { return img.isNull() ? img : img.convertToFormat(kFormat); }

TColor FromQColor(const QColor& c) { return RGB(unsigned(c.red()), unsigned(c.green()), unsigned(c.blue())); }

Qt::PenStyle ToQPenStyle(TPenStyle s) {
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPen ToQPen(const TPen& pen) {
    QPen p(ToQColor(pen.Color()));
    p.setWidth(pen.Width());
    p.setStyle(ToQPenStyle(pen.Style()));
    // The library's lines stop short of their end point; Qt leaves it out
    // of a one-pixel line only with flat caps.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush ToQBrush(const TBrush& brush) {
    return brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.Color()));
}

QRect FillArea(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Moves linearly from a to b and returns exactly b when step equals steps. Both values become int
// before the subtraction, because an unsigned difference would wrap when b is smaller: from 200 to
// 100, step 1 of 3 gives 200 - 33 = 167.
int Blend(unsigned a, unsigned b, int step, int steps) {
    if (steps <= 0) return int(a);
    return int(a) + (int(b) - int(a)) * step / steps;
}

}  // namespace

namespace qvn::ui {

// With a format, only a picture readable as that format is accepted; with null, the file's content
// decides. A missing, unreadable or non-file path throws EFOpenError, a picture that cannot be
// decoded EInvalidGraphic.
QImage LoadPicture(const std::string& fileName, const char* format) {
    QFileInfo info(Q(fileName));
    if (!info.exists() || !info.isFile() || !info.isReadable())
        throw EFOpenError("Cannot open file \"" + fileName + "\". No such file or directory");
    QImageReader reader(Q(fileName), format);
    reader.setDecideFormatFromContent(format == nullptr);
    QImage img;
    if (format && !reader.canRead()) throw EInvalidGraphic("Bitmap image is not valid");
    if (!reader.read(&img) || img.isNull())
        throw EInvalidGraphic(format ? "Bitmap image is not valid" : "Unknown picture file extension");
    return Normalised(img);
}

QPixmap ToPixmap(const TBitmap& b) {
    const QImage& img = b.impl()->image;
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

}  // namespace qvn::ui

// ================================================================= TBitmap
TBitmap::TBitmap() : impl_(std::make_unique<Impl>()), canvas_(std::make_unique<TCanvas>(this)) {}
TBitmap::~TBitmap() = default;
// The pixels are copied, but the canvas is a new one bound to this bitmap, since a copied canvas
// would draw on the other one. Pen, brush and font settings therefore do not carry over.
TBitmap::TBitmap(const TBitmap& other)
    : impl_(std::make_unique<Impl>(*other.impl_)), canvas_(std::make_unique<TCanvas>(this)) {}
TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        *impl_ = *other.impl_;
        Changed();
    }
    return *this;
}

// LoadPicture throws before the assignment, so after a failed load the bitmap still holds its
// previous image.
void TBitmap::LoadFromFile(const std::string& fileName) {
    impl_->image = qvn::ui::LoadPicture(fileName, "BMP");
    Changed();
}

// Matches without regard to case, with or without the extension: "OPEN" and "open.bmp" both find
// open.bmp. The first match in the listing is used.
void TBitmap::LoadFromResourceName(const std::string& name) {
    const QString wanted = Q(name);
    QDir dir(QStringLiteral(":/pictures"));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files)) {
        if (f.fileName().compare(wanted, Qt::CaseInsensitive) != 0 &&
            f.completeBaseName().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        QImage img(f.filePath());
        // A matching file that cannot be decoded ends the search and is reported as not found;
        // later matches are not tried.
        if (img.isNull()) break;
        impl_->image = Normalised(img);
        Changed();
        return;
    }
    throw EResNotFound("Resource " + name + " not found");
}

bool TBitmap::Empty() const { return impl_->image.isNull(); }
int TBitmap::Width() const { return impl_->image.width(); }
int TBitmap::Height() const { return impl_->image.height(); }

// Keeps the old picture at the top left, cropped or extended with white: going from 10x10 to 20x5
// keeps the upper five rows and adds ten white columns. A zero or negative size empties the
// bitmap, and an unchanged size returns without Changed().
void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    QImage next;
    if (width > 0 && height > 0) {
        next = QImage(width, height, kFormat);
        next.fill(Qt::white);
        if (!impl_->image.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, impl_->image);
        }
    }
    impl_->image = next;
    Changed();
}

void TBitmap::Clear() {
    impl_->image = QImage();
    Changed();
}

// ================================================================= TCanvas
namespace {

// Runs one drawing operation on the canvas's bitmap, then tells its owner.
template <class F>
void Paint(TBitmap* owner, F&& draw) {
    QImage& img = owner->impl()->image;
    if (img.isNull()) return;
    {
        // The inner block ends the painter before Changed() runs, so code reached from there does
        // not meet an image that is still being painted on.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        draw(p);
    }
    owner->Changed();
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
    QPoint from(penPos_.X, penPos_.Y), to(x, y);
    // The pen position moves even when nothing is drawn, so a following LineTo starts from the
    // right point with a clear pen or an empty bitmap too.
    penPos_ = {x, y};
    if (pen_.Style() == psClear || from == to) return;
    Paint(owner_, [&](QPainter& p) {
        p.setPen(ToQPen(pen_));
        p.drawLine(from, to);
    });
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty()) return;
    MoveTo(points.front().X, points.front().Y);
    // Each segment is a separate Paint, so Changed() can run once per segment, and wide segments
    // meet with flat ends instead of a mitred corner.
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    Paint(owner_, [&](QPainter& p) {
        if (brush_.Style() != bsClear) p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush_.Color()));
        if (pen_.Style() == psClear) return;
        int w = pen_.Width();
        QPen pen = ToQPen(pen_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (w == 1) {
            // Qt's outline covers one pixel more than the given width and height. For 0, 0, 10, 10
            // the size passed is 9, which draws on pixels 0 to 9 and leaves out right and bottom.
            p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        } else {
            // A wide pen lies inside the rectangle.
            QRectF r(left + w / 2.0, top + w / 2.0, right - left - w, bottom - top - w);
            // The outline is inset by half the pen width, which needs fractions for odd widths.
            // With width 3 in a 10-pixel square it runs from 1.5 to 8.5, and the stroke reaches
            // exactly from 0 to 10.
            p.drawRect(r);
        }
    });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    Paint(owner_, [&](QPainter& p) {
        p.setPen(ToQPen(pen_));
        p.setBrush(ToQBrush(brush_));
        p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    });
}

// The outline is closed from the last point to the first in one Paint, and unlike Polyline the pen
// position stays where it was.
void TCanvas::Polygon(const std::vector<TPoint>& points) {
    if (points.size() < 2) return;
    QPolygon poly;
    for (const TPoint& pt : points) poly << QPoint(pt.X, pt.Y);
    Paint(owner_, [&](QPainter& p) {
        p.setPen(ToQPen(pen_));
        p.setBrush(ToQBrush(brush_));
        p.drawPolygon(poly);
    });
}

void TCanvas::FillRect(const TRect& r) {
    if (brush_.Style() == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
    Paint(owner_, [&](QPainter& p) { p.fillRect(FillArea(r), ToQColor(brush_.Color())); });
}

// Draws a one-pixel frame inside the rectangle in the brush colour; the pen plays no part.
void TCanvas::FrameRect(const TRect& r) {
    if (brush_.Style() == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
    Paint(owner_, [&](QPainter& p) {
        QColor c = ToQColor(brush_.Color());
        p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
        p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
        p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
        p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
    });
}

void TCanvas::GradientFill(const TRect& r, TColor from, TColor to, TGradientDirection direction) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const TColor a = ColorToRGB(from), b = ColorToRGB(to);
    Paint(owner_, [&](QPainter& p) {
        // One less than the number of lines, so that the first line gets exactly the start colour
        // and the last exactly the end colour. Four lines give steps = 3, and a channel going from
        // 0 to 255 takes 0, 85, 170, 255. A single line gives 0, for which Blend returns the start
        // colour.
        const int steps = (direction == gdVertical ? r.Height() : r.Width()) - 1;
        for (int i = 0; i <= steps; ++i) {
            QColor c(Blend(a & 0xFF, b & 0xFF, i, steps), Blend((a >> 8) & 0xFF, (b >> 8) & 0xFF, i, steps),
                     Blend((a >> 16) & 0xFF, (b >> 16) & 0xFF, i, steps));
            if (direction == gdVertical) p.fillRect(QRect(r.Left, r.Top + i, r.Width(), 1), c);
            else p.fillRect(QRect(r.Left + i, r.Top, 1, r.Height()), c);
        }
    });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont font = qvn::ui::ToQFont(font_);
    const QFontMetrics fm(font);
    const QString s = Q(text);
    const QRect box(x, y, fm.horizontalAdvance(s), fm.height());
    // Moves to the right end of the text, keeping y at its top, even if the bitmap is empty and
    // nothing is painted.
    penPos_ = {x + box.width(), y};
    if (s.isEmpty()) return;
    Paint(owner_, [&](QPainter& p) {
        if (brush_.Style() != bsClear) p.fillRect(box, ToQColor(brush_.Color()));
        p.setFont(font);
        p.setPen(ToQColor(font_.Color()));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    });
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(qvn::ui::ToQFont(font_)).horizontalAdvance(Q(text));
}
// The height is that of one line in the current font, whatever the text, even an empty one.
int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(qvn::ui::ToQFont(font_)).height(); }

TColor TCanvas::Pixels(int x, int y) const {
    const QImage& img = owner_->impl()->image;
    // Also true for an empty bitmap, so reading outside the picture yields black instead of
    // failing.
    if (!img.valid(x, y)) return clBlack;
    return FromQColor(img.pixelColor(x, y));
}

void TCanvas::SetPixels(int x, int y, TColor c) {
    QImage& img = owner_->impl()->image;
    if (!img.valid(x, y)) return;
    img.setPixelColor(x, y, ToQColor(c));
    owner_->Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    if (picture.Empty()) return;
    // The copy shares its pixels until one side is written to; painting then detaches the target
    // and leaves this source unchanged.
    const QImage source = picture.impl()->image;  // also when drawing a bitmap on itself
    Paint(owner_, [&](QPainter& p) { p.drawImage(x, y, source); });
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& picture) {
    if (picture.Empty() || r.Width() <= 0 || r.Height() <= 0) return;
    const QImage source = picture.impl()->image;
    Paint(owner_, [&](QPainter& p) {
        // Without smoothing, scaling repeats or drops whole pixels and mixes no new colours
        // between neighbours.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(FillArea(r), source);
    });
}
