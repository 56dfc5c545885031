/*
 * Builds the tone window in two stages: free functions create the controls and return them in
 * plain structs, then the form copies the pointers into its own fields and binds the handlers.
 * BuildTonePanel lays out two mirrored columns from the client width, so windows of different
 * width share one set of offsets. The form's BuildToneLayout has to run before a derived layout
 * adds to TonePanel, since that field is filled only there. Bars receive their starting position
 * before any handler is bound.
 */
#include "forms/ToneLayout.h"

#include "family1/ToneFormBase.h"

using namespace qvn::kit;

namespace {

const TTextLook kCaptionLook{"Arial", true, clMaroon, 0};

constexpr int kBarTop = 40;
constexpr int kBarHeight = 150;
// The scale labels must line up with the thumb's travel, which is shorter than the bar, so this
// margin goes to ScaleTicks along with the bar's bounds.
constexpr int kThumbMargin = 9;  // where the ends of the scale sit inside the bar

// Only the horizontal offsets are parameters, because both columns use the same heights. The bar
// starts at the scale's own zero, not at a literal 0.
TToneColumn BuildColumn(TWinControl* parent, const char* caption, int captionLeft, int barLeft,
                        int upDownLeft, int zeroLeft, int readoutLeft) {
    TToneColumn c;
    c.Label = Text(parent, {captionLeft, 22, 40, 14}, caption, kCaptionLook);
    TVerticalBarSpec b;
    b.Bar = {barLeft, kBarTop, 30, kBarHeight};
    b.Position = kToneScale.Zero;
    b.Frequency = 3;
    b.TickMarks = tmBoth;
    b.SelStart = 34;
    b.SelEnd = 39;
    b.UpDown = {upDownLeft, 103, 16, 24};
    b.ZeroButton = {zeroLeft, 194, 17, 17};
    b.ZeroCaption = "0";
    c.Bar = VerticalBar(parent, kToneScale, b);
    c.Readout = Readout(parent, {readoutLeft, 216, 74, 20}, kLevelReadout);
    return c;
}

}  // namespace

TTonePanel BuildTonePanel(TWinControl* parent, int w, int h, int closeTop) {
    TTonePanel p;
    p.Panel = Panel(parent, {0, 0, w, h});
    p.Title = Text(p.Panel, {w / 2 - 18, 4, 40, 14}, "TONE", {"Arial", true, clBlack, 0});
    p.Bass = BuildColumn(p.Panel, "BASS", 18, 10, 42, 17, 4);
    // Treble offsets count back from the right edge. With w = 166 the bar spans 126 to 156,
    // leaving the same 10 pixels that the bass bar leaves at the left.
    p.Treble = BuildColumn(p.Panel, "TREBLE", w - 66, w - 40, w - 58, w - 34, w - 78);
    p.Scale = ScaleTicks(p.Panel, kToneScale, {10, kBarTop, 30, kBarHeight},
                         kThumbMargin, w / 2, 40, {"Arial", true, clNavy, 0});
    p.CloseButton = CloseButton(p.Panel, {w / 2 - 37, closeTop, 75, 22});
    return p;
}

void TToneFormBase::BuildToneLayout(const char* caption, int clientWidth, int clientHeight,
                                    int closeTop) {
    FixedWindow(this, caption, 190, 2, clientWidth, clientHeight);
    const TTonePanel p = BuildTonePanel(this, clientWidth, clientHeight, closeTop);
    TonePanel = p.Panel;
    ToneLabel = p.Title;
    BassLabel = p.Bass.Label;
    TrebleLabel = p.Treble.Label;
    ToneVUText1 = p.Scale.Label[0];
    ToneVUText2 = p.Scale.Label[1];
    ToneVUText3 = p.Scale.Label[2];
    BassTrackBar = p.Bass.Bar.Bar;
    TrebleTrackBar = p.Treble.Bar.Bar;
    BassUpDown = p.Bass.Bar.UpDown;
    TrebleUpDown = p.Treble.Bar.UpDown;
    ZeroBassButton = p.Bass.Bar.ZeroButton;
    ZeroTrebleButton = p.Treble.Bar.ZeroButton;
    BassReadout = p.Bass.Readout;
    TrebleReadout = p.Treble.Readout;
    CloseButton = p.CloseButton;

    BassTrackBar->OnChange = [this] { ChangeBassPosition(); };
    TrebleTrackBar->OnChange = [this] { ChangeTreblePosition(); };
    BassUpDown->OnClick = [this] { UpDownBassChange(); };
    TrebleUpDown->OnClick = [this] { UpDownTrebleChange(); };
    ZeroBassButton->OnClick = [this] { ZeroBassControl(); };
    ZeroTrebleButton->OnClick = [this] { ZeroTrebleControl(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
}
