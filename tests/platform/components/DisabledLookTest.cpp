// Disabled controls are drawn as the library draws them: grey text and
// glyph, each kind's own look; progress bars and panels keep their colours.
// Each row grabs an enabled and a disabled control of one kind offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/components/Components.h"
#include "platform/components/Testing.h"

namespace t = qvn::testing;

namespace {

// Each value selects one branch of the switch in the test below, and with it how the enabled and
// the disabled picture are compared.
enum class Look {
    GreyText,   // black text turns the system's grey
    GreyGlyph,  // a pure red glyph loses its colour
    Different,  // drawn otherwise (no text to compare)
    Unchanged,  // drawn exactly as enabled
};

// The factory is called twice in a test and has to build a new control each time, with the same
// size and content, or the pictures would differ for reasons other than being disabled. The name
// also becomes part of the test's name, so it must be unique and made of letters and digits.
struct KindCase {
    const char* name;
    std::function<TControl*(TWinControl*)> make;
    Look look;
};

// A solid square of 13 by 13 gives 169 pure red pixels to count. The brush colour has to be set
// before FillRect, which paints with it.
TBitmap RedGlyph() {
    TBitmap b;
    b.SetSize(13, 13);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(Rect(0, 0, 13, 13));
    return b;
}

// On the button face, as the control stands on its panel.
QImage Grab(TControl* c) {
    // A new QImage has undefined pixels, so it is filled before anything is drawn. Parts the
    // control leaves transparent then show the face grey of 192, and two pictures can be compared
    // pixel by pixel.
    QImage shot(c->QtWidget()->size(), QImage::Format_RGB32);
    shot.fill(QColor(192, 192, 192));
    QPainter p(&shot);
    p.drawPixmap(0, 0, c->QtWidget()->grab());
    return shot;
}

// The match result is added as 0 or 1, so the sum is the number of matching pixels.
int Count(const QImage& img, const std::function<bool(QColor)>& match) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += match(img.pixelColor(x, y));
    return n;
}
// The limit of 40 leaves room for softened letter edges while staying far from the disabled grey
// of 128.
bool NearBlack(QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }
// A pixel is as dark as its brightest channel, so a strong colour does not pass for dark ink: pure
// red counts as 255 and a grey of 128 as 128. An image without pixels gives 255.
int Darkest(const QImage& img) {
    int least = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor c = img.pixelColor(x, y);
            least = std::min(least, std::max({c.red(), c.green(), c.blue()}));
        }
    return least;
}
// The match is exact, so a red that is merely tinted or faded no longer counts.
bool PureRed(QColor c) { return c == QColor(255, 0, 0); }

// Each row gets a form of its own, shown before the controls are added to it. The form is a
// fixture member, so it is destroyed after TearDown has reset the seams.
class DisabledLook : public ::testing::TestWithParam<KindCase> {
protected:
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    void SetUp() override {
        t::ResetSeams();
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        form->Show();
    }
    void TearDown() override { t::ResetSeams(); }
};

TEST_P(DisabledLook, IsTheLibrarysForItsKind) {
    const KindCase& c = GetParam();
    TControl* on = c.make(form.get());
    TControl* off = c.make(form.get());
    // The factories place a control at top 10, so this one moves to 110 and stays clear of the
    // first while both are on the form. The tallest, the track bar of 120, then ends at 230 and
    // fits the height of 300.
    off->SetTop(off->Top() + 100);
    off->SetEnabled(false);
    // Both pictures are taken before the second control is enabled again, since b must show the
    // disabled state.
    const QImage a = Grab(on), b = Grab(off);
    switch (c.look) {
    case Look::GreyText:
        // This shows that the control drew black text at all. Without it, a control that painted
        // no text would pass the next check for the wrong reason.
        EXPECT_GT(Count(a, NearBlack), 0) << c.name;
        EXPECT_EQ(Count(b, NearBlack), 0) << c.name;
        // The darkest ink left is the system's grey text (128).
        EXPECT_GE(Darkest(b), 100) << c.name;
        // The upper limit lies below the background of 192, so a disabled control whose text
        // vanished altogether fails here.
        EXPECT_LE(Darkest(b), 170) << c.name;
        break;
    case Look::GreyGlyph:
        // Asking for more than 20 of the 169 red pixels proves that the glyph was drawn, and
        // leaves room for part of it to be cut off by the button's frame.
        EXPECT_GT(Count(a, PureRed), 20) << c.name;
        EXPECT_EQ(Count(b, PureRed), 0) << c.name;
        break;
    // Both controls come from the same factory and have the same size, so a difference between the
    // pictures lies in the drawing.
    case Look::Different: EXPECT_NE(a, b) << c.name; break;
    case Look::Unchanged: EXPECT_EQ(a, b) << c.name; break;
    }
    // Enabled again, it is drawn as it was.
    off->SetEnabled(true);
    // With the same top as the first control, this one overlaps it on the form, but Grab renders
    // the control's own widget, so the picture is not affected.
    off->SetTop(on->Top());
    EXPECT_EQ(Grab(off), a) << c.name;
}

// The fixed corner at 10, 10 is what the test's shift by 100 counts on. The control is handed to
// its parent on creation and is not deleted by the tests.
template <class T>
T* Placed(TWinControl* parent, int w, int h) {
    auto* c = new T(parent);
    c->SetBounds(10, 10, w, h);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DisabledLook,
    ::testing::Values(
        KindCase{"Label",
                 [](TWinControl* p) {
                     auto* c = Placed<TLabel>(p, 60, 20);
                     c->SetCaption("RIGHT");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"Button",
                 [](TWinControl* p) {
                     auto* c = Placed<TButton>(p, 75, 25);
                     c->SetCaption("MUTE");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"BitButtonCaption",
                 [](TWinControl* p) {
                     auto* c = Placed<TBitBtn>(p, 40, 25);
                     c->SetCaption("0");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"BitButtonGlyph",
                 [](TWinControl* p) {
                     auto* c = Placed<TBitBtn>(p, 25, 25);
                     // No caption is set in the glyph rows, so the red pixels counted come from
                     // the glyph.
                     c->Glyph()->Assign(RedGlyph());
                     return c;
                 },
                 Look::GreyGlyph},
        KindCase{"SpeedButtonCaption",
                 [](TWinControl* p) {
                     auto* c = Placed<TSpeedButton>(p, 40, 22);
                     c->SetCaption("ZERO");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"SpeedButtonGlyph",
                 [](TWinControl* p) {
                     auto* c = Placed<TSpeedButton>(p, 16, 16);
                     c->Glyph()->Assign(RedGlyph());
                     return c;
                 },
                 Look::GreyGlyph},
        KindCase{"CheckBox",
                 [](TWinControl* p) {
                     auto* c = Placed<TCheckBox>(p, 80, 17);
                     c->SetCaption("GANG");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"RadioButton",
                 [](TWinControl* p) {
                     auto* c = Placed<TRadioButton>(p, 80, 17);
                     c->SetCaption("Bank A");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"RadioGroup",
                 [](TWinControl* p) {
                     auto* c = Placed<TRadioGroup>(p, 120, 70);
                     c->SetCaption("Size");
                     // The items are tested together with the frame's caption: one item left black
                     // when the group is disabled is enough to fail the row.
                     c->Items()->Add("512");
                     c->Items()->Add("2048");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"GroupBox",
                 [](TWinControl* p) {
                     auto* c = Placed<TGroupBox>(p, 120, 60);
                     c->SetCaption("Filter");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"Edit",
                 [](TWinControl* p) {
                     auto* c = Placed<TEdit>(p, 80, 21);
                     c->SetText("0.5");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"ComboBox",
                 [](TWinControl* p) {
                     auto* c = Placed<TComboBox>(p, 100, 21);
                     // This text is not in the item list, which covers the editable part of the
                     // combo box. The next row covers the kind that shows a picked item.
                     c->SetText("FLAT.EQ");
                     return c;
                 },
                 Look::GreyText},
        KindCase{"PickOnlyComboBox",
                 [](TWinControl* p) {
                     auto* c = Placed<TComboBox>(p, 100, 21);
                     c->SetStyle(csDropDownList);
                     // A pick-only box shows one of its items, so the text has to be added and
                     // then selected before there is anything to compare.
                     c->Items()->Add("FLAT.EQ");
                     c->SetItemIndex(0);
                     return c;
                 },
                 Look::GreyText},
        KindCase{"UpDown", [](TWinControl* p) { return Placed<TUpDown>(p, 17, 25); }, Look::Different},
        KindCase{"TrackBar",
                 [](TWinControl* p) {
                     auto* c = Placed<TTrackBar>(p, 30, 120);
                     c->SetOrientation(trVertical);
                     c->SetRange(0, 176);
                     c->SetPosition(36);
                     return c;
                 },
                 Look::Different},
        KindCase{"ProgressBar",
                 [](TWinControl* p) {
                     auto* c = Placed<TProgressBar>(p, 20, 80);
                     c->SetOrientation(pbVertical);
                     // A position above zero brings the filled part into the picture. An empty bar
                     // would compare the background alone.
                     c->SetPosition(60);
                     return c;
                 },
                 Look::Unchanged},
        KindCase{"Panel",
                 [](TWinControl* p) {
                     auto* c = Placed<TPanel>(p, 80, 30);
                     // The caption is part of the comparison, so a panel's text must keep its
                     // colour too when the panel is disabled.
                     c->SetCaption("Bank");
                     return c;
                 },
                 Look::Unchanged}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Controls on a disabled panel take no input but keep their look, as the
// window system leaves the children of a disabled window.
TEST(DisabledParent, ChildrenKeepTheirLook) {
    auto form = std::make_unique<TForm>();
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    form->Show();
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 300, 200);
    auto* radio = new TRadioButton(panel);
    radio->SetBounds(10, 10, 90, 17);
    radio->SetCaption("Bank A");
    // This is taken while the panel is still enabled, as the measure for the counts after it is
    // disabled.
    const QImage before = Grab(radio);
    panel->SetEnabled(false);
    // The radio button itself is never disabled here; the click is refused because of its parent's
    // state.
    EXPECT_FALSE(t::Click(radio));
    // Two pictures without any black would also have equal counts, so the text is shown to be
    // there before the counts are compared.
    EXPECT_GT(Count(Grab(radio), NearBlack), 0);
    EXPECT_EQ(Count(Grab(radio), NearBlack), Count(before, NearBlack));
}

}  // namespace
