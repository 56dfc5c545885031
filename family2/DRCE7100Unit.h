#pragma once
// TDRCE7100Form: the dynamic range control of a second-family chip. The chip
// has two blocks (channels 1 and 2, and channel 3) of five registers each:
// energy filter, three curve registers and the attack and decay filters.
// The window edits the three smoothing coefficients with their complements,
// computes an alpha from a time constant, and loads the curves from
// ".DR710X" files into this chip's map. One window serves every chip of the
// driver: the page's DRC button selects the chip and the block.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "family2/FilterRows7100Form.h"
#include "platform/components/Forms.h"
#include "windowkit/AlphaCalculator.h"
#include "windowkit/CoefficientRow.h"

class TConfigData7100Form;

class TDRCE7100Form : public TFilterRows7100Form {
public:
    // The coefficient rows; each has a complement row showing 1 - x.
    enum Row { Energy = 0, Attack = 1, Decay = 2 };
    static constexpr int kRowCount = 3;

    explicit TDRCE7100Form(TComponent* owner = nullptr);
    TDRCE7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address);
    TDRCE7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address,
                  std::uint8_t address2);
    ~TDRCE7100Form() override;

    // 1 or 2 checks "Ch 1, 2", anything else "Ch 3"; a radio button that
    // becomes checked reloads the window.
    void SelectChannel(int channel);
    // First register of the checked block: 0xB1 or 0xB6; 0 when neither is.
    std::uint8_t BlockStart() const;

    void SendEnergy();
    void SendCurves();
    void SendAttackDecay();
    void ReloadEdits() override;
    // Loads the file into this chip's map only when the sender is the
    // filter's Enter button; true when the Enter button was the sender.
    bool LoadFilterSet(TObject* sender, int selector, const std::string& name);

    qvn::windowkit::TCoefficientRow& ComplementRow(int row) { return *complements_[std::size_t(row)]; }
    qvn::windowkit::TAlphaCalculator& Calculator() { return *calculator_; }

    // ---- handlers

    void AlphaBitBtnClick(int row);
    void FilterEnterBitBtnClick(TObject* sender);
    void ApplyBitBtnClick();
    void AOKBitBtnClick() {
        ApplyBitBtnClick();
        Hide();
    }

    // ---- components

    TGroupBox* EnergyGroupBox = nullptr;
    TGroupBox* AttackDecayGroupBox = nullptr;
    TGroupBox* CalculatorGroupBox = nullptr;
    TGroupBox* CurveGroupBox = nullptr;
    TGroupBox* ChannelGroupBox = nullptr;
    TEdit* EnergyAlpha = nullptr;
    TEdit* AttackAlpha = nullptr;
    TEdit* DecayAlpha = nullptr;
    TEdit* OneMinusEnergyAlpha = nullptr;
    TEdit* OneMinusAttackAlpha = nullptr;
    TEdit* OneMinusDecayAlpha = nullptr;
    TBitBtn* EnergyFltBitBtn = nullptr;
    TBitBtn* AttackFltBitBtn = nullptr;
    TBitBtn* DecayFltBitBtn = nullptr;
    TBitBtn* EnergyHexBitBtn = nullptr;
    TBitBtn* AttackHexBitBtn = nullptr;
    TBitBtn* DecayHexBitBtn = nullptr;
    TBitBtn* EnergyAlphaBitBtn = nullptr;
    TBitBtn* AttackAlphaBitBtn = nullptr;
    TBitBtn* DecayAlphaBitBtn = nullptr;
    // Byte<n>Edit<k>, k = 1..6: the word and its complement per row.
    std::array<std::array<TEdit*, 4>, 6> ByteEdits{};
    TEdit* TimeConstantEdit = nullptr;
    TBitBtn* TimeConstantEnterBitBtn = nullptr;
    TEdit* SampleRateEdit = nullptr;
    TBitBtn* SampleRateEnterBitBtn = nullptr;
    TEdit* AlphaEdit = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TBitBtn* FilterEnterBitBtn = nullptr;
    TRadioButton* Ch1and2RadioButton = nullptr;
    TRadioButton* Ch3RadioButton = nullptr;
    TBitBtn* AOKBitBtn = nullptr;
    TBitBtn* ApplyBitBtn = nullptr;
    TBitBtn* CancelBitBtn = nullptr;

protected:
    TComboBox* FilterList() const override { return ComboBox1; }

private:
    void BuildLayout();  // forms/family2/DRCE7100Layout.cpp

    std::array<std::unique_ptr<qvn::windowkit::TCoefficientRow>, kRowCount> complements_;
    std::unique_ptr<qvn::windowkit::TAlphaCalculator> calculator_;
};

extern TDRCE7100Form* DRCE7100Form;
