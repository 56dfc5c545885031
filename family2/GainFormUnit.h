#pragma once
// TGainForm: the gain-node editor of one second-family chip. A block page
// opens it on one node of the gain-node table; the user gives the gain as a
// decimal number or as the four register bytes and reads it in dB; OK and
// Apply store it into the chip's register map, recolour the node's button,
// send the register and mark the map changed. It also recolours every node
// button of the chip's two pages from the map.
//
// The editor shows the bytes the register holds: its decimal text is the
// word's exact text, so OK on an untouched node writes back the same word.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/components/Forms.h"
#include "windowkit/CoefficientRow.h"

class TConfigData7100Form;

class TGainForm : public TForm {
public:
    // The start-up instance: chip 0, never shown or used.
    explicit TGainForm(TComponent* owner = nullptr);
    // A page's editor: the chip's configuration position, the page's caption
    // and the page's offset, added to the design position.
    TGainForm(int deviceIndex, const std::string& caption, int offset, TComponent* owner = nullptr);
    ~TGainForm() override;

    // The configuration position of the chip; never changes.
    const int DeviceIndex = 0;

    // The chip's register map; null when the position has none.
    TConfigData7100Form* Map() const;

    // ---- opening on a node

    void SetSource(const std::string& text);
    void SetDestination(const std::string& text);
    // Two lower-case hex digits: 0a, 4c, cb.
    void SetAddress(std::uint8_t subaddress);
    // FloatEdit := the gain's 23-decimal text, which converts at once.
    void SetGain(double gain);
    // Everything a page's node button does, for table row `row`: texts,
    // address, the register's own word, both conversions, then shown (or
    // brought to the front) with FloatEdit focused and all selected. A row
    // outside the table, or a chip without map, does nothing.
    void OpenNode(int row);

    // ---- conversions (the coefficient row)

    void SetDbText(double db);
    // The dB readout of the word in data bytes 1-4 of the image.
    void ShowDb(const std::uint8_t* image);
    // Decimal text to the image's bytes 1-4 and the byte edits, then dB.
    void FloatToHexEdits(std::string_view text, std::uint8_t* image);
    // Byte edits to the image's bytes 1-4 and their decimal text into
    // `text` (at least 28 characters) and FloatEdit, then dB.
    void HexEditsToFloat(std::uint8_t* image, char* text);
    void EnterFloat() { FloatEnterBitBtnClick(); }
    void EnterHex() { HexEnterBitBtnClick(); }

    // ---- committing and recolouring

    // Stores FloatEdit's text into the node that the Source and Destination
    // texts name, recolours its button, sends its register. False, doing
    // nothing, when the texts name no node or the chip has no map. A glyph
    // that cannot be loaded is reported and the value still goes out.
    bool CommitGain();
    // Loads the glyph of gain g (exactly 1: green, exactly 0: red, else
    // blue) from the working folder into the button; a null button is
    // skipped. Raises the picture's load error.
    static void SetNodeGlyph(TSpeedButton* button, double gain);
    // The file name SetNodeGlyph loads for gain g.
    static std::string NodeGlyphFile(double gain);
    // Recolours every node button of both pages of the chip, page 1 first;
    // absent pages and buttons are skipped, and a glyph that cannot be
    // loaded is reported once (TNodeGlyphReport) while the others are still
    // recoloured.
    void RefreshNodeGlyphs();

    // ---- handlers

    void FloatEnterBitBtnClick();
    void HexEnterBitBtnClick();
    void ApplyBitBtnClick();
    void AOKBitBtnClick();
    void CancelBitBtnClick();
    void FormActivate() {}

    // ---- components

    TGroupBox* SourceGroupBox = nullptr;
    TEdit* Source = nullptr;
    TGroupBox* DestinationGroupBox = nullptr;
    TEdit* Destination = nullptr;
    TGroupBox* AddressGroupBox = nullptr;
    TEdit* Address = nullptr;
    TGroupBox* GainValueGroupBox = nullptr;
    TImage* Image3 = nullptr;
    TPanel* FloatPanel = nullptr;
    TLabel* FloatLabel = nullptr;
    TEdit* FloatEdit = nullptr;
    TBitBtn* FloatEnterBitBtn = nullptr;
    TPanel* HexPanel = nullptr;
    TLabel* Byte1Label = nullptr;
    TLabel* Byte2Label = nullptr;
    TLabel* Byte3Label = nullptr;
    TLabel* Byte4Label = nullptr;
    TEdit* Byte1Edit = nullptr;
    TEdit* Byte2Edit = nullptr;
    TEdit* Byte3Edit = nullptr;
    TEdit* Byte4Edit = nullptr;
    TBitBtn* HexEnterBitBtn = nullptr;
    TPanel* dBPanel = nullptr;
    TLabel* DBLabel = nullptr;
    TEdit* dBEdit = nullptr;
    TBitBtn* dBBitBtn = nullptr;
    TBitBtn* AOKBitBtn = nullptr;
    TBitBtn* ApplyBitBtn = nullptr;
    TBitBtn* CancelBitBtn = nullptr;

private:
    void BuildLayout();  // forms/family2/GainFormLayout.cpp
    std::unique_ptr<qvn::windowkit::TCoefficientRow> row_;
};

// The start-up instance (never shown).
extern TGainForm* GainForm;
