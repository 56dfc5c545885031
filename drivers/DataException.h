#pragma once
// The program's one exception class: a short text (at most 255 characters)
// thrown and caught inside the reading of bass and treble table files.
#include <cstddef>
#include <exception>
#include <string>

class TDataException : public std::exception {
public:
    static constexpr std::size_t kMaxChars = 255;

    // Keeps at most the first 255 characters of the text.
    explicit TDataException(const char* text);
    explicit TDataException(const std::string& text);
    ~TDataException() override = default;
    const char* what() const noexcept override { return Message; }

    char Message[kMaxChars + 1] = {};
};
