// The spectrum views: white windows with a picture behind the bars that
// fades from green at the bottom through yellow to orange at the top, bars
// that the user cannot move, and band labels under them.
#include "family2/SAView.h"
#include "family2/SAViewKind.h"
#include "forms/family2/WindowPlaces.h"
#include "platform/components/Controls.h"
#include "platform/components/Graphics.h"

namespace qvn::family2 {

namespace {

constexpr TColor kOrange = 0x0080FF;

// The gradient behind the bars: orange to yellow over the upper half,
// yellow to green over the lower half.
void DrawBackground(TImage* image, int width, int height) {
    TCanvas* canvas = image->Canvas();
    const int middle = height / 2;
    canvas->GradientFill(TRect{0, 0, width, middle}, kOrange, clYellow, gdVertical);
    canvas->GradientFill(TRect{0, middle, width, height}, clYellow, clGreen, gdVertical);
}

}  // namespace

void TSpectrumView::BuildLayout() {
    SetName(kind_.Name);
    SetCaption(kind_.Caption);
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    qvn::forms::MoveToDesignPlace(this);
    SetColor(clWhite);
    SetClientWidth(kind_.ClientWidth);
    SetClientHeight(kind_.ClientHeight);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    Image1 = new TImage(this);
    Image1->SetName("Image1");
    Image1->SetBounds(0, 0, kind_.ClientWidth, kind_.ClientHeight);
    DrawBackground(Image1, kind_.ClientWidth, kind_.ClientHeight);

    for (std::size_t k = 0; k < kind_.BarLefts.size(); ++k) {
        TProgressBar* bar = new TProgressBar(this);
        bar->SetName("ProgressBar" + std::to_string(k + 1));
        bar->SetBounds(kind_.BarLefts[k], kind_.BarTop, kind_.BarWidth, kind_.BarHeight);
        bar->SetOrientation(pbVertical);
        bar->SetSmooth(true);
        bar->SetMin(0);
        bar->SetMax(16);
        bar->SetStep(1);
        bar->SetPosition(0);
        bar->SetEnabled(false);
        Bars.push_back(bar);
    }
    for (const TSpectrumLabel& l : kind_.Labels) {
        TLabel* label = new TLabel(this);
        label->SetName("Label" + std::to_string(Labels.size() + 1));
        label->SetCaption(l.Text);
        label->SetLeft(l.Left);
        label->SetTop(l.Top);
        if (l.OnYellow) label->SetColor(clYellow);
        Labels.push_back(label);
    }
}

}  // namespace qvn::family2
