#pragma once
// The text of register and filter files, character by character.
//
// Register files and filter files share one record syntax: a tag letter,
// a short header, then a body of hexadecimal digit pairs with blanks and
// line feeds anywhere between digits. The load, send and range-scan passes
// all read a file through this one reader so that they can never disagree
// on where a record begins or ends.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qvn::regmap {

// What a header names. Register files know only 'X'; filter files add the
// group-relative tags T, K, O, L and Q.
struct RecordHeader {
    char tag = 'X';               // upper case
    std::uint8_t subaddress = 0;  // 'X' records
    char digit = 0;               // 'Q' records: the biquad digit, upper case (0 at end of file)
};

enum class RecordSyntax {
    RegisterFile,  // comments start with "/", records with "X"
    FilterFile,    // comments start with "/" or "!", records with X, T, K, O, L, Q
};

// Bytes a record body does not supply read as this (the character "0").
inline constexpr std::uint8_t kFillByte = 0x30;

// Longest comment text dropped after its "/" (line feed included); the rest
// of a longer line is read as ordinary text.
inline constexpr std::size_t kCommentLimit = 254;

// The longest register or filter file read. A register file holds at most
// one record per register, some ten kilobytes as the tool writes it; this
// leaves room for comments and repeated records while no file can take the
// memory it would fill.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// 0-9 and A-F/a-f give their value, anything else 89.
int HexDigitValue(int c);

// True for the letters that start a record in either kind of file; a body
// ends before any of them.
bool IsTagLetter(int c);

}  // namespace qvn::regmap

// A register or filter file opened for reading, as text mode reads it: no
// CR, nothing after a Ctrl-Z.
class TRegisterFileReader {
public:
    TRegisterFileReader() = default;
    explicit TRegisterFileReader(std::string text) : text_(std::move(text)) {}

    // Reads the named file; false when it cannot be opened or is longer than
    // kMaxFileBytes.
    bool Open(const std::string& name);

    int Get();  // next character, -1 at the end
    void Unget();
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Rewind() { pos_ = 0; }

    // Drops the rest of a comment line (at most kCommentLimit characters).
    void DropComment();

    // Reads on to the next record header, dropping comments and other text;
    // nothing at the end of the text (a header cut off by the end is none).
    std::optional<qvn::regmap::RecordHeader> NextHeader(qvn::regmap::RecordSyntax syntax);

    // The body of one record for an entry of `size` bytes (subaddress byte
    // included): element 0 unused, elements 1..size-1 the data bytes read,
    // kFillByte where the body ends early. A tag letter that ends the body is
    // left to be read next.
    std::vector<std::uint8_t> ReadHexBytes(int size);

private:
    void SkipBlanksAndLineFeeds();

    std::string text_;
    std::size_t pos_ = 0;
};

// A register file being written: the records as text with "\n" line ends,
// which the file gets as CR LF.
class TRegisterFileWriter {
public:
    // Two lower-case hexadecimal digits and one blank.
    void WriteHexByte(std::uint8_t value);
    void Write(const char* text) { text_ += text; }
    void EndLine() { text_ += '\n'; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
