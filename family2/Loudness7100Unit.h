#pragma once
// TLoudness7100Form: the loudness stage of one channel of a second-family
// chip. The two gains LG and G (four bytes each) and the two offsets LO and
// O (eight bytes each) are edited as decimal numbers or as hex bytes; Apply
// stores and sends them from the byte edits. The channel's loudness filter
// comes from an ".LD710X" file, loaded into this chip's register map and
// sent. One window serves every chip of the driver: the page's Loud button
// selects the chip and the channel before showing it.
#include <array>
#include <cstdint>
#include <string>

#include "family2/FilterRows7100Form.h"
#include "platform/components/Forms.h"
#include "windowkit/CoefficientRow.h"

class TConfigData7100Form;

class TLoudness7100Form : public TFilterRows7100Form {
public:
    // The rows in their order on the window, top to bottom.
    enum Row { LG = 0, G = 1, LO = 2, O = 3 };
    static constexpr int kRowCount = 4;

    explicit TLoudness7100Form(TComponent* owner = nullptr);
    TLoudness7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address);
    TLoudness7100Form(int deviceIndex, TComponent* owner, int* currentBank, std::uint8_t address,
                      std::uint8_t address2);
    ~TLoudness7100Form() override;

    // Checks the channel's radio button (1-3), which reloads the window.
    void SelectChannel(int channel);
    // 1, 2 or 3 by the checked radio button; 1 when none is.
    int Channel() const;

    // Register of a row, and of the filter, for a channel (1-3).
    static std::uint8_t RowSubaddress(int row, int channel);
    static std::uint8_t FilterSubaddress(int channel);

    void SendLG() { SendRow(LG); }
    void SendG() { SendRow(G); }
    void SendLO() { SendRow(LO); }
    void SendO() { SendRow(O); }
    // The map's bytes of the checked channel into the byte edits, then each
    // row's bytes into its decimal edit.
    void ReloadEdits() override;
    // Loads the file into this chip's map only when the sender is the
    // filter's Enter button; true when it was loaded.
    bool LoadFilterSet(TObject* sender, int channel, const std::string& name);

    // ---- handlers

    void FilterEnterBitBtnClick(TObject* sender);
    void ApplyBitBtnClick();
    void AOKBitBtnClick() { Hide(); }

    // ---- components

    TLabel* TitleLabel = nullptr;
    TGroupBox* ChannelGroupBox = nullptr;
    TRadioButton* Ch1RadioButton = nullptr;
    TRadioButton* Ch2RadioButton = nullptr;
    TRadioButton* Ch3RadioButton = nullptr;
    TGroupBox* FilterGroupBox = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TBitBtn* FilterEnterBitBtn = nullptr;
    TGroupBox* ParametersGroupBox = nullptr;
    TEdit* LGEdit = nullptr;
    TEdit* GEdit = nullptr;
    TEdit* LOEdit = nullptr;
    TEdit* OEdit = nullptr;
    TBitBtn* LGFltBitBtn = nullptr;
    TBitBtn* GFltBitBtn = nullptr;
    TBitBtn* LOFltBitBtn = nullptr;
    TBitBtn* OFltBitBtn = nullptr;
    TBitBtn* LGHexBitBtn = nullptr;
    TBitBtn* GHexBitBtn = nullptr;
    TBitBtn* LOHexBitBtn = nullptr;
    TBitBtn* OHexBitBtn = nullptr;
    // Byte edits per row, most significant first: LG (Byte1Edit1..4),
    // G (..2), LO (..3 then ..4), O (..5 then ..6).
    std::array<std::array<TEdit*, 8>, kRowCount> ByteEdits{};
    TBitBtn* AOKBitBtn = nullptr;
    TBitBtn* ApplyBitBtn = nullptr;
    TBitBtn* CancelBitBtn = nullptr;

protected:
    TComboBox* FilterList() const override { return ComboBox1; }

private:
    void BuildLayout();  // forms/family2/Loudness7100Layout.cpp
    void SendRow(int row);
};

extern TLoudness7100Form* Loudness7100Form;
