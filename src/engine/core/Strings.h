#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Only ASCII letters change.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Orders the keys of a map without regard to ASCII case.
struct LessIgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text must be the number, with an optional sign.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// "; did you mean 'X'?" with the candidate nearest to `name`, or "" when none is within a few typing mistakes of it
/// (a letter added, dropped, changed, or two swapped), so that the message before it stands alone.
std::string SuggestNearest(std::string_view name, const std::vector<std::string>& candidates);

/// "'a', 'b' or 'c'" with `conjunction` "or"; at most `shown` of them, and then "or N others".
std::string QuotedList(const std::vector<std::string>& names, std::string_view conjunction, std::size_t shown = 20);

}  // namespace Engine
