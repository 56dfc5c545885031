#pragma once
// TZOP7116_48k_6ChBlockForm: the block page of one six-channel chip, its
// processing at 48 kHz as a diagram with buttons over the blocks. Only CLOSE
// acts: the block buttons, LOAD and SAVE do nothing, and the page reads and
// writes nothing of the chip. One page per six-channel chip is made at
// start-up (BlockForm7116); the chip's "Detail GUI" button shows it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/components/Components.h"

class TZOP7116_48k_6ChBlockForm : public TForm {
public:
    // The start-up instance (global ZOP7116_48k_6ChBlockForm), which serves
    // no chip.
    TZOP7116_48k_6ChBlockForm();
    // The page of the chip at I2C address `address` and configuration
    // position `deviceIndex`, moved right and down by `offset` pixels.
    TZOP7116_48k_6ChBlockForm(std::uint8_t address, int deviceIndex, const std::string& caption, int offset,
                              TComponent* owner = nullptr);

    // Kept for the page's chip; no operation reads them.
    std::uint8_t Address = 0;
    int DeviceIndex = 0;
    int Offset = 0;

    // ---- components (forms/family2/ZOP7116_48k_6ChBlockLayout.cpp)
    TImage* DiagramImage = nullptr;
    TBitBtn* EffectsCh1Ch2BitBtn = nullptr;
    TBitBtn* EffectCh3Ch4BitBtn = nullptr;
    TBitBtn* ProcessCh1BitBtn = nullptr;
    TBitBtn* ProcessCh2BitBtn = nullptr;
    TBitBtn* ProcessCh3BitBtn = nullptr;
    TBitBtn* ProcessCh4BitBtn = nullptr;
    TBitBtn* ProcessCh5BitBtn = nullptr;
    TBitBtn* ProcessCh6BitBtn = nullptr;
    TBitBtn* DRCCh1Ch2BitBtn = nullptr;
    TBitBtn* DRCCh3Ch4BitBtn = nullptr;
    TPanel* Panel1 = nullptr;
    TBitBtn* LoadBitBtn = nullptr;
    TBitBtn* SaveBitBtn = nullptr;
    TBitBtn* CloseBitBtn = nullptr;

    // The six processing buttons, channel 1 first.
    std::array<TBitBtn*, 6> ProcessButtons() const {
        return {ProcessCh1BitBtn, ProcessCh2BitBtn, ProcessCh3BitBtn,
                ProcessCh4BitBtn, ProcessCh5BitBtn, ProcessCh6BitBtn};
    }

    // Called by the set-up right after each page is made; nothing to do.
    void AfterCreate() {}
    void CloseBitBtnClick() { Hide(); }

    // Design position of the page (before the offset).
    static constexpr int kDesignLeft = 228;
    static constexpr int kDesignTop = 14;

private:
    void BuildLayout();
};

extern TZOP7116_48k_6ChBlockForm* ZOP7116_48k_6ChBlockForm;
