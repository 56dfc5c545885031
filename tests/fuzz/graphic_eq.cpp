// Graphic equaliser master and band files: an input is read as a master file
// and as a band file. Labels and hints stay within 255 characters and every
// band within its 200 steps.
// seeds: *.Gr *.GRB
#include <memory>

#include "family1/GraphicEqFiles.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string master = qvn::fuzz::InputFile("IN.GR", data, size);
    const std::string band = qvn::fuzz::InputFile("BAND.GRB", data, size);
    auto eq = std::make_unique<TGraphicEQData>();
    eq->LoadGrData(master, 0);
    for (int k = 0; k < GrBandCount; ++k)
        if (eq->Labels[k].size() > 255 || eq->Hints[k].size() > 255) std::abort();
    eq->MinLevel = -12.0f;
    eq->MaxLevel = 12.0f;
    eq->Resolution = 0.5f;
    eq->LoadGrEQData(" " + band + "\n", 1, 5);
    for (int set = 0; set < 2; ++set)
        for (const TGrBand& b : eq->Bands[set])
            if (b.StepCount < -1 || b.StepCount >= GrMaxSteps) std::abort();
    const TGrBarGeometry g = CalcProgressBarSize(eq->MaxLevel, eq->MinLevel, eq->Resolution,
                                                 eq->FirstValidStepCount(0), 10, 20);
    if (g.Max > 0) GrClickPosition(g.BarHeight, g.Max, g.BarHeight / 2);
    return 0;
}
