// The six-channel block page: the diagram over the whole client area, the
// block buttons laid over its blocks, and the command panel at the bottom.
// The diagram is drawn from the same places as the buttons, so that its
// signal lines end at the buttons' edges.
#include "family2/ZOP7116_48k_6ChBlock.h"

#include <string>

#include "platform/components/Graphics.h"
#include "windowkit/Layout.h"

namespace {

struct TBlockPlace {
    int left, top, width, height;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// Channel k's processing block; the signal line of channel k runs through
// its middle.
constexpr int kProcessTop[6] = {32, 120, 208, 294, 380, 466};
constexpr TBlockPlace Process(int k) { return {302, kProcessTop[k], 252, 36}; }
constexpr int ChannelY(int k) { return kProcessTop[k] + 18; }
// The effects of channels 1 and 2, and of channels 3 and 4, which both
// lines of the pair pass through.
constexpr TBlockPlace kEffects[2] = {{133, 46, 68, 107}, {133, 206, 68, 107}};
// The dynamic range controls between the processing blocks of each pair.
constexpr TBlockPlace kDrc[2] = {{406, 83, 37, 24}, {408, 259, 37, 24}};

constexpr int kDiagramWidth = 720;
constexpr int kDiagramHeight = 540;
constexpr int kInputX = 52;    // where the input lines start
constexpr int kOutputX = 650;  // where the output arrows end

void Arrow(TCanvas* c, int x0, int y, int x1) {
    c->MoveTo(x0, y);
    c->LineTo(x1, y);
    c->Polygon({Point(x1, y), Point(x1 - 7, y - 4), Point(x1 - 7, y + 4)});
}

// A block drawn under its button: visible as a frame around it.
void Block(TCanvas* c, const TBlockPlace& b) {
    c->Brush()->SetColor(clSilver);
    c->Rectangle(b.left - 3, b.top - 3, b.Right() + 3, b.Bottom() + 3);
}

TBitmap SixChannelDiagram() {
    TBitmap picture;
    picture.SetSize(kDiagramWidth, kDiagramHeight);
    TCanvas* c = picture.Canvas();
    c->Pen()->SetColor(clBlack);
    c->Font()->SetName("Arial");
    c->Font()->SetStyle(fsBold);
    c->Font()->SetPixelSize(13);

    for (const TBlockPlace& b : kEffects) Block(c, b);
    for (int k = 0; k < 6; ++k) Block(c, Process(k));
    for (const TBlockPlace& b : kDrc) Block(c, b);

    c->Brush()->SetColor(clBlack);
    for (int k = 0; k < 6; ++k) {
        const int y = ChannelY(k);
        // Channels 1 to 4 go through their pair's effects block first.
        if (k < 4) {
            const TBlockPlace& fx = kEffects[k / 2];
            Arrow(c, kInputX, y, fx.left - 3);
            Arrow(c, fx.Right() + 3, y, Process(k).left - 3);
        } else {
            Arrow(c, kInputX, y, Process(k).left - 3);
        }
        Arrow(c, Process(k).Right() + 3, y, kOutputX);
    }
    // Each DRC listens to the upper channel of its pair and acts on the lower.
    for (int pair = 0; pair < 2; ++pair) {
        const TBlockPlace& d = kDrc[pair];
        const int x = d.left + d.width / 2;
        c->MoveTo(x, Process(2 * pair).Bottom() + 3);
        c->LineTo(x, d.top - 3);
        c->MoveTo(x, d.Bottom() + 3);
        c->LineTo(x, Process(2 * pair + 1).top - 3);
    }

    c->Brush()->SetStyle(bsClear);
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k + 1);
        c->TextOut(8, ChannelY(k) - 7, "IN " + n);
        c->TextOut(kOutputX + 8, ChannelY(k) - 7, "OUT " + n);
    }
    c->TextOut(560, 8, "48 kHz");
    return picture;
}

TBitBtn* BlockButton(TWinControl* parent, const std::string& caption, const TBlockPlace& place, int fontPixels) {
    return qvn::kit::Button<TBitBtn>(parent, {place.left, place.top, place.width, place.height}, caption,
                                     {"Times New Roman", true, clNavy, fontPixels});
}

TBitBtn* CommandButton(TPanel* panel, const char* caption, int left) {
    return qvn::kit::Button<TBitBtn>(panel, {left, 5, 56, 22}, caption, qvn::kit::kMaroonBold);
}

}  // namespace

void TZOP7116_48k_6ChBlockForm::BuildLayout() {
    SetCaption("ZVA7116 48k 6 Channel Block");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetLeft(kDesignLeft);
    SetTop(kDesignTop);
    SetClientWidth(723);
    SetClientHeight(541);

    DiagramImage = new TImage(this);
    DiagramImage->SetBounds(0, 0, 721, 542);
    DiagramImage->Picture()->Assign(SixChannelDiagram());

    EffectsCh1Ch2BitBtn = BlockButton(this, "Effects", kEffects[0], 19);
    EffectCh3Ch4BitBtn = BlockButton(this, "Effects", kEffects[1], 19);
    TBitBtn** process[6] = {&ProcessCh1BitBtn, &ProcessCh2BitBtn, &ProcessCh3BitBtn,
                            &ProcessCh4BitBtn, &ProcessCh5BitBtn, &ProcessCh6BitBtn};
    for (int k = 0; k < 6; ++k) {
        const std::string caption = "Channel " + std::to_string(k + 1) + " Processing";
        *process[k] = BlockButton(this, caption, Process(k), 19);
    }
    DRCCh1Ch2BitBtn = BlockButton(this, "DRC", kDrc[0], 13);
    DRCCh3Ch4BitBtn = BlockButton(this, "DRC", kDrc[1], 13);

    Panel1 = qvn::kit::CommandPanel(this, {8, 504, 209, 36});
    LoadBitBtn = CommandButton(Panel1, "LOAD", 10);
    SaveBitBtn = CommandButton(Panel1, "SAVE", 74);
    CloseBitBtn = CommandButton(Panel1, "CLOSE", 138);
    CloseBitBtn->OnClick = [this] { CloseBitBtnClick(); };
}
