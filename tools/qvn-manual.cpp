// Writes the operating manual "QVN OI.PDF" from its text source:
//   qvn-manual [SOURCE.md [OUTPUT.PDF]]
// run from the repository root, by default tools/manual/manual.md to
// data/QVN OI.PDF. The source is Markdown; the manual is set in the
// Liberation fonts (fonts-liberation), so that the same source gives the
// same pages on every machine. Only what the PDF writer stamps (creation
// date, document ID) differs from run to run.
#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableFormat>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const kSans = "Liberation Sans";
const char* const kMono = "Liberation Mono";

bool HasFamily(const char* family) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QFont::AnyStyle, QFont::NoFontMerging);
    return QFontInfo(font).family() == QString::fromLatin1(family);
}

// The Markdown reader takes the system's fixed font for code; every piece of
// text is set in one of the two Liberation families instead.
void SetFamilies(QTextDocument& doc) {
    struct Piece {
        int start, end;
        bool fixed;
    };
    std::vector<Piece> pieces;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            const bool fixed = format.fontFixedPitch() ||
                               QFontInfo(format.font()).fixedPitch();
            pieces.push_back({fragment.position(), fragment.position() + fragment.length(), fixed});
        }
    }
    for (const Piece& p : pieces) {
        QTextCursor cursor(&doc);
        cursor.setPosition(p.start);
        cursor.setPosition(p.end, QTextCursor::KeepAnchor);
        QTextCharFormat family;
        family.setFontFamilies({QString::fromLatin1(p.fixed ? kMono : kSans)});
        cursor.mergeCharFormat(family);
    }
}

// Tables of thin grey rules with some room in the cells, in place of the
// reader's double lines.
void SetTableLook(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(1);
            format.setBorderBrush(QColor(0x90, 0x90, 0x90));
            format.setCellPadding(4);
            format.setCellSpacing(0);
            table->setFormat(format);
        }
        SetTableLook(child);
    }
}

// A heading that would stand in the last lines of a page starts the next
// page instead, so that it stays with the text it heads.
void KeepHeadingsWithText(QTextDocument& doc, qreal pageHeight) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        const QRectF box = layout->blockBoundingRect(block);
        const qreal onPage = std::fmod(box.top(), pageHeight);
        if (onPage > 0 && pageHeight - onPage < 4 * box.height()) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

// Draws the document page by page with the page number at the foot.
void PrintPages(QTextDocument& doc, QPdfWriter& writer) {
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    QFont footFont(QString::fromLatin1(kSans));
    footFont.setPointSizeF(9);
    const qreal footHeight = 2.5 * QFontMetricsF(footFont, &writer).height();
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setPageSize(QSizeF(area.width(), area.height() - footHeight));
    KeepHeadingsWithText(doc, doc.pageSize().height());
    const qreal pageHeight = doc.pageSize().height();

    QPainter painter(&writer);
    for (int page = 0; page < doc.pageCount(); ++page) {
        if (page > 0) writer.newPage();
        painter.save();
        painter.translate(0, -page * pageHeight);
        doc.drawContents(&painter, QRectF(0, page * pageHeight, area.width(), pageHeight));
        painter.restore();
        painter.setFont(footFont);
        painter.drawText(QRectF(0, area.height() - footHeight, area.width(), footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(page + 1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A command-line tool: it needs no display, and the offscreen platform
    // takes its fonts from fontconfig like any other.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The writer puts the fonts out in the order of a hash table: a fixed
    // seed keeps that order, and so the file, the same from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    if (argc > 3) {
        std::fputs("usage: qvn-manual [SOURCE.md [OUTPUT.PDF]]\n", stderr);
        return 2;
    }
    const QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tools/manual/manual.md");
    const QString output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("data/QVN OI.PDF");

    for (const char* family : {kSans, kMono}) {
        if (!HasFamily(family)) {
            std::fprintf(stderr, "qvn-manual: the font %s is missing (Debian package fonts-liberation)\n", family);
            return 1;
        }
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qvn-manual: cannot read %s\n", qPrintable(source));
        return 1;
    }
    QTextDocument doc;
    QFont base(QString::fromLatin1(kSans));
    base.setPointSizeF(10);
    doc.setDefaultFont(base);
    doc.setMarkdown(QString::fromUtf8(in.readAll()));
    SetFamilies(doc);
    SetTableLook(doc.rootFrame());

    QPdfWriter writer(output);
    writer.setCreator(QStringLiteral("qvn-manual"));
    writer.setTitle(QStringLiteral("QVN Operating Instructions"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    PrintPages(doc, writer);
    return 0;
}
