#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The text with U+FFFD in place of every byte sequence that is not UTF-8.
std::string ReplaceInvalidUtf8(std::string_view text);

/// Letter by letter and the same in every culture: "ä" becomes "Ä", and "ß" stays.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace Engine
