// The bass and treble window of a model-1 chip.
#include "family1/Tone7K1A.h"

void TToneForm7K1A::BuildLayout() { BuildToneLayout("ZVA7001 Tone", 166, 264, 238); }
