// The page's own gain editor: made, filled, shown and asked to recolour.
#include "family2/GainFormUnit.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPPage.h"

TZOPPage::~TZOPPage() {
    delete GainEditor;
    delete OpenDialog2;
    delete SaveDialog2;
}

void TZOPPage::CreateGainForm() {
    if (!GainEditor) GainEditor = new TGainForm(DeviceIndex, Caption(), Offset);
}

void TZOPPage::ShowGainEditor(const std::string& source, const std::string& destination, std::uint8_t subaddress,
                              double gain) {
    if (!GainEditor) return;
    // A node of the table opens on the word its register holds; the gain
    // as a double has lost the low bits of the words of magnitude 2 or more.
    const int row = qvn::family2::FindGainNode(source, destination);
    if (row >= 0 && GainEditor->Map()) {
        GainEditor->OpenNode(row);
        return;
    }
    GainEditor->SetSource(source);
    GainEditor->SetDestination(destination);
    GainEditor->SetAddress(subaddress);
    GainEditor->SetGain(gain);
    GainEditor->EnterFloat();
    GainEditor->EnterHex();
    GainEditor->Show();
    GainEditor->FloatEdit->SetFocus();
    GainEditor->FloatEdit->SelectAll();
}

void TZOPPage::RefreshNodeGlyphs() {
    if (GainEditor) GainEditor->RefreshNodeGlyphs();
}

void TZOPPage::HideGainEditor() {
    if (GainEditor) GainEditor->Hide();
}
