/*
 * Expands composite formats and lists the argument indices they name, both through one scanner,
 * Walk, which splits a format into literal characters and parsed placeholders. When formatting,
 * literals go straight to the output, while Fill looks up, formats and pads each argument. The
 * index queries drop the literals and collect the numbers instead. Malformed text surfaces as
 * FormatError, unless the scanner is told to pass stray braces through.
 */
#include "engine/system/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/system/NumberFormat.h"

namespace Engine {
namespace {

/// Keeps a mistyped width from filling the memory.
constexpr int kMaxWidth = 1000;

// Spaces at the ends are dropped and the whole rest must be a number: " 5 " gives 5, while "",
// "5x" and "+5" throw. The limit holds for indices as well as widths, so index 1001 counts as
// malformed.
int ParseInteger(std::string_view text, std::string_view placeholder) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -kMaxWidth || value > kMaxWidth) {
        throw FormatError(fmt::format("The placeholder {{{}}} is malformed", placeholder));
    }
    return value;
}

// Counts code points by skipping UTF-8 continuation bytes, so "é" takes one column although it has
// two bytes. "abc" gets two spaces in front at width 5 and two behind at -5; a text longer than
// the width is left whole, the padding being held at zero.
std::string Align(const std::string& text, int width) {
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    const std::string padding(static_cast<std::size_t>(std::max<std::ptrdiff_t>(std::abs(width) - characters, 0)), ' ');
    return width < 0 ? text + padding : padding + text;
}

/// The inside of a placeholder: "index[,width][:format]".
struct Placeholder {
    // Cuts at the first colon before looking for a comma, so the format may contain both:
    // "0,-8:HH:mm" gives index 0, width -8 and "HH:mm", and the comma in "0:#,##0" is no width.
    // Without a colon, the bound on the start position keeps substr from throwing.
    explicit Placeholder(std::string_view text) : text(text) {
        const std::string_view head = text.substr(0, text.find(':'));
        format = text.substr(std::min(head.size() + 1, text.size()));
        const std::size_t comma = head.find(',');
        index = ParseInteger(head.substr(0, comma), text);
        width = comma == std::string_view::npos ? 0 : ParseInteger(head.substr(comma + 1), text);
    }

    // Both views point into the caller's format, which must outlive the placeholder.
    std::string_view text;
    std::string_view format;
    int index = 0;
    int width = 0;
};

std::string Fill(const Placeholder& placeholder, const FormatArguments& arguments, const Culture& culture) {
    if (placeholder.index < 0 || placeholder.index >= std::ssize(arguments)) {
        throw FormatError(
            fmt::format("The placeholder {{{}}} has no argument: {} given", placeholder.text, arguments.size()));
    }
    return Align(arguments[static_cast<std::size_t>(placeholder.index)].ToText(placeholder.format, culture),
                 placeholder.width);
}

/// Calls `literal` with each character that stands for itself and `fill` with each placeholder, in order. A brace that
/// makes no placeholder throws FormatError, or where `passStrays` is set stands for itself.
void Walk(std::string_view format, const auto& literal, const auto& fill, bool passStrays = false) {
    for (std::size_t index = 0; index < format.size(); ++index) {
        const char current = format[index];
        if (current != '{' && current != '}') {
            literal(current);
        } else if (index + 1 < format.size() && format[index + 1] == current) {
            // Skips the second brace of the pair, so "{{0}}" comes out as "{0}" and is never taken
            // for a placeholder.
            literal(format[++index]);
        } else {
            // Stops at either kind of brace: in "{0{1}" the first brace is stray, because another
            // opens before it closes.
            const std::size_t end = format.find_first_of("{}", index + 1);
            std::optional<Placeholder> placeholder;
            try {
                if (current == '}' || end == std::string_view::npos || format[end] != '}') {
                    throw FormatError(fmt::format("The format \"{}\" has a stray brace", format));
                }
                // Parsing can throw too, so "{}" and "{x}" are handled as stray braces.
                placeholder.emplace(format.substr(index + 1, end - index - 1));
            } catch (const FormatError&) {
                if (!passStrays) throw;
                literal(current);
                // Only the brace itself is passed over, and the text after it is scanned again:
                // "{a {0}" still yields placeholder 0.
                continue;
            }
            // Outside the try block, so that an error from filling, such as a missing argument, is
            // never mistaken for a stray brace.
            fill(*placeholder);
            index = end;
        }
    }
}

std::vector<int> IndicesOf(std::string_view format, bool passStrays) {
    std::vector<int> indices;
    Walk(
        format, [](char) {}, [&](const Placeholder& placeholder) { indices.push_back(placeholder.index); }, passStrays);
    // Sorting brings equal indices together, which unique needs: 2, 0, 2 becomes 0, 2.
    std::ranges::sort(indices);
    indices.erase(std::ranges::unique(indices).begin(), indices.end());
    return indices;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view format, const Culture& culture) const {
    return std::visit(
        [&]<typename T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::same_as<T, DateTime>) {
                return FormatDateTime(value, format, culture);
            } else {
                return FormatNumber(value, format, culture);
            }
        },
        _value);
}

std::string FormatComposite(std::string_view format, const FormatArguments& arguments, const Culture& culture) {
    std::string out;
    Walk(
        format, [&](char character) { out += character; },
        [&](const Placeholder& placeholder) { out += Fill(placeholder, arguments, culture); });
    return out;
}

std::vector<int> PlaceholderIndices(std::string_view format) {
    return IndicesOf(format, false);
}

std::vector<int> WellFormedPlaceholderIndices(std::string_view format) {
    return IndicesOf(format, true);
}

}  // namespace Engine
