#pragma once
// What the volume, bass and treble windows read of the demo panel and of the
// balance windows: the demo mode, the panel's bass and treble bars and the
// balance bars. Those windows fill the links in when they come to exist and
// clear them when they go; a link left empty stands for a window that does
// not exist (no mode set, no bar to read).
#include <array>
#include <functional>

namespace qvn::family2 {

struct TDemoLinks {
    // The demo mode flags of the demo panel.
    std::function<bool()> ThreeChannelMode;
    std::function<bool()> SixChannelMode;
    // Positions of the panel's bass and treble bars.
    std::function<int()> BassPosition;
    std::function<int()> TreblePosition;
    // Positions of the three-channel balance bars: left front, right front,
    // subwoofer.
    std::function<std::array<int, 3>()> ThreeChBalance;
    // Positions of the six-channel balance bars: left front, right front,
    // left rear, right rear, centre, subwoofer.
    std::function<std::array<int, 6>()> SixChBalance;
};

TDemoLinks& DemoLinks();

}  // namespace qvn::family2
