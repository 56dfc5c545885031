/*
 * Resolves a chip and a table row to a node button, through the installed finder if there is one,
 * otherwise through the page pointer the row's Page selects.
 */
#include "family2/GainNodePages.h"

#include <utility>

#include "app/DeviceTable.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"

namespace qvn::family2 {

namespace {
TNodeButtonFinder& Finder() {
    static TNodeButtonFinder finder;
    return finder;
}
}  // namespace

TSpeedButton* ChipNodeButton(int deviceIndex, int row) {
    if (deviceIndex < 0 || deviceIndex > 3 || row < 0 || row >= kGainNodeCount) return nullptr;
    if (Finder()) return Finder()(deviceIndex, row);
    TZOPPage* page = kGainNodeTable[row].Page == 1 ? static_cast<TZOPPage*>(ZOPPage1[deviceIndex])
                                                   : static_cast<TZOPPage*>(ZOPPage2[deviceIndex]);
    return page ? page->NodeButton(row) : nullptr;
}

void SetNodeButtonFinder(TNodeButtonFinder finder) { Finder() = std::move(finder); }

}  // namespace qvn::family2
