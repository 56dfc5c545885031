#include "family2/GainNodePages.h"

#include <utility>

namespace qvn::family2 {

namespace {
TNodeButtonPageFinder& Finder() {
    static TNodeButtonPageFinder finder;
    return finder;
}
}  // namespace

TNodeButtonPage* NodeButtonPage(int deviceIndex, int page) {
    if (deviceIndex < 0 || deviceIndex > 3 || (page != 1 && page != 2) || !Finder()) return nullptr;
    return Finder()(deviceIndex, page);
}

void SetNodeButtonPageFinder(TNodeButtonPageFinder finder) { Finder() = std::move(finder); }

}  // namespace qvn::family2
