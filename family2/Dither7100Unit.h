#pragma once
// TDither7100Form: the dither generator of a second-family chip. Two mix
// words (0xC6), two seeds (0xC7) and the three gains with which the dither
// enters the mixer (0x7F to 0x81). The density and sample-size buttons fill
// in typical values; Apply stores everything into the chip's register map
// and sends it. Opening the window on a chip reloads it from the map and
// sends all five registers at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "family2/Device7100Form.h"
#include "windowkit/CoefficientRow.h"

class TDither7100Form : public TDevice7100Form {
public:
    explicit TDither7100Form(TComponent* owner = nullptr);
    TDither7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address);
    TDither7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address1,
                    std::uint8_t address2);
    ~TDither7100Form() override;

    // Every opening: SelectDevice (the edits from the chip's map, then
    // Apply), then shown. A failure hides the window and shows the
    // low-resources warning.
    void OpenFor(int deviceIndex, const std::string& caption);
    void ReloadEdits();

    // ---- rows: 0 LFSR1 mix, 1 LFSR2 mix, 2 to 4 the gains into o, p and q
    static constexpr int kRows = 5;
    qvn::windowkit::TCoefficientRow& Row(int i) { return *rows_[std::size_t(i)]; }

    // The density and sample-size buttons' common step.
    void ToMixGainBitBtnClick();
    void PDFModeOffRadioButtonClick();
    void PDFModeTriangularRadioButtonClick();
    void PDFModeQuadratureRadioButtonClick();

    void SendMixWords();
    void SendSeeds();
    void SendDitherGains();
    void ApplyBitBtnClick();

    // ---- components
    std::array<TEdit*, kRows> DecimalEdits{};  // LFSR1Edit ... Dither3toqEdit
    std::array<std::array<TEdit*, 4>, kRows> ByteEdits{};  // Byte1Edit1 ... Byte4Edit5
    std::array<TBitBtn*, kRows> FltBitBtns{};
    std::array<TBitBtn*, kRows> HexBitBtns{};
    TEdit* LFSR1seed = nullptr;
    TEdit* LFSR2seed = nullptr;
    TRadioButton* PDFModeQuadratureRadioButton = nullptr;
    TRadioButton* PDFModeTriangularRadioButton = nullptr;
    TRadioButton* PDFModeOffRadioButton = nullptr;
    // 16, 18, 20, 24 and 32 bit sample size.
    std::array<TRadioButton*, 5> SampleSizeRadioButtons{};
    TBitBtn* AOKBitBtn = nullptr;
    TBitBtn* CancelBitBtn = nullptr;
    TBitBtn* ApplyBitBtn = nullptr;

protected:
    void ReloadFromMap() override { ReloadEdits(); }

private:
    void BuildLayout();  // forms/family2/Dither7100Layout.cpp
    void SetMixWords(const char* lfsr1, const char* lfsr2);
    // Runs the work; a failure hides the window and warns.
    template <class Work>
    void Guarded(Work work);

    std::array<std::unique_ptr<qvn::windowkit::TCoefficientRow>, kRows> rows_;
};

// Place 28 of the global windows; the driver points it at its own instance.
extern TDither7100Form* Dither7100Form;
