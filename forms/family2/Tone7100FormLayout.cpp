// The second family's bass and treble windows: title, three vertical channel
// bars with readouts and zero buttons, a filter-set choice per channel, OK.
#include <string>

#include "family2/Tone7100Unit.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

using namespace qvn::kit;

// Builds one window from the name, title and size in kind_, so a change here reaches each kind of
// tone window. A loop makes three channel columns 80 apart and stores each column's bar, zero
// button, readout and filter-set group at the same index, 0 for channel 1.
void TTone7100Form::BuildLayout() {
    SetName(kind_.Name);
    FixedWindow(this, kind_.Caption, kind_.ClientWidth, kind_.ClientHeight);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    TitleLabel = Title(this, {0, 4, kind_.ClientWidth, 20}, kind_.Title, kArialBold);

    const TBounds firstBar{44, 44, 30, 180};
    const int margin = 10;
    // The scale beside the first bar; each bar has its own "0.0" by its zero button.
    Text(this, {4, MarkTop(kScale, firstBar, margin, kScale.Min) - 7, 30, 14}, "18.0");
    // The scale's minimum is labelled 18.0 and its maximum -18.0, because a vertical track bar has
    // its minimum at the top. A smaller position therefore means a higher level. Taking 7 off
    // centres the 14 high text on its mark.
    Text(this, {4, MarkTop(kScale, firstBar, margin, kScale.Max) - 7, 30, 14}, "-18.0");
    // The names do not follow the channel numbers: BitBtn1 belongs to channel 2 and BitBtn2 to
    // channel 3.
    static const char* const kZeroNames[3] = {"ZeroBassBitBtn", "BitBtn1", "BitBtn2"};
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const int x = firstBar.Left + 80 * k;
        const TBounds bounds{x, firstBar.Top, firstBar.Width, firstBar.Height};
        CentredText(this, {x - 10, 28, 50, 14}, "Ch " + n, kBoldText);
        TVerticalBarSpec spec;
        spec.Bar = bounds;
        spec.Position = kScale.Zero;
        spec.Frequency = 3;
        spec.SelStart = 34;
        spec.SelEnd = 38;
        spec.WithUpDown = false;
        const int middle = MarkTop(kScale, bounds, margin, kScale.Zero);
        // Half of the button's 16 height is taken off, so it centres on the zero mark.
        spec.ZeroButton = {x + 32, middle - 8, 16, 16};
        TVerticalBar bar = VerticalBar(this, kScale, spec);
        bar.Bar->SetName("Ch" + n + "TrackBar");
        bar.ZeroButton->SetName(kZeroNames[k]);
        TrackBars[std::size_t(k)] = bar.Bar;
        ZeroButtons[std::size_t(k)] = bar.ZeroButton;
        Text(this, {x + 50, middle - 7, 24, 14}, "0.0");

        TLabel* readout = Readout(this, {x - 18, 232, 70, 20}, kGreenLevelReadout);
        readout->SetName("Ch" + n + "Readout");
        Readouts[std::size_t(k)] = readout;

        TRadioGroup* group = new TRadioGroup(this);
        group->SetName("RadioGroup" + n);
        group->SetCaption("Filter Set");
        group->SetBounds(x - 18, 260, 70, 108);
        for (const char* item : {"0", "1", "2", "3", "4", "5"}) group->Items()->Add(item);
        // The items must be added first, since index 0 exists only then. Each index equals the
        // digit shown beside it.
        group->SetItemIndex(0);
        RadioGroups[std::size_t(k)] = group;
    }

    AOKBitBtn = NamedButton(this, "AOKBitBtn", {(kind_.ClientWidth - 75) / 2, 376, 75, 25}, "&OK");
    AOKBitBtn->SetDefault(true);
}
