#pragma once
// A node glyph file that cannot be read is reported in the library's error
// box once per user action. An action that redraws the glyphs of several
// pages (both pages of a chip, every chip after a reset) holds one
// TNodeGlyphReport around the redraws: the first failure among them is shown
// when the outermost report closes. Outside a report a failure is shown at
// once.
#include <exception>

namespace qvn::family2 {

class TNodeGlyphReport {
public:
    TNodeGlyphReport();
    ~TNodeGlyphReport();
    TNodeGlyphReport(const TNodeGlyphReport&) = delete;
    TNodeGlyphReport& operator=(const TNodeGlyphReport&) = delete;

    static void Report(const std::exception& failure);
};

}  // namespace qvn::family2
