// The balance windows: three columns of channels (one row in the
// three-channel window, two in the six-channel one), each a vertical trim
// bar with its caption, readout and zero button; "ZERO" and "CLOSE" below.
#include <string>

#include "family2/BalanceForms.h"
#include "forms/family2/WindowPlaces.h"
#include "windowkit/Layout.h"

namespace kit = qvn::kit;

namespace {

constexpr int kColumnWidth = 74;
// A channel uses 170 of these pixels, since its readout starts at 152 and is 18 high; the other 20
// separate the rows.
constexpr int kRowHeight = 190;

}  // namespace

void TBalanceForm::BuildLayout() {
    SetName(design_.Name);
    kit::FixedWindow(this, design_.Name, design_.ClientWidth, design_.ClientHeight);
    qvn::forms::MoveToDesignPlace(this);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    for (const TBalanceChannelDesign& c : design_.Channels) {
        const int left = 4 + c.Column * kColumnWidth;
        const int top = 4 + c.Row * kRowHeight;
        TRow row;
        row.Design = &c;
        row.Caption = kit::CentredText(this, {left, top, kColumnWidth, 14}, c.Caption, kit::kBoldText);
        row.SubLabel = kit::CentredText(this, {left, top + 14, kColumnWidth, 14}, c.SubLabel);

        kit::TVerticalBarSpec spec;
        spec.Bar = {left + 22, top + 30, 30, 118};
        spec.Position = kit::kTrimScale.Zero;
        spec.Frequency = 3;
        spec.SelStart = 11;
        spec.SelEnd = 13;
        spec.WithUpDown = false;
        spec.ZeroButton = {left + 54, top + 80, 16, 16};
        spec.ZeroCaption = "0";
        const kit::TVerticalBar bar = kit::VerticalBar(this, kit::kTrimScale, spec);
        row.TrackBar = bar.Bar;
        row.ZeroButton = bar.ZeroButton;
        const std::string stem = c.Name;
        row.TrackBar->SetName(stem + "TrackBar");
        row.ZeroButton->SetName("Zero" + stem + "BitBtn");
        // Wide enough for "-12.0"; the marks may reach a pixel into the bar's
        // edge, which its groove leaves blank.
        if (c.WithScale) kit::ScaleTicks(this, kit::kTrimScale, spec.Bar, 8, left + 10, 26);

        kit::TReadoutLook look = kit::kLevelReadout;
        look.Font.PixelSize = 12;
        row.Readout = kit::Readout(this, {left + 2, top + 152, kColumnWidth - 4, 18}, look);
        row.Readout->SetName(stem + "Readout");
        rows_.push_back(row);
    }

    const int buttonsTop = design_.ClientHeight - 28;
    ZeroAllBitBtn = kit::NamedButton(this, "ZeroAllBitBtn", {30, buttonsTop, 75, 24}, "ZERO");
    CloseBitBtn = kit::CloseButton<TBitBtn>(this, {125, buttonsTop, 75, 24});
    CloseBitBtn->SetName("CloseBitBtn");

    // Handlers last, so that no layout value runs one.
    for (TRow& row : rows_) {
        const TSurround channel = row.Design->Channel;
        row.TrackBar->OnChange = [this, channel](TObject*) { TrackBarChange(channel); };
        row.ZeroButton->OnClick = [this, channel](TObject*) { ZeroBitBtnClick(channel); };
    }
    ZeroAllBitBtn->OnClick = [this](TObject*) { ZeroAllBitBtnClick(); };
    CloseBitBtn->OnClick = [this](TObject*) { CloseBitBtnClick(); };
}
