// Poke files: any bytes give at most one location per line of the file, and
// every location read is a line a peek file would write back the same.
#include <sstream>
#include <string>
#include <vector>

#include "family2/DebugFormUnit.h"
#include "family2/PokeFile.h"
#include "fuzz/FuzzInput.h"
#include "platform/system/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = qvn::fuzz::InputFile("IN.poke", data, size);
    std::size_t fileLines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\n') ++fileLines;
    for (int count : {0, 1, 3, 1 << 30}) {
        qvn::sys::TextReader in;
        if (!in.Open(name)) std::abort();
        std::vector<qvn::family2::TPokeLocation> lines;
        int badLine = 0;
        const bool read = qvn::family2::ReadPokeLines(in, count, lines, badLine);
        if (read != (badLine == 0)) std::abort();
        if (!read && (!lines.empty() || badLine > count || std::size_t(badLine) > fileLines)) std::abort();
        if (lines.size() > std::size_t(count) || lines.size() > fileLines) std::abort();
        for (const auto& location : lines) {
            std::uint8_t entry[qvn::family2::kPokeLocationBytes + 1] = {};
            for (int n = 0; n < qvn::family2::kPokeLocationBytes; ++n) entry[n + 1] = location[n];
            std::ostringstream peek;
            TDebugForm::WritePeekLine(peek, entry);
            std::string text = peek.str();
            text.resize(text.size() - 2);  // CR LF
            qvn::family2::TPokeLocation again{};
            if (!qvn::family2::ParsePokeLine(text, again) || again != location) std::abort();
        }
    }
    return 0;
}
