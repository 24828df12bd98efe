#pragma once

#include <unicode/utf8.h>

#include <cstdint>
#include <string_view>

namespace VEK::Pelora::Protobuf {

struct CodePoint {
    std::int32_t value;
    std::string_view utf8;
};

/// Removes the first character from a text that is not empty. An invalid sequence reads as U+FFFD.
inline CodePoint TakeCodePoint(std::string_view& text) {
    std::size_t length = 0;
    std::int32_t value = 0;
    U8_NEXT(text.data(), length, text.size(), value);
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(length);
    return value < 0 ? CodePoint{0xFFFD, "\xEF\xBF\xBD"} : CodePoint{value, bytes};
}

}  // namespace VEK::Pelora::Protobuf
