/*
 * Decodes UTF-8 one code point at a time, maps it and encodes the result again, so invalid bytes
 * become U+FFFD whichever mapping is used. Each mapping turns one code point into exactly one,
 * which is why no letter ever grows into two.
 */
#include "engine/system/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>

namespace Engine {
namespace {

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text, position, text.size(), character);
        character = map(character);
        std::array<char, U8_MAX_LENGTH> encoded{};
        std::size_t length = 0;
        // This macro checks no bounds; U8_MAX_LENGTH bytes hold any single code point.
        U8_APPEND_UNSAFE(encoded, length, character);
        out.append(encoded.data(), length);
    }
    return out;
}

}  // namespace

std::string ReplaceInvalidUtf8(std::string_view text) {
    return MapCharacters(text, [](UChar32 character) { return character; });
}

std::string ToUpperInvariant(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

std::string ToLowerInvariant(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

}  // namespace Engine
