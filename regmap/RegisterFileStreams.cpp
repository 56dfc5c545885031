#include "regmap/RegisterFileStreams.h"

#include <cctype>

#include <cstdio>

#include <sys/stat.h>

#include "platform/system/Files.h"

namespace qvn::regmap {

int HexDigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 89;
}

bool IsTagLetter(int c) {
    switch (c) {
    case 'X': case 'x': case 'T': case 't': case 'K': case 'k':
    case 'O': case 'o': case 'L': case 'l': case 'Q': case 'q':
        return true;
    default:
        return false;
    }
}

}  // namespace qvn::regmap

using qvn::regmap::HexDigitValue;
using qvn::regmap::IsTagLetter;
using qvn::regmap::RecordHeader;
using qvn::regmap::RecordSyntax;

bool TRegisterFileReader::Open(const std::string& name) {
    // Read whole: the send and scan passes go over the file again. Whether
    // the last line has a line end matters ("X0" at the very end is a cut-off
    // header, "X0" and a line feed a complete one), so no line reader here.
    // Regular files only: a folder, a pipe or a device is a file that cannot
    // be opened, never an empty or an endless one.
    std::FILE* file = qvn::sys::OpenRegularFileForReading(name);
    if (!file) return false;
    // A file longer than any register or filter file can be is refused
    // before it is read, so that no file can take the memory it would fill;
    // the count also stops a file that grows while it is read.
    struct stat st {};
    if (::fstat(::fileno(file), &st) != 0 || st.st_size > static_cast<off_t>(qvn::regmap::kMaxFileBytes)) {
        std::fclose(file);
        return false;
    }
    text_.clear();
    pos_ = 0;
    char block[4096];
    std::size_t total = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::fread(block, 1, sizeof block, file);
        total += n;
        if (total > qvn::regmap::kMaxFileBytes) {
            std::fclose(file);
            text_.clear();
            return false;
        }
        for (std::size_t i = 0; i < n && !ended; ++i) {
            if (block[i] == '\x1a') ended = true;  // end of file in text mode
            else if (block[i] != '\r') text_.push_back(block[i]);
        }
        if (n < sizeof block) break;
    }
    std::fclose(file);
    return true;
}

int TRegisterFileReader::Get() {
    if (pos_ >= text_.size()) return -1;
    return static_cast<unsigned char>(text_[pos_++]);
}

void TRegisterFileReader::Unget() {
    if (pos_ > 0) --pos_;
}

void TRegisterFileReader::DropComment() {
    for (std::size_t n = 0; n < qvn::regmap::kCommentLimit; ++n) {
        int c = Get();
        if (c < 0 || c == '\n') return;
    }
}

std::optional<RecordHeader> TRegisterFileReader::NextHeader(RecordSyntax syntax) {
    const bool filter = syntax == RecordSyntax::FilterFile;
    for (;;) {
        int c = Get();
        if (c < 0) return std::nullopt;
        if (c == '/' || (filter && c == '!')) {
            DropComment();
            continue;
        }
        if (c == 'X' || c == 'x') {
            int d1 = Get();
            if (d1 < 0) return std::nullopt;
            int d2 = Get();
            if (d2 < 0) return std::nullopt;
            Get();  // separator
            RecordHeader h;
            h.tag = 'X';
            h.subaddress = static_cast<std::uint8_t>(((16 * HexDigitValue(d1)) % 256) | HexDigitValue(d2));
            return h;
        }
        if (!filter) continue;
        const int upper = std::toupper(c);
        if (upper == 'T' || upper == 'K' || upper == 'O' || upper == 'L') {
            Get();  // separator
            RecordHeader h;
            h.tag = static_cast<char>(upper);
            return h;
        }
        if (upper == 'Q') {
            int d = Get();
            RecordHeader h;
            h.tag = 'Q';
            h.digit = d < 0 ? 0 : static_cast<char>(std::toupper(d));
            Get();  // separator
            return h;
        }
    }
}

void TRegisterFileReader::SkipBlanksAndLineFeeds() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n')) ++pos_;
}

std::vector<std::uint8_t> TRegisterFileReader::ReadHexBytes(int size) {
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0, qvn::regmap::kFillByte);
    for (int i = 1; i < size; ++i) {
        SkipBlanksAndLineFeeds();
        int high = Get();
        if (high < 0) break;
        if (IsTagLetter(high)) {
            Unget();
            break;
        }
        SkipBlanksAndLineFeeds();
        int low = Get();
        if (low < 0) break;
        if (IsTagLetter(low)) {
            Unget();
            break;
        }
        bytes[i] = static_cast<std::uint8_t>(((16 * HexDigitValue(high)) % 256) | HexDigitValue(low));
    }
    return bytes;
}

void TRegisterFileWriter::WriteHexByte(std::uint8_t value) {
    static const char digits[] = "0123456789abcdef";
    text_.push_back(digits[value >> 4]);
    text_.push_back(digits[value & 0x0F]);
    text_.push_back(' ');
}
