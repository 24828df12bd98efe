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

}  // namespace Engine::Utf8
