#pragma once
// The alpha calculator of the coefficient editors: the smoothing coefficient
// of a one-pole filter from a time constant in milliseconds and a sample
// rate in hertz, alpha = 1 - exp(-1 / samples), samples = tc * fs / 1000.
//
// The calculator only fills its "Alpha" edit; a coefficient takes that text
// when the user asks for it, so running the calculator never sends anything.
#include <string>

#include "platform/components/Controls.h"

namespace qvn::windowkit {

struct TAlphaCalculatorControls {
    TEdit* TimeConstant = nullptr;   // milliseconds
    TEdit* SampleRate = nullptr;     // hertz
    TEdit* Alpha = nullptr;          // the result, general format
    TButton* TimeConstantEnter = nullptr;   // optional
    TButton* SampleRateEnter = nullptr;     // optional
};

class TAlphaCalculator {
public:
    // Binds leaving either input edit and pressing either Enter button to Run.
    explicit TAlphaCalculator(const TAlphaCalculatorControls& controls);
    TAlphaCalculator(const TAlphaCalculator&) = delete;
    TAlphaCalculator& operator=(const TAlphaCalculator&) = delete;

    // A zero time constant or sample rate would divide by zero: each is
    // taken as 1, and its edit shows "1".
    static double AlphaFromTimeConstant(double timeConstantMs, double sampleRateHz);

    // Reads both edits (strict decimal: a text that is no number raises
    // EConvertError and leaves "Alpha" as it was), replaces a zero input by
    // "1" in its edit, and shows the alpha with up to 15 significant digits.
    void Run();

    std::string AlphaText() const { return controls_.Alpha->Text(); }
    const TAlphaCalculatorControls& Controls() const { return controls_; }

private:
    TAlphaCalculatorControls controls_;
};

}  // namespace qvn::windowkit
