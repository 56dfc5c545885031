// The bass and treble window of a model-1 chip.
#include "family1/Tone7K1A.h"
#include "forms/ToneLayout.h"

void TToneForm7K1A::BuildLayout() {
    SetCaption("ZVA7001 Tone");
    BuildToneControls(this, 166, 264, 238);
    BindToneControls(this);
}
