// The parts both block-diagram pages share: border and client size, the
// design position plus the chip's offset, the picture, the node labels, the
// node buttons made from the gain-node table, the command panel with LOAD,
// SAVE, CLOSE and the page switch, and the legend of the three glyphs.
#include "family2/ZOPPage.h"
#include "family2/ZOPPageDiagram.h"
#include "windowkit/Layout.h"

using qvn::family2::GainNodeRow;
using qvn::family2::kGainNodeCount;
using qvn::family2::kGainNodeTable;

// The design must live as long as the page, because labels_ keeps pointers into d.Labels. The
// block buttons are not made here: the pages add them in BuildBlocks through AddBlockButton.
void TZOPPage::BuildLayout(const TPageDesign& d) {
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(d.ClientWidth);
    SetClientHeight(d.ClientHeight);

    // Created first so that it lies at the bottom: labels and speed buttons made later are stacked
    // above it, and controls with focus above those.
    Diagram = new TImage(this);
    Diagram->SetName(d.ImageName);
    Diagram->SetBounds(d.ImageLeft, d.ImageTop, d.ImageWidth, d.ImageHeight);
    TBitmap picture;
    qvn::family2::DrawPageDiagram(picture, d);
    Diagram->Picture()->Assign(picture);

    // The layout's glyphs: a fresh map holds zero everywhere, so red until
    // the first recolouring; the legend shows all three.
    TBitmap glyphs[3];
    const TColor glyphColour[3] = {qvn::family2::kGlyphZero, qvn::family2::kGlyphOne,
                                   qvn::family2::kGlyphOther};
    for (int i = 0; i < 3; ++i) qvn::family2::DrawNodeGlyph(glyphs[i], glyphColour[i]);

    for (int i = 0; i < d.LabelCount; ++i) {
        const TNodeLabelSpec& spec = d.Labels[i];
        auto* label = new TLabel(this);
        label->SetName(spec.Name);
        label->SetLeft(spec.Left);
        label->SetTop(spec.Top);
        label->SetCaption(spec.Caption);
        label->SetColor(spec.Colour);
        if (spec.Font == TNodeLabelSpec::Arial8) {
            label->Font()->SetName("Arial");
            label->Font()->SetSize(8);
        } else if (spec.Font == TNodeLabelSpec::Bold16) {
            label->Font()->SetPixelSize(16);
            label->Font()->SetStyle(fsBold);
        }
        // The row is kept beside its label so that the words it stands for can be found again
        // after the layout is done.
        labels_.push_back({label, &spec});
    }

    for (int row = 0; row < kGainNodeCount; ++row) {
        const GainNodeRow& r = kGainNodeTable[row];
        // The table holds the nodes of both pages; rows of the other page get no button here.
        if (r.Page != d.Page) continue;
        auto* b = new TSpeedButton(this);
        b->SetName(r.Button);
        b->SetBounds(r.Left, r.Top, r.Width, r.Height);
        b->SetFlat(true);
        b->SetHint(r.Hint);
        b->SetShowHint(true);
        b->Glyph()->Assign(glyphs[0]);
        // The captured row is the index into the whole table, not a count of this page's buttons,
        // and nodeButtons_ is indexed the same way.
        b->OnClick = [this, row] { NodeButtonClick(row); };
        nodeButtons_[std::size_t(row)] = b;
    }

    // These look like node buttons but get neither a handler nor a hint, so a click on them does
    // nothing.
    for (int i = 0; i < d.InertCount; ++i) {
        auto* b = new TSpeedButton(this);
        b->SetName(d.Inert[i].Name);
        b->SetBounds(d.Inert[i].Left, d.Inert[i].Top, 12, 12);
        b->SetFlat(true);
        b->Glyph()->Assign(glyphs[0]);
        InertButtons.push_back(b);
    }

    Panel1 = qvn::kit::CommandPanel(this, {d.PanelLeft, d.PanelTop, 265, d.PanelHeight});
    Panel1->SetName("Panel1");
    // The names, the captions and the assignments after the loop share one order. The buttons
    // start at 10, 74, 138 and 202; the last ends at 256, inside the panel's 265.
    const char* names[4] = {"LoadBitBtn", "SaveBitBtn", "CloseBitBtn", d.SwitchName};
    const char* captions[4] = {"LOAD", "SAVE", "CLOSE", d.SwitchCaption};
    TBitBtn* buttons[4];
    for (int i = 0; i < 4; ++i)
        buttons[i] = qvn::kit::NamedButton(Panel1, names[i], {10 + 64 * i, d.PanelButtonTop, 54, 22}, captions[i],
                                           qvn::kit::kMaroonBold);
    LoadBitBtn = buttons[0];
    SaveBitBtn = buttons[1];
    CloseBitBtn = buttons[2];
    SwitchBitBtn = buttons[3];
    LoadBitBtn->OnClick = [this](TObject* s) { LoadBitBtnClick(s); };
    SaveBitBtn->OnClick = [this](TObject* s) { SaveBitBtnClick(s); };
    CloseBitBtn->OnClick = [this] { CloseBitBtnClick(); };
    SwitchBitBtn->OnClick = [this](TObject* s) { SwitchPageClick(s); };

    MapPanel = new TPanel(this);
    MapPanel->SetName("MapPanel");
    MapPanel->SetBounds(d.MapLeft, d.MapTop, 65, 54);
    MapPanel->SetBevelInner(bvLowered);
    const char* legend[3] = {"ZERO", "ONE", "OTHER"};
    const TColor legendColour[3] = {clRed, clGreen, clBlue};
    for (int i = 0; i < 3; ++i) {
        LegendButtons[std::size_t(i)] = new TSpeedButton(MapPanel);
        // The tops are 5, 21 and 37, so the last glyph ends at 50 within the panel's 54. No
        // handler is set here; the page's BuildBlocks may bind one.
        LegendButtons[std::size_t(i)]->SetBounds(4, 5 + 16 * i, 13, 13);
        LegendButtons[std::size_t(i)]->SetFlat(true);
        LegendButtons[std::size_t(i)]->Glyph()->Assign(glyphs[i]);
        LegendLabels[std::size_t(i)] =
            qvn::kit::Text(MapPanel, 20, 5 + 16 * i, legend[i], {nullptr, true, legendColour[i], 0});
    }

    OpenDialog2 = new TOpenDialog();
    SaveDialog2 = new TSaveDialog();
}

// Makes a block button without a handler, which the caller must bind. With spec.Bit set the object
// is really a TBitBtn, and callers may cast the result back to that type.
TButton* TZOPPage::AddBlockButton(const TBlockButtonSpec& spec) {
    TButton* b = spec.Bit ? new TBitBtn(this) : new TButton(this);
    b->SetName(spec.Name);
    b->SetCaption(spec.Caption);
    b->SetBounds(spec.Left, spec.Top, spec.Width, spec.Height);
    return b;
}

