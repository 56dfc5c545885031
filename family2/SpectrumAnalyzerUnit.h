#pragma once
// TSpectrumAnalyzerForm: the spectrum analyser of a second-family chip. It
// chooses which level view is shown (and starts the main window's polling),
// edits the smoothing coefficient ASA of register 0xBB (ASA, then 1 - ASA)
// with the alpha calculator, and loads and sends "*.cfg" register files.
// One window serves every chip of the driver; the views always show the
// driver's first chip, whichever chip this window edits.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "family2/Device7100Form.h"
#include "platform/components/Forms.h"
#include "windowkit/AlphaCalculator.h"
#include "windowkit/CoefficientRow.h"

class TSpectrumAnalyzerForm : public TDevice7100Form {
public:
    explicit TSpectrumAnalyzerForm(TComponent* owner = nullptr);
    TSpectrumAnalyzerForm(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address);
    TSpectrumAnalyzerForm(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address,
                          std::uint8_t address2);
    ~TSpectrumAnalyzerForm() override;

    static constexpr std::uint8_t kAsaRegister = 0xBB;

    void FindFilterFiles();
    void RefreshFilterList();
    const std::vector<std::string>& FilterFiles() const { return files_; }
    // The eight byte edits into register 0xBB of the chip's map, then sent.
    void SendAsa();

    // ---- handlers

    void ViewRadioButtonClick();
    void SpecAnalyzerBitBtnClick();
    void EnergyAlphaBitBtnClick();
    void FilterEnterBitBtnClick();
    void ApplyBitBtnClick();
    void AOKBitBtnClick();
    void CancelBitBtnClick() { Hide(); }

    // ---- components

    TGroupBox* ViewsGroupBox = nullptr;
    TRadioButton* SA10RadioButton = nullptr;
    TRadioButton* SA_LR_RadioButton = nullptr;
    TRadioButton* VURadioButton = nullptr;
    TBitBtn* SpecAnalyzerBitBtn = nullptr;
    TGroupBox* AsaGroupBox = nullptr;
    TEdit* EnergyAlpha = nullptr;
    TEdit* OneMinusEnergyAlpha = nullptr;
    std::array<TEdit*, 8> AsaBytes{};         // Byte1Edit1..Byte4Edit1
    std::array<TEdit*, 8> OneMinusBytes{};    // Byte1Edit2..Byte4Edit2
    TBitBtn* EnergyHexBitBtn = nullptr;
    TBitBtn* EnergyFltBitBtn = nullptr;
    TBitBtn* EnergyAlphaBitBtn = nullptr;
    TGroupBox* CalculatorGroupBox = nullptr;
    TEdit* TimeConstantEdit = nullptr;
    TEdit* SampleRateEdit = nullptr;
    TBitBtn* TimeConstantEnterBitBtn = nullptr;
    TBitBtn* SampleRateEnterBitBtn = nullptr;
    TEdit* AlphaEdit = nullptr;
    TGroupBox* CurveGroupBox = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TBitBtn* FilterEnterBitBtn = nullptr;
    TBitBtn* AOKBitBtn = nullptr;
    TBitBtn* ApplyBitBtn = nullptr;
    TBitBtn* CancelBitBtn = nullptr;

protected:
    // The ASA edits keep what was last entered, across chips: only the file
    // list is refreshed.
    void ReloadFromMap() override { RefreshFilterList(); }

private:
    void BuildLayout();  // forms/family2/SpectrumAnalyzerLayout.cpp

    std::vector<std::string> files_;
    std::unique_ptr<qvn::windowkit::TCoefficientRow> oneMinus_;
    std::unique_ptr<qvn::windowkit::TCoefficientRow> asa_;
    std::unique_ptr<qvn::windowkit::TAlphaCalculator> calculator_;
};

extern TSpectrumAnalyzerForm* SpectrumAnalyzerForm;
