#pragma once
// How the gain editor reaches the node buttons of a chip's two block pages:
// a page hands out its speed button of a gain-node table row. The pages
// implement the interface; the editor finds them through the finder, so it
// does not depend on the page classes.
#include <functional>

class TSpeedButton;

namespace qvn::family2 {

class TNodeButtonPage {
public:
    // The page's button of table row `row` (an index of kGainNodeTable);
    // null for a row of the other page.
    virtual TSpeedButton* NodeButton(int row) = 0;

protected:
    ~TNodeButtonPage() = default;
};

// Page 1 or 2 of the chip at configuration position `deviceIndex`; null
// when the chip has no such page.
TNodeButtonPage* NodeButtonPage(int deviceIndex, int page);

// The look-up behind NodeButtonPage; the block pages install theirs (the
// device table's ZOPPage1 and ZOPPage2). Until one is installed, and after
// an empty one, every page is absent.
using TNodeButtonPageFinder = std::function<TNodeButtonPage*(int deviceIndex, int page)>;
void SetNodeButtonPageFinder(TNodeButtonPageFinder finder);

}  // namespace qvn::family2
