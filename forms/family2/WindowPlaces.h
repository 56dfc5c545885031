#pragma once
// Where the second family's windows open, before the driver moves them 20
// pixels right and down per configuration position of its first chip. One
// table, so that the places can be seen together: on a 1280 x 1024 screen
// the demo panel and the windows its buttons open stand side by side along
// the top, the windows of page 2's buttons along the bottom (bass beside
// treble), page 1's biquad windows at the right (BQ12 above BQ4), none of
// them over the main window at the left, none wholly under another, and
// every one stays on the screen with the largest move (60 pixels).
#include <optional>
#include <string_view>

class TForm;

namespace qvn::forms {

struct TWindowPlace {
    int Left;
    int Top;
};

// The place of the window laid out under this name; none for a name that
// has no place of ours (the pages and the gain-node editor keep their own).
std::optional<TWindowPlace> DesignPlace(std::string_view layoutName);

// Moves a window to the place of its layout name, when it has one.
void MoveToDesignPlace(TForm* form);

}  // namespace qvn::forms
