/*
 * Copies the text into the exception's own array, so what() stays valid after the caller's string
 * is gone; null gives an empty message.
 */
#include "drivers/DataException.h"

#include <cstring>

TDataException::TDataException(const char* text) {
    if (!text) return;
    std::size_t n = 0;
    while (n < kMaxChars && text[n] != '\0') ++n;
    std::memcpy(Message, text, n);
    Message[n] = '\0';
}

TDataException::TDataException(const std::string& text) {
    const std::size_t n = text.size() < kMaxChars ? text.size() : kMaxChars;
    std::memcpy(Message, text.data(), n);
    Message[n] = '\0';
}
