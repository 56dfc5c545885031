#pragma once
// TZOPFormPage2: block-diagram page 2 of a second-family chip, the back half
// of its signal flow: the channel inputs and bass and treble paths into u, v
// and w, volume and loudness, the DRC stages with their bypass words, the
// dither inputs, the delays and the output mixer from z, y, x and r to the
// outputs U to Z. Its legend glyphs do nothing.
#include <array>
#include <cstdint>
#include <string>

#include "family2/ZOPPage.h"

class TZOPFormPage2 : public TZOPPage {
public:
    // The start-up instance, which serves no chip and is never shown.
    TZOPFormPage2();
    TZOPFormPage2(std::uint8_t address, int deviceIndex, const std::string& caption, int offset,
                  TComponent* owner = nullptr);

    TBitBtn* Page1BitBtn() const { return SwitchBitBtn; }
    void Page1BitBtnClick(TObject* Sender) { SwitchPageClick(Sender); }

    // Also the Dither buttons' captions back to black.
    void ResetNodeLabels() override;

    // Block buttons, n counting from 1.
    void BTButtonClick(int n);
    void VolButtonClick(int n);
    void LoudButtonClick(int n);
    void DRCButtonClick(int n);
    void DitherButtonClick(int n);
    void DelayButtonClick(int n);
    void SpectAnalBitBtnClick();

    std::array<TButton*, 3> BTButtons{};
    std::array<TButton*, 3> VolButtons{};
    std::array<TButton*, 3> LoudButtons{};
    std::array<TButton*, 2> DRCButtons{};
    std::array<TButton*, 3> DelayButtons{};
    std::array<TBitBtn*, 3> DitherButtons{};
    TBitBtn* SpectAnalBitBtn = nullptr;

    static const TPageDesign& Design();

protected:
    // A dither node greens its Dither button's caption in place of a label.
    void LightNode(int row) override;
    TZOPPage* SamePageAt(int position) const override;
    TZOPPage* OtherPageAt(int position) const override;

private:
    void BuildBlocks();  // forms/family2/ZOPFormPage2Layout.cpp
};

// The start-up instance (place 20 of the global windows).
extern TZOPFormPage2* ZOPFormPage2;
