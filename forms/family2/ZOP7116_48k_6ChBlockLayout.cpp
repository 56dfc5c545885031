// The six-channel block page: the diagram over the whole client area, the
// block buttons laid over its blocks, and the command panel at the bottom.
#include "family2/ZOP7116_48k_6ChBlock.h"

#include <string>

namespace {

TBitBtn* BlockButton(TWinControl* parent, const char* caption, int left, int top, int width, int height,
                     int fontPixels) {
    TBitBtn* b = new TBitBtn(parent);
    b->SetBounds(left, top, width, height);
    b->SetCaption(caption);
    b->Font()->SetName("Times New Roman");
    b->Font()->SetStyle(fsBold);
    b->Font()->SetPixelSize(fontPixels);
    b->Font()->SetColor(clNavy);
    return b;
}

TBitBtn* CommandButton(TPanel* panel, const char* caption, int left) {
    TBitBtn* b = new TBitBtn(panel);
    b->SetBounds(left, 5, 56, 22);
    b->SetCaption(caption);
    b->Font()->SetStyle(fsBold);
    b->Font()->SetColor(clMaroon);
    return b;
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

    // The diagram of the chip's six channels is drawn on this image.
    DiagramImage = new TImage(this);
    DiagramImage->SetBounds(0, 0, 721, 542);

    EffectsCh1Ch2BitBtn = BlockButton(this, "Effects", 133, 46, 68, 107, 19);
    EffectCh3Ch4BitBtn = BlockButton(this, "Effects", 133, 206, 68, 107, 19);
    TBitBtn** process[6] = {&ProcessCh1BitBtn, &ProcessCh2BitBtn, &ProcessCh3BitBtn,
                            &ProcessCh4BitBtn, &ProcessCh5BitBtn, &ProcessCh6BitBtn};
    const int processTop[6] = {32, 120, 208, 294, 380, 466};
    for (int k = 0; k < 6; ++k) {
        const std::string caption = "Channel " + std::to_string(k + 1) + " Processing";
        *process[k] = BlockButton(this, caption.c_str(), 302, processTop[k], 252, 36, 19);
    }
    DRCCh1Ch2BitBtn = BlockButton(this, "DRC", 406, 83, 37, 24, 13);
    DRCCh3Ch4BitBtn = BlockButton(this, "DRC", 408, 259, 37, 24, 13);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(8, 504, 209, 36);
    Panel1->SetBevelInner(bvLowered);
    Panel1->SetBorderStyle(bsSingle);
    Panel1->SetColor(clBtnFace);
    LoadBitBtn = CommandButton(Panel1, "LOAD", 10);
    SaveBitBtn = CommandButton(Panel1, "SAVE", 74);
    CloseBitBtn = CommandButton(Panel1, "CLOSE", 138);
    CloseBitBtn->OnClick = [this] { CloseBitBtnClick(); };
}
