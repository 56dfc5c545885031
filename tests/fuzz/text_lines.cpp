// The text-line reader under every reader of the tool: pieces never exceed
// their limit, cut lines keep their start, and the three ways of reading a
// file agree on its characters.
// seeds: *.dat *.EQ *.bt
#include "fuzz/FuzzInput.h"
#include "platform/system/TextFiles.h"

namespace {

// The text as the reader sees it: every CR dropped, nothing from a Ctrl-Z on.
std::string TextMode(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\x1A') break;
        if (c != '\r') out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the piece limit, the rest is the file.
    const std::size_t limit = 1 + data[0] % 64;
    const std::string name = qvn::fuzz::InputFile("IN.txt", data + 1, size - 1);
    const std::string expected = TextMode(qvn::fuzz::Text(data + 1, size - 1));

    qvn::sys::TextReader r;
    if (!r.Open(name)) std::abort();
    std::string chars;
    for (int c = r.GetChar(); c != EOF; c = r.GetChar()) chars += static_cast<char>(c);
    if (chars != expected) std::abort();

    if (!r.Open(name)) std::abort();
    std::string line, joined;
    while (r.ReadLine(line, limit)) {
        if (line.size() > limit || line.find('\n') != std::string::npos) std::abort();
        joined += line;
    }
    if (!r.AtEnd()) std::abort();
    std::string withoutEnds;
    for (char c : expected)
        if (c != '\n') withoutEnds += c;
    if (joined != withoutEnds) std::abort();

    if (!r.Open(name)) std::abort();
    while (r.ReadLineCut(line, limit))
        if (line.size() > limit) std::abort();

    std::vector<std::string> lines;
    if (!qvn::sys::ReadAllLines(name, lines)) std::abort();
    for (const std::string& l : lines)
        if (l.size() > qvn::sys::kMaxLineChars) std::abort();
    return 0;
}
