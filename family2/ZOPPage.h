#pragma once
// TZOPPage: what the two block-diagram pages of a second-family chip share.
// A page shows one half of the chip's signal flow as a picture with a small
// glyph button on every gain node; a node press lights the node's two ends
// and opens the page's own gain editor on it. The page sends nothing itself:
// the editor and the detail windows change the registers, and LOAD has the
// chip's register map send what it loads.
//
// Node buttons are made from the gain-node table, one per row of the page,
// and all run NodeButtonClick with their row. The handlers that search the
// configured positions (LOAD, SAVE, the page switch) find the chip by the
// pressed button, never by DeviceIndex: only the page's own position can
// match, and positions without pages are passed over.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "family2/GainNodeTable.h"
#include "platform/components/Components.h"

class TGainForm;
class TConfigData7100Form;

// The caption of a chip's page: "1st 7100 Page 1" ... "4th 7100 Page 2" by
// the chip's order (0 to 3) among the second-family chips.
std::string ZOPPageCaption(int chipOrder, int page);
// The pixel offset of a chip's pages and editors: 20 per chip order.
constexpr int ZOPPageOffset(int chipOrder) { return 20 * chipOrder; }

// A label of a page that a node press lights: its design colour and the
// node texts (sources and destinations of the table) it stands for.
struct TNodeLabelSpec {
    const char* Name;
    const char* Caption;
    int Left;
    int Top;
    TColor Colour;  // design colour, back after every node press
    std::array<const char*, 3> Texts;
    enum Style { Plain, Arial8, Bold16 } Font = Plain;
};

// A push or bit button of a page that opens a detail window.
struct TBlockButtonSpec {
    const char* Name;
    const char* Caption;
    int Left;
    int Top;
    int Width;
    int Height;
    bool Bit = false;  // a bit button rather than a push button
};

// A glyph button drawn like a node button that stands for no node.
struct TInertButtonSpec {
    const char* Name;
    int Left;
    int Top;
};

class TZOPPage : public TForm {
public:
    // Where everything of a page stands; the diagram picture is drawn from
    // the same data, so its lines meet the buttons and labels.
    struct TPageDesign {
        int Page;
        int ClientWidth;
        int ClientHeight;
        int Left;  // before the offset
        int Top;
        int ImageLeft, ImageTop, ImageWidth, ImageHeight;
        const char* ImageName;
        const TNodeLabelSpec* Labels;
        int LabelCount;
        const TBlockButtonSpec* Blocks;
        int BlockCount;
        const TInertButtonSpec* Inert;
        int InertCount;
        int PanelLeft, PanelTop, PanelHeight, PanelButtonTop;
        const char* SwitchName;
        const char* SwitchCaption;
        int MapLeft, MapTop;
    };
    ~TZOPPage() override;

    std::uint8_t Address = 0;  // the chip's I2C write address
    int DeviceIndex = 0;       // configuration position 0..3
    int Offset = 0;            // 0, 20, 40 or 60
    TGainForm* GainEditor = nullptr;

    int PageNumber() const { return page_; }
    // The button of table row `row` (an index into kGainNodeTable); null
    // when the row belongs to the other page.
    TSpeedButton* NodeButton(int row) const;
    // The table row of a node button of this page; -1 for any other control.
    int RowOfButton(const TObject* button) const;
    // Any component of the page by its name; null for none.
    TControl* Find(std::string_view name) const;
    TLabel* FindLabel(std::string_view name) const;

    // The page's own editor, from its device index, caption and offset.
    void CreateGainForm();
    // Fills the editor, converts both ways so that every field shows the
    // register's value, shows it (or brings it to the front) and selects the
    // whole decimal text for typing.
    void ShowGainEditor(const std::string& source, const std::string& destination,
                        std::uint8_t subaddress, double gain);
    void HideGainEditor();
    // Both pages of the chip recoloured from its map, through the editor.
    void RefreshNodeGlyphs();
    // Every label back to its design colour.
    virtual void ResetNodeLabels();
    // Hides the detail windows, in their fixed order.
    void HideDetailWindows();

    // What every node button does.
    void NodeButtonClick(int row);

    // The command panel.
    void LoadBitBtnClick(TObject* Sender);
    void SaveBitBtnClick(TObject* Sender);
    void CloseBitBtnClick();
    // PAGE2 on page 1, PAGE1 on page 2.
    void SwitchPageClick(TObject* Sender);

    TImage* Diagram = nullptr;  // Image2 on page 1, Image1 on page 2
    TPanel* Panel1 = nullptr;
    TBitBtn* LoadBitBtn = nullptr;
    TBitBtn* SaveBitBtn = nullptr;
    TBitBtn* CloseBitBtn = nullptr;
    TBitBtn* SwitchBitBtn = nullptr;  // Page2BitBtn or Page1BitBtn
    TPanel* MapPanel = nullptr;
    std::vector<TSpeedButton*> InertButtons;       // no node, no action
    std::array<TSpeedButton*, 3> LegendButtons{};  // red, green, blue
    std::array<TLabel*, 3> LegendLabels{};         // "ZERO", "ONE", "OTHER"
    TOpenDialog* OpenDialog2 = nullptr;
    TSaveDialog* SaveDialog2 = nullptr;

protected:
    // Builds the window: border, client size, design position plus the
    // offset, labels and node buttons, command and legend panels. The
    // derived page adds its block buttons and binds them.
    TZOPPage(const TPageDesign& design, std::uint8_t address, int deviceIndex, const std::string& caption,
             int offset);

    // Lights the ends of the node of `row`.
    virtual void LightNode(int row);
    // Lights every label that stands for `text`.
    void LightText(std::string_view text);
    TButton* AddBlockButton(const TBlockButtonSpec& spec);

    // The page of this kind at a position, and the other page there.
    virtual TZOPPage* SamePageAt(int position) const = 0;
    virtual TZOPPage* OtherPageAt(int position) const = 0;

private:
    struct TPageLabel {
        TLabel* Label;
        const TNodeLabelSpec* Spec;
    };
    template <class Work>
    void ForMatchingPositions(TObject* sender, TBitBtn* TZOPPage::*button, Work work);
    void BuildLayout(const TPageDesign& design);

    int page_;
    std::array<TSpeedButton*, qvn::family2::kGainNodeCount> nodeButtons_{};
    std::vector<TPageLabel> labels_;
};

// A page's channel button on a detail window: the radio buttons of the
// other channels cleared, then that of channel n (counting from 1) checked,
// which runs its click handler as a user's click would when it was not
// checked before.
void CheckChannelRadio(std::initializer_list<TRadioButton*> buttons, int n);
