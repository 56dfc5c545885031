// The page's own gain editor: made, filled, shown and asked to recolour.
// The editor joins here once its window exists; until then a page has none.
#include "family2/ZOPPage.h"

TZOPPage::~TZOPPage() {
    delete OpenDialog2;
    delete SaveDialog2;
}

void TZOPPage::CreateGainForm() {}

void TZOPPage::ShowGainEditor(const std::string&, const std::string&, std::uint8_t, double) {}

void TZOPPage::RefreshNodeGlyphs() {}
void TZOPPage::HideGainEditor() {}
