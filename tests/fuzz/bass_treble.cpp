// Bass and treble tables and their lists: an input is read as a bass file,
// a treble file and a list. Any content ends in
// a good read or a data error, never in a hang or a read past the tables.
// seeds: *.BS *.TR *.bt
#include "drivers/DataException.h"
#include "family1/BassTrebleTables.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bass = qvn::fuzz::InputFile("IN.BS", data, size);
    const std::string treble = qvn::fuzz::InputFile("IN.TR", data, size);
    const std::string list = qvn::fuzz::InputFile("IN.bt", data, size);
    for (const std::string& name : {bass, treble}) {
        TBassTrebleData d;
        try {
            ReadData(name, d);
            if (d.CoefficientCount != BassTrebleCoefficientBytes || d.GainCount != BassTrebleGainCodes)
                std::abort();
        } catch (const TDataException&) {
        }
    }
    TBassTrebleTables tables;
    try {
        tables.LoadTables(list);
        for (float dB = -18.0f; dB <= 18.0f; dB += 0.5f) {
            tables.ConvertBassData(dB);
            tables.ConvertTrebleData(dB);
        }
    } catch (const TDataException&) {
    }
    return 0;
}
