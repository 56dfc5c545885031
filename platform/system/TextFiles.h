#pragma once
// Text files as the tool's files are on disk: lines end with CR LF when
// written; when read every CR is dropped and a Ctrl-Z (0x1A) ends the file.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/FileWriter.h"

namespace qvn::sys {

// No file of the tool needs more of a line than this; readers take longer
// lines in pieces (or cut them), so that no input can grow a line without end.
inline constexpr std::size_t kMaxLineChars = 255;

// A text file written whole through FileWriter: the old file is replaced
// only by a Close that returns true, and stays as it was otherwise.
class TextWriter {
public:
    TextWriter() = default;
    // Prepares the new file; name resolved as ResolveExistingName does when a
    // file of that name exists in another case. False when it cannot be made.
    bool Open(const std::string& name);
    bool IsOpen() const { return file_.IsOpen(); }
    void Write(const std::string& text);       // as is, "\n" becomes CR LF
    void WriteLine(const std::string& line);   // line then CR LF
    // Puts the new file in place; false when a write, the sync or the rename
    // failed (the old file then stays) or it was never opened.
    bool Close();
    // Without a Close the old file stays.
    ~TextWriter() = default;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

private:
    FileWriter file_;
};

class TextReader {
public:
    TextReader() = default;
    // Opens through ResolveExistingName (relative names match ignoring case);
    // regular files only (OpenRegularFileForReading): false for a folder, a
    // device or a pipe as for a missing file.
    bool Open(const std::string& name);
    bool IsOpen() const { return file_ != nullptr; }
    // Next line without its end; false at end of file (or at a Ctrl-Z).
    // A line longer than maxChars is returned in pieces of at most maxChars
    // characters, never overrunning a caller's buffer limit (0: kMaxLineChars).
    bool ReadLine(std::string& line, std::size_t maxChars = kMaxLineChars);
    // Next whole line, of which only the first keepChars characters are kept;
    // the rest of a longer line is read and dropped.
    bool ReadLineCut(std::string& line, std::size_t keepChars);
    // Next character, CR left out; '\n' at a line end, EOF at the end of the
    // file or at a Ctrl-Z.
    int GetChar() { return Get(); }
    bool AtEnd();
    void Close();
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

private:
    int Get();
    std::FILE* file_ = nullptr;
    bool ended_ = false;
    int pending_ = -2;  // one character of look-ahead, -2 none
};

// Whole file as lines (CR dropped, Ctrl-Z ends, pieces of kMaxLineChars);
// false when it cannot be opened.
bool ReadAllLines(const std::string& name, std::vector<std::string>& lines);

}  // namespace qvn::sys
