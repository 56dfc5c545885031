#include "family2/GainFormUnit.h"

#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/DeviceTable.h"
#include "family2/GainNodePages.h"
#include "family2/GainNodeTable.h"
#include "family2/NodeGlyphReport.h"
#include "platform/system/Numbers.h"
#include "regmap/ConfigData7100.h"

using qvn::family2::GainNodeRow;
using qvn::family2::kGainNodeTable;
using qvn::windowkit::TCoefficientRow;

TGainForm* GainForm = nullptr;

TGainForm::TGainForm(TComponent* owner) : TGainForm(0, "", 0, owner) {}

TGainForm::TGainForm(int deviceIndex, const std::string& caption, int offset, TComponent*)
    : DeviceIndex(deviceIndex) {
    BuildLayout();
    qvn::windowkit::TCoefficientRowControls c;
    c.Decimal = FloatEdit;
    c.Bytes = {Byte1Edit, Byte2Edit, Byte3Edit, Byte4Edit};
    c.Db = dBEdit;
    qvn::windowkit::TCoefficientRowOptions o;
    // Every change of the decimal text converts, so a hex entry comes back
    // in canonical form.
    o.ConvertOnChange = true;
    // Built after the layout, because the row takes the edit pointers, and before any text is set,
    // because SetGain and OpenNode rely on its conversions.
    row_ = std::make_unique<TCoefficientRow>(c, o);
    // An empty caption, as the start-up instance passes, keeps the one the form already has.
    if (!caption.empty()) SetCaption(caption);
    SetLeft(Left() + offset);
    SetTop(Top() + offset);
    Create();
}

TGainForm::~TGainForm() = default;

TConfigData7100Form* TGainForm::Map() const {
    return DeviceIndex >= 0 && DeviceIndex < 4 ? ConfigDataForms[DeviceIndex] : nullptr;
}

void TGainForm::SetSource(const std::string& text) { Source->SetText(text); }

void TGainForm::SetDestination(const std::string& text) { Destination->SetText(text); }

void TGainForm::SetAddress(std::uint8_t subaddress) { Address->SetText(qvn::sys::Format("%02x", subaddress)); }

void TGainForm::SetGain(double gain) { FloatEdit->SetText(qvn::sys::Format("%25.23f", gain)); }

void TGainForm::OpenNode(int row) {
    TConfigData7100Form* map = Map();
    if (!map || row < 0 || row >= qvn::family2::kGainNodeCount) return;
    const GainNodeRow& node = kGainNodeTable[row];
    SetSource(node.Source);
    SetDestination(node.Destination);
    SetAddress(qvn::family2::SubaddressOfNode(*map, node));
    // The word as the register holds it: a gain read back as a double
    // would round the words of magnitude 2 and more.
    std::uint8_t image[5] = {};
    std::memcpy(image + 1, map->EntryAt(node.Position) + 1 + 4 * (node.TwoWord() ? node.Word : 0), 4);
    FloatEdit->SetText(TCoefficientRow::WordText(image, 4));
    EnterFloat();
    EnterHex();
    Show();
    FloatEdit->SetFocus();
    FloatEdit->SelectAll();
}

void TGainForm::SetDbText(double db) { dBEdit->SetText(qvn::sys::Format("%2.20f", db)); }

void TGainForm::ShowDb(const std::uint8_t* image) { row_->ShowDb(image); }

void TGainForm::FloatToHexEdits(std::string_view text, std::uint8_t* image) {
    // Setting the text sets off a conversion of its own, so equal text is left alone; the call
    // below is still needed to fill the image.
    if (row_->DecimalText() != text) row_->SetDecimalText(std::string(text));
    row_->DecimalToBytes(image);
}

void TGainForm::HexEditsToFloat(std::uint8_t* image, char* text) {
    row_->BytesToDecimal(image);
    const std::string t = row_->DecimalText();
    // The extra byte copies the terminating null, so the caller's buffer needs room for it.
    std::memcpy(text, t.c_str(), t.size() + 1);
}

void TGainForm::FloatEnterBitBtnClick() { row_->DecimalToBytes(); }

void TGainForm::HexEnterBitBtnClick() { row_->BytesToDecimal(); }

std::string TGainForm::NodeGlyphFile(double gain) {
    // The comparisons are exact: 0.999 is blue, not green, and negative zero counts as zero and is
    // red.
    const char* name = gain == 1.0 ? "GreenMultiply.BMP" : gain == 0.0 ? "RedMultiply.BMP" : "BlueMultiply.BMP";
    return ProgramDirectory + "/" + name;
}

void TGainForm::SetNodeGlyph(TSpeedButton* button, double gain) {
    if (button) button->Glyph()->LoadFromFile(NodeGlyphFile(gain));
}

bool TGainForm::CommitGain() {
    const std::string text = FloatEdit->Text();
    TConfigData7100Form* map = Map();
    const int row = qvn::family2::FindGainNode(Source->Text(), Destination->Text());
    if (!map || row < 0) return false;
    const GainNodeRow& node = kGainNodeTable[row];
    qvn::family2::SetGainOfNode(*map, node, text);
    const std::uint8_t subaddress = qvn::family2::SubaddressOfNode(*map, node);
    // A missing picture must not keep the chip from getting the value the
    // map now holds.
    try {
        SetNodeGlyph(qvn::family2::ChipNodeButton(DeviceIndex, row), qvn::family2::GainOfNode(*map, node));
    } catch (const std::exception& e) {
        qvn::family2::TNodeGlyphReport::Report(e);
    }
    map->SendRegister(subaddress);
    return true;
}

void TGainForm::RefreshNodeGlyphs() {
    TConfigData7100Form* map = Map();
    if (!map) return;
    std::optional<std::string> failure;
    for (int row = 0; row < qvn::family2::kGainNodeCount; ++row) {
        TSpeedButton* button = qvn::family2::ChipNodeButton(DeviceIndex, row);
        if (!button) continue;
        try {
            SetNodeGlyph(button, qvn::family2::GainOfNode(*map, kGainNodeTable[row]));
        } catch (const std::exception& e) {
            if (!failure) failure = e.what();
        }
    }
    if (failure) qvn::family2::TNodeGlyphReport::Report(std::runtime_error(*failure));
}

void TGainForm::ApplyBitBtnClick() {
    // A true result means that CommitGain found a map, so Map() can be used here without another
    // check.
    if (CommitGain()) Map()->SetChanged(1);
}

void TGainForm::AOKBitBtnClick() {
    const bool committed = CommitGain();
    // Hides even when nothing was committed; an exception from CommitGain would leave the window
    // open.
    Hide();
    if (committed) Map()->SetChanged(1);
}

void TGainForm::CancelBitBtnClick() { Hide(); }
