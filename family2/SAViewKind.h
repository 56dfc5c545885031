#pragma once
// What tells the three spectrum views apart: the level register, the bars
// and the layout.
#include <cstdint>
#include <vector>

class TConfigData7100Form;

namespace qvn::family2 {

struct TSpectrumLabel {
    const char* Text;
    int Left, Top;
    bool OnYellow;
};

struct TSpectrumViewKind {
    const char* Name;
    const char* Caption;
    int ClientWidth, ClientHeight;
    // The level register; its data bytes, in order, are the bars' levels.
    std::uint8_t (TConfigData7100Form::*Subaddress)() const;
    int BarTop, BarWidth, BarHeight;
    std::vector<int> BarLefts;  // one per data byte
    std::vector<TSpectrumLabel> Labels;
};

}  // namespace qvn::family2
