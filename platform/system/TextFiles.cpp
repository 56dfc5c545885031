/*
 * Converts between lines in memory, ended by "\n", and files whose lines end in CR LF. Writing
 * adds the CRs and hands the bytes to a FileWriter, whose commit on Close puts the new file in
 * place. All reading goes through Get, which filters CRs and Ctrl-Z and shares one look-ahead slot
 * with AtEnd and ReadLine.
 */
#include "platform/system/TextFiles.h"

#include "platform/system/Files.h"

namespace qvn::sys {

namespace {
constexpr int kCtrlZ = 0x1A;
// Must differ from EOF and from every byte value, since the look-ahead slot can hold either.
constexpr int kNone = -2;
}  // namespace

// ---- TextWriter ---------------------------------------------------------

bool TextWriter::Open(const std::string& name) { return file_.Open(name); }

void TextWriter::Write(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    file_.Write(out);
}

void TextWriter::WriteLine(const std::string& line) {
    Write(line);
    Write("\n");
}

bool TextWriter::Close() { return file_.Commit(); }

// ---- TextReader ---------------------------------------------------------

bool TextReader::Open(const std::string& name) {
    // Also clears the end mark and look-ahead, which would otherwise carry over into the new file.
    Close();
    file_ = OpenRegularFileForReading(name);
    return file_ != nullptr;
}

// Next character with every CR left out; EOF at the end or from a Ctrl-Z on.
int TextReader::Get() {
    if (pending_ != kNone) {
        const int c = pending_;
        pending_ = kNone;
        return c;
    }
    if (!file_ || ended_) return EOF;
    for (;;) {
        const int c = std::fgetc(file_);
        if (c == '\r') continue;
        if (c == EOF || c == kCtrlZ) {
            // Remembered because another fgetc would return the bytes after the Ctrl-Z.
            ended_ = true;
            return EOF;
        }
        return c;
    }
}

bool TextReader::AtEnd() {
    if (pending_ == kNone) pending_ = Get();
    return pending_ == EOF;
}

bool TextReader::ReadLine(std::string& line, std::size_t maxChars) {
    if (maxChars == 0) maxChars = kMaxLineChars;
    line.clear();
    int c = Get();
    if (c == EOF) {
        pending_ = EOF;
        return false;
    }
    while (c != EOF && c != '\n') {
        line += static_cast<char>(c);
        if (line.size() == maxChars) {
            // A full piece: the line end right after it belongs to this piece,
            // so a line of exactly maxChars is not followed by an empty one.
            const int next = Get();
            // With maxChars 3, "abcd" gives "abc" and keeps 'd' here, so the next call returns
            // "d".
            if (next != '\n') pending_ = next;
            return true;
        }
        c = Get();
    }
    if (c == EOF) pending_ = EOF;
    return true;
}

// Unlike in ReadLine, a zero limit is taken literally: the line is consumed and comes back empty.
bool TextReader::ReadLineCut(std::string& line, std::size_t keepChars) {
    line.clear();
    int c = Get();
    if (c == EOF) {
        pending_ = EOF;
        return false;
    }
    for (; c != EOF && c != '\n'; c = Get())
        if (line.size() < keepChars) line += static_cast<char>(c);
    if (c == EOF) pending_ = EOF;
    return true;
}

void TextReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    ended_ = false;
    pending_ = kNone;
}

TextReader::~TextReader() { Close(); }

// A 300-character line becomes two entries, of 255 and 45 characters.
bool ReadAllLines(const std::string& name, std::vector<std::string>& lines) {
    lines.clear();
    TextReader reader;
    if (!reader.Open(name)) return false;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return true;
}

}  // namespace qvn::sys
