/*
 * Turns the two input edits into the text of the alpha edit. The constructor binds the edits and
 * buttons to Run, which parses both texts, corrects zeros on screen and shows what
 * AlphaFromTimeConstant returns. The handlers hold this, so the calculator must outlive their use.
 */
#include "windowkit/AlphaCalculator.h"

#include <cmath>

#include "platform/components/Conversions.h"

namespace qvn::windowkit {

TAlphaCalculator::TAlphaCalculator(const TAlphaCalculatorControls& controls) : controls_(controls) {
    controls_.TimeConstant->OnExit = [this] { Run(); };
    controls_.SampleRate->OnExit = [this] { Run(); };
    if (controls_.TimeConstantEnter) controls_.TimeConstantEnter->OnClick = [this] { Run(); };
    if (controls_.SampleRateEnter) controls_.SampleRateEnter->OnClick = [this] { Run(); };
}

double TAlphaCalculator::AlphaFromTimeConstant(double timeConstantMs, double sampleRateHz) {
    if (timeConstantMs == 0.0) timeConstantMs = 1.0;
    if (sampleRateHz == 0.0) sampleRateHz = 1.0;
    // 1 ms at 48000 Hz is 48 samples, so alpha is 1 - exp(-1/48), about 0.0206.
    return 1.0 - std::exp(-1.0 / (timeConstantMs * sampleRateHz * 0.001));
}

void TAlphaCalculator::Run() {
    // Both are read before anything changes, so a bad text leaves every edit as it was.
    const double tc = StrToFloat(controls_.TimeConstant->Text());
    const double fs = StrToFloat(controls_.SampleRate->Text());
    if (tc == 0.0) controls_.TimeConstant->SetText("1");
    if (fs == 0.0) controls_.SampleRate->SetText("1");
    controls_.Alpha->SetText(FloatToStr(AlphaFromTimeConstant(tc, fs)));
}

}  // namespace qvn::windowkit
