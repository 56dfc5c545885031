// The text looks of the layout kit on the controls the layouts build: a
// plain look clears bold (and any other style the control took from its
// parent or had of its own), a bold look sets bold alone, and a look that
// says nothing about the style leaves the control's own. Checked on the
// font the control keeps and on the one its widget shows.
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "platform/components/Components.h"
#include "windowkit/Layout.h"

namespace {

using qvn::kit::TTextLook;

struct Shown {
    bool bold, italic;
};

Shown ShownStyle(const TControl* c) {
    const QFont f = c->QtWidget()->font();
    return {f.bold(), f.italic()};
}

TEST(TextLooks, PlainClearsBoldBoldSetsItEmptyLeavesTheControlsOwn) {
    using Make = std::function<TControl*(TWinControl* parent, const TTextLook& look)>;
    const struct Piece {
        const char* name;
        Make make;
    } pieces[] = {
        {"Text", [](TWinControl* p, const TTextLook& l) { return qvn::kit::Text(p, 4, 4, "Level", l); }},
        {"CentredText",
         [](TWinControl* p, const TTextLook& l) { return qvn::kit::CentredText(p, {4, 4, 80, 14}, "Level", l); }},
        {"Radio",
         [](TWinControl* p, const TTextLook& l) { return qvn::kit::Radio(p, "R", {4, 4, 80, 17}, "Ch 1", l); }},
        {"GroupBox",
         [](TWinControl* p, const TTextLook& l) { return qvn::kit::GroupBox(p, "G", {4, 4, 90, 60}, "Mode", l); }},
        {"Edit", [](TWinControl* p, const TTextLook& l) { return qvn::kit::Edit(p, "E", 4, 4, 60, "00", l); }},
    };
    const struct Case {
        const char* what;
        TFontStyles parentStyle;  // what the control takes from its parent
        TTextLook look;
        TFontStyles expected;
    } cases[] = {
        {"plain look under a bold italic parent", fsBold | fsItalic, qvn::kit::kPlainText, 0},
        {"plain look under a bold parent", fsBold, TTextLook{nullptr, false, std::nullopt, 0}, 0},
        {"bold look under a plain parent", 0, qvn::kit::kBoldText, fsBold},
        {"bold look under an italic parent", fsItalic, qvn::kit::kMaroonBold, fsBold},
        {"empty look under a bold parent", fsBold, TTextLook{}, fsBold},
        {"empty look under an italic parent", fsItalic, TTextLook{}, fsItalic},
        {"empty look under a plain parent", 0, TTextLook{}, 0},
    };
    for (const Piece& piece : pieces)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(piece.name) + ": " + c.what);
            TForm form;
            form.SetClientWidth(200);
            form.SetClientHeight(100);
            form.Font()->SetStyle(c.parentStyle);
            form.Show();
            TControl* control = piece.make(&form, c.look);
            EXPECT_EQ(control->Font()->Style(), c.expected);
            const Shown shown = ShownStyle(control);
            EXPECT_EQ(shown.bold, (c.expected & fsBold) != 0);
            EXPECT_EQ(shown.italic, (c.expected & fsItalic) != 0);
        }
}

// A style the control was given itself, not by its parent.
TEST(TextLooks, AnEmptyLookKeepsAStyleSetOnTheControl) {
    const struct Case {
        TTextLook look;
        TFontStyles expected;
    } cases[] = {
        {TTextLook{}, fsItalic | fsUnderline},
        {TTextLook{"Arial", std::nullopt, clRed, 16}, fsItalic | fsUnderline},
        {qvn::kit::kPlainText, 0},
        {qvn::kit::kBoldText, fsBold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        TForm form;
        form.Show();
        auto* label = new TLabel(&form);
        label->SetCaption("Gain");
        label->Font()->SetStyle(fsItalic | fsUnderline);
        qvn::kit::ApplyTextLook(label, c.look);
        EXPECT_EQ(label->Font()->Style(), c.expected);
        EXPECT_EQ(label->QtWidget()->font().underline(), (c.expected & fsUnderline) != 0);
        EXPECT_EQ(ShownStyle(label).bold, (c.expected & fsBold) != 0);
    }
}

}  // namespace
