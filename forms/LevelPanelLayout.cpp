#include "forms/LevelPanelLayout.h"

namespace {

constexpr int kBarTop = 62;
constexpr int kBarWidth = 28;
constexpr int kThumbMargin = 10;  // where position 0 and 176 sit inside the bar
constexpr int kRow = 26;

TLabel* CentredLabel(TWinControl* parent, int left, int top, int width, const std::string& caption) {
    auto* l = new TLabel(parent);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetBounds(left, top, width, 14);
    l->SetCaption(caption);
    return l;
}

TLevelPanelColumn BuildColumn(TWinControl* parent, const TLevelPanelSpec& spec, bool left,
                              int barHeight, int muteTop) {
    const int w = spec.width;
    TLevelPanelColumn c;
    const int barLeft = left ? w / 4 - kBarWidth / 2 + 2 : (3 * w) / 4 - kBarWidth / 2 - 2;

    c.ChannelLabel = CentredLabel(parent, barLeft - 11, 22, 50, left ? spec.leftCaption : spec.rightCaption);
    c.ChannelLabel->Font()->SetStyle(fsBold);

    c.Readout = new TLabel(parent);
    c.Readout->SetAutoSize(false);
    c.Readout->SetBounds(left ? w / 2 - 73 : w / 2 + 3, 38, 70, 20);
    c.Readout->SetLayout(tlCenter);
    c.Readout->SetAlignment(taCenter);
    c.Readout->SetColor(clYellow);
    c.Readout->Font()->SetName("Arial");
    c.Readout->Font()->SetStyle(fsBold);
    c.Readout->Font()->SetColor(clRed);
    c.Readout->SetCaption("MUTE");

    c.Bar = new TTrackBar(parent);
    c.Bar->SetOrientation(trVertical);
    c.Bar->SetBounds(barLeft, kBarTop, kBarWidth, barHeight);
    c.Bar->SetRange(0, 176);
    c.Bar->SetPosition(176);
    c.Bar->SetPageSize(6);
    c.Bar->SetFrequency(10);

    // Beside the bar on the outer side: the zero button level with 0 dB,
    // the up-down below it.
    const int outer = left ? barLeft - 20 : barLeft + kBarWidth + 3;
    const int zeroMark = kBarTop + kThumbMargin + (36 * (barHeight - 2 * kThumbMargin)) / 176;
    c.ZeroButton = new TBitBtn(parent);
    c.ZeroButton->SetBounds(outer, zeroMark - 8, 17, 17);
    // Stands in for the glyph of the zero mark.
    c.ZeroButton->SetCaption("0");

    c.UpDown = new TUpDown(parent);
    c.UpDown->SetBounds(outer, kBarTop + barHeight / 2, 17, 26);
    c.UpDown->SetMin(228);
    c.UpDown->SetMax(0);
    c.UpDown->SetPosition(228);

    c.MuteButton = new TButton(parent);
    c.MuteButton->SetBounds(left ? w / 2 - 70 : w / 2 + 4, muteTop, 66, 22);
    c.MuteButton->SetCaption("MUTE");
    return c;
}

}  // namespace

TLevelPanel BuildLevelPanel(TWinControl* parent, const TLevelPanelSpec& spec) {
    TLevelPanel p;
    p.Panel = new TPanel(parent);
    p.Panel->SetBounds(spec.left, spec.top, spec.width, spec.height);
    p.Panel->SetBevelOuter(bvLowered);
    p.Panel->SetColor(clSilver);

    p.Title = CentredLabel(p.Panel, 4, 4, spec.width - 8, spec.title);
    p.Title->Font()->SetStyle(fsBold);

    const int rows = 1 + (spec.gangButton ? 1 : 0) + (spec.closeButton ? 1 : 0);
    const int barHeight = spec.height - kBarTop - rows * kRow - 8;
    const int muteTop = kBarTop + barHeight + 4;
    p.Left = BuildColumn(p.Panel, spec, true, barHeight, muteTop);
    p.Right = BuildColumn(p.Panel, spec, false, barHeight, muteTop);

    const char* scale[3] = {"18.0", "0.0", "-70.0"};
    const int positions[3] = {0, 36, 176};
    for (int i = 0; i < 3; ++i) {
        const int y = kBarTop + kThumbMargin + (positions[i] * (barHeight - 2 * kThumbMargin)) / 176;
        p.Scale[i] = CentredLabel(p.Panel, spec.width / 2 - 18, y - 7, 36, scale[i]);
        p.Scale[i]->SetVisible(spec.scaleVisible);
    }

    int nextTop = muteTop + kRow;
    if (spec.gangButton) {
        p.GangButton = new TButton(p.Panel);
        p.GangButton->SetBounds(spec.width / 2 - 36, nextTop, 72, 22);
        p.GangButton->SetCaption(spec.gangCaption);
        nextTop += kRow;
    }
    if (spec.closeButton) {
        p.CloseButton = new TButton(p.Panel);
        p.CloseButton->SetBounds(spec.width / 2 - 36, nextTop, 72, 22);
        p.CloseButton->SetCaption("CLOSE");
    }
    return p;
}
