#pragma once
// How the gain editor reaches the node buttons of a chip's two block pages:
// by chip and gain-node table row. Normally the pages of the device table
// (ZOPPage1, ZOPPage2) answer; a finder can stand in for them.
#include <functional>

class TSpeedButton;

namespace qvn::family2 {

// The button of table row `row` on its page of the chip at configuration
// position `deviceIndex`; null when the chip has no such page.
TSpeedButton* ChipNodeButton(int deviceIndex, int row);

// Replaces the look-up behind ChipNodeButton; an empty finder brings back
// the pages of the device table.
using TNodeButtonFinder = std::function<TSpeedButton*(int deviceIndex, int row)>;
void SetNodeButtonFinder(TNodeButtonFinder finder);

}  // namespace qvn::family2
