#include "forms/LevelPanelLayout.h"

using namespace qvn::kit;

namespace {

constexpr int kBarTop = 62;
constexpr int kBarWidth = 28;
constexpr int kThumbMargin = 10;  // where the ends of the scale sit inside the bar
constexpr int kRow = 26;
// The up-down's range reaches past the bottom of the bar; the windows put it
// back on the bar after each press.
constexpr int kUpDownBottom = 228;

TBarControls BuildColumn(TWinControl* parent, const TLevelPanelSpec& spec, bool left, TBounds bar,
                         int muteTop) {
    const int w = spec.width;
    TBarControls c;
    c.Label = CentredText(parent, {bar.Left - 11, 22, 50, 14}, left ? spec.leftCaption : spec.rightCaption,
                          kBoldText);
    c.Readout = Readout(parent, {left ? w / 2 - 73 : w / 2 + 3, 38, 70, 20}, kMutedReadout);

    // Beside the bar on the outer side: the zero button level with 0 dB,
    // the up-down below it.
    const int outer = left ? bar.Left - 20 : bar.Left + kBarWidth + 3;
    TVerticalBarSpec b;
    b.Bar = bar;
    b.UpDown = {outer, bar.Top + bar.Height / 2, 17, 26};
    b.UpDownBottom = kUpDownBottom;
    b.UpDownPosition = kUpDownBottom;
    // The caption stands in for the glyph of the zero mark.
    b.ZeroButton = {outer, MarkTop(kLevelScale, bar, kThumbMargin, kLevelScale.Zero) - 8, 17, 17};
    b.ZeroCaption = "0";
    const TVerticalBar v = VerticalBar(parent, kLevelScale, b);
    c.Bar = v.Bar;
    c.UpDown = v.UpDown;
    c.ZeroButton = v.ZeroButton;

    c.MuteButton = new TButton(parent);
    c.MuteButton->SetBounds(left ? w / 2 - 70 : w / 2 + 4, muteTop, 66, 22);
    c.MuteButton->SetCaption("MUTE");
    return c;
}

}  // namespace

TLevelPanel BuildLevelPanel(TWinControl* parent, const TLevelPanelSpec& spec) {
    const int w = spec.width;
    TLevelPanel p;
    p.Panel = Panel(parent, {spec.left, spec.top, w, spec.height});
    p.Title = Title(p.Panel, {4, 4, w - 8, 14}, spec.title);

    const int rows = 1 + (spec.gangButton ? 1 : 0) + (spec.closeButton ? 1 : 0);
    const int barHeight = spec.height - kBarTop - rows * kRow - 8;
    const int muteTop = kBarTop + barHeight + 4;
    const TBounds leftBar{w / 4 - kBarWidth / 2 + 2, kBarTop, kBarWidth, barHeight};
    const TBounds rightBar{(3 * w) / 4 - kBarWidth / 2 - 2, kBarTop, kBarWidth, barHeight};
    p.Left = BuildColumn(p.Panel, spec, true, leftBar, muteTop);
    p.Right = BuildColumn(p.Panel, spec, false, rightBar, muteTop);

    p.Scale = ScaleTicks(p.Panel, kLevelScale, leftBar, kThumbMargin, w / 2, 36);
    for (TLabel* l : p.Scale.Label) l->SetVisible(spec.scaleVisible);

    int nextTop = muteTop + kRow;
    if (spec.gangButton) {
        p.GangButton = new TButton(p.Panel);
        p.GangButton->SetBounds(w / 2 - 36, nextTop, 72, 22);
        p.GangButton->SetCaption(spec.gangCaption);
        nextTop += kRow;
    }
    if (spec.closeButton) p.CloseButton = CloseButton(p.Panel, {w / 2 - 36, nextTop, 72, 22});
    return p;
}
