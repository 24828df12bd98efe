/*
 * Text helpers for ASCII case, splitting and joining, number parsing, hashing and the wording of
 * messages. Case folding goes through Lower and Upper, which leave bytes outside the ASCII letters
 * alone, so UTF-8 sequences survive. SuggestNearest builds on EditDistance and SharedFolders to
 * propose a likely intended name.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace Engine {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // from_chars rejects a leading plus, so one is dropped here. "+-5" is left as it is and fails,
    // instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12px", an empty text and a value out of range all give
    // nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Insertions, removals, replacements and swaps of two neighbouring letters, without regard to ASCII case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Three rows of the distance table suffice: row is being filled for the first i letters of a,
    // last belongs to i - 1 and beforeLast to i - 2, which only a swap looks back to.
    std::vector<std::size_t> beforeLast(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    // Turning an empty text into the first j letters of b takes j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Rotates the rows without allocating; what row now holds is stale and gets overwritten
        // from the left.
        beforeLast.swap(last);
        last.swap(row);
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            row[j] = std::min({last[j - 1] + (same ? 0 : 1), last[j] + 1, row[j - 1] + 1});
            // Two crossed neighbours cost one edit instead of two replacements, so "raidsh" is 1
            // away from "radish".
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                row[j] = std::min(row[j], beforeLast[j - 2] + 1);
        }
    }
    return row.back();
}

/// The length of "art/icons/" for "art/icons/radish" and "art/icons/ranking".
std::size_t SharedFolders(std::string_view a, std::string_view b) {
    const auto differs =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
    // Only a slash inside the common part counts, so a folder name that matches halfway is not
    // shared.
    const std::size_t slash = a.substr(0, differs.first - a.begin()).rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// Folds case as EqualsIgnoringCase does, so keys that differ only in ASCII case count as the same
// in an ordered container.
bool LessIgnoringCase::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, Lower, Lower);
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is never searched again: replacing
    // "aa" by "a" in "aaa" gives "aa". An empty `from` is found everywhere, hence the check that
    // keeps the loop from running forever.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text yield one empty string; "a,,b" likewise keeps
    // its empty middle piece.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The unsigned type matters: a negative char would make the shifted index negative. Byte 0x9c
    // becomes "9c".
    for (const unsigned char byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return text;
}

// Returns the 32 raw bytes of the digest, not text; ToHex makes them printable.
std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::string SuggestNearest(std::string_view name, const std::vector<std::string>& candidates) {
    constexpr std::size_t kLongestName = 200;
    // Bounds the cost, which grows with the product of both lengths.
    name = name.substr(0, kLongestName);
    // About one mistake in four letters, not counting the folders that both share: a far name that happens to be the
    // nearest would only mislead, and so would one of several that are as near, such as the next of a numbered row.
    const std::string* nearest = nullptr;
    std::size_t nearestEdits = 0;
    bool isTied = false;
    for (const std::string& each : candidates) {
        const std::size_t edits = EditDistance(name, each);
        // For "art/icons/radsh" the 10 shared characters leave 5, and (5 + 2) / 4 allows one edit,
        // enough for "art/icons/radish". A single letter allows none. The subtraction cannot wrap,
        // as the shared part is a prefix of name.
        if (edits > (name.size() - SharedFolders(name, each) + 2) / 4 || (nearest && edits > nearestEdits)) continue;
        if (nearest && edits == nearestEdits) {
            // The same candidate listed twice is no tie.
            isTied |= each != *nearest;
            continue;
        }
        nearest = &each;
        nearestEdits = edits;
        // A strictly nearer candidate settles any tie among those farther away.
        isTied = false;
    }
    return nearest && !isTied ? "; did you mean '" + *nearest + "'?" : "";
}

std::string QuotedList(const std::vector<std::string>& names, std::string_view conjunction, std::size_t shown) {
    std::vector<std::string> quoted;
    for (const std::string& name : names) {
        if (quoted.size() == shown) break;
        quoted.push_back("'" + name + "'");
    }
    // The remainder joins the list as its last entry, so five names with three shown end in "'c'
    // or 2 others" when the conjunction is "or".
    if (names.size() > shown) quoted.push_back(fmt::format("{} others", names.size() - shown));
    if (quoted.size() < 2) return quoted.empty() ? "" : quoted.front();
    const std::string last = std::move(quoted.back());
    quoted.pop_back();
    return Join(quoted, ", ") + " " + std::string(conjunction) + " " + last;
}

}  // namespace Engine
