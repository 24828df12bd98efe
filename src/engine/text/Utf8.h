#pragma once

#include <cstddef>
#include <string_view>

/// Steps through UTF-8 text by code points. Offsets are in bytes.
namespace Engine::Utf8 {

constexpr bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The start of the character after the one at `offset`, or the text's size.
constexpr size_t Next(std::string_view text, size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && IsContinuation(text[offset]));
    return offset < text.size() ? offset : text.size();
}

/// The start of the character before `offset`, or 0.
constexpr size_t Previous(std::string_view text, size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

constexpr size_t Length(std::string_view text) {
    size_t length = 0;
    for (const char byte : text) {
        length += IsContinuation(byte) ? 0 : 1;
    }
    return length;
}

/// The code point that starts at `offset` of well-formed text.
constexpr char32_t At(std::string_view text, size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7FU >> length);
    for (size_t next = 1; next < length && offset + next < text.size(); ++next) {
        point = (point << 6U) | (static_cast<unsigned char>(text[offset + next]) & 0x3FU);
    }
    return point;
}

/// The offset of the first byte that is no part of a well-formed character (an overlong form, a surrogate or a code
/// point above U+10FFFF included), or the text's size when there is none.
constexpr size_t FirstInvalid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80U   ? 1
                              : lead < 0xC2U ? 0
                              : lead < 0xE0U ? 2
                              : lead < 0xF0U ? 3
                              : lead < 0xF5U ? 4
                                             : 0;
        if (length == 0) return at;
        // The second byte's range is narrower after some lead bytes, which keeps out overlong forms and the rest.
        const auto lowest = static_cast<unsigned char>(lead == 0xE0U ? 0xA0U : lead == 0xF0U ? 0x90U : 0x80U);
        const auto highest = static_cast<unsigned char>(lead == 0xEDU ? 0x9FU : lead == 0xF4U ? 0x8FU : 0xBFU);
        for (size_t next = 1; next < length; ++next) {
            if (at + next >= text.size()) return at;
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if (next == 1 ? byte < lowest || byte > highest : !IsContinuation(text[at + next])) return at;
        }
        at += length;
    }
    return text.size();
}

}  // namespace Engine::Utf8
