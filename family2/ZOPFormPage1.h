#pragma once
// TZOPFormPage1: block-diagram page 1 of a second-family chip, the front half
// of its signal flow: the input mixer (A to H into a to f, g, h and the
// outputs Y and Z), the inner paths into d and e, the BQ4, RD and BQ12
// blocks. Its legend glyphs act as further buttons of node d to aa.
#include <array>
#include <cstdint>
#include <string>

#include "family2/ZOPPage.h"

class TZOPFormPage1 : public TZOPPage {
public:
    // The start-up instance, which serves no chip and is never shown.
    TZOPFormPage1();
    TZOPFormPage1(std::uint8_t address, int deviceIndex, const std::string& caption, int offset,
                  TComponent* owner = nullptr);

    TBitBtn* Page2BitBtn() const { return SwitchBitBtn; }
    void Page2BitBtnClick(TObject* Sender) { SwitchPageClick(Sender); }

    // Block buttons, n counting from 1.
    void RDButtonClick(int n);
    void BQ4ButtonClick(int n);
    void BQ12ButtonClick(int n);

    std::array<TButton*, 3> RDButtons{};
    std::array<TButton*, 6> BQ4Buttons{};
    std::array<TButton*, 3> BQ12Buttons{};

    static const TPageDesign& Design();

protected:
    TZOPPage* SamePageAt(int position) const override;
    TZOPPage* OtherPageAt(int position) const override;

private:
    void BuildBlocks();  // forms/family2/ZOPFormPage1Layout.cpp
};

// The start-up instance (place 19 of the global windows).
extern TZOPFormPage1* ZOPFormPage1;
