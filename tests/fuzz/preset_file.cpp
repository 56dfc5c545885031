// Equaliser preset files, as both first-family models read them: any file
// loads, every level stays within the chips' ranges, and no biquad entry is
// written past its 256 bytes (AddressSanitizer watches the bank).
// seeds: *.EQ
#include <cmath>

#include "drivers/EqPresetFiles.h"
#include "drivers/ValueRecords.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "fuzz/FuzzInput.h"

namespace {

bool InRange(float v, float low, float high) { return v >= low && v <= high; }

template <class Bank>
void Load(TEqModel model, const std::string& name) {
    Bank bank;
    TVolume volume;
    TMixer mixer[3];
    TTone tone;
    TLoudness loudness;
    TEqBankTarget t;
    t.biquadCount = Bank::BiquadCount;
    t.leftBiquad = bank.LeftBiquad;
    t.rightBiquad = bank.RightBiquad;
    t.leftValid = bank.LeftValid;
    t.rightValid = bank.RightValid;
    t.volume = &volume;
    t.mixerCount = model == TEqModel::Model1 ? 1 : 3;
    for (int m = 0; m < t.mixerCount; ++m) t.mixer[m] = &mixer[m];
    t.tone = &tone;
    if (model == TEqModel::Model2) t.loudness = &loudness;
    if (LoadEqPresetFile(model, name, t) != 1) std::abort();
    if (!InRange(volume.GetLeftVolume(), -70, 18) || !InRange(tone.GetBass(), -18, 18) ||
        !InRange(tone.GetTreble(), -18, 18))
        std::abort();
    for (int i = 0; i < Bank::BiquadCount; ++i)
        if ((bank.LeftValid[i] && bank.LeftBiquad[i][16] != 0) || (bank.RightValid[i] && bank.RightBiquad[i][16] != 0))
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = qvn::fuzz::InputFile("IN.EQ", data, size);
    Load<TEQBank7001>(TEqModel::Model1, name);
    Load<TEQBank7002>(TEqModel::Model2, name);
    return 0;
}
