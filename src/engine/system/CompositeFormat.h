#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/system/Culture.h"
#include "engine/system/DateTime.h"
#include "engine/system/FormatError.h"

namespace Engine {

/// What fills one placeholder: a text, a number, a truth value or a date and time. The default is the empty text.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else {
            _value = static_cast<std::int64_t>(value);
        }
    }
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(DateTime value) : _value(value) {}

    /// The format is that of FormatNumber or FormatDateTime; a text ignores it.
    std::string ToText(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

private:
    std::variant<std::string, std::int64_t, float, double, DateTime> _value;
};

using FormatArguments = std::vector<FormatArgument>;

/// Fills the placeholders {index}, {index,width} and {index,width:format}; a negative width aligns left, and doubled
/// braces stand for single ones. Any text is safe as a format: a stray brace or a missing argument throws FormatError.
///
///     FormatComposite("{0:00}:{1:00}", {hours, minutes})
std::string FormatComposite(std::string_view format, const FormatArguments& arguments,
                            const Culture& culture = Culture::Current());

/// The indices that the placeholders of `format` name, each once, in increasing order. Throws FormatError where
/// FormatComposite would for any arguments.
std::vector<int> PlaceholderIndices(std::string_view format);

/// The same for a format that FormatComposite may refuse: the indices of its well-formed placeholders, passing over
/// each brace that makes none.
std::vector<int> WellFormedPlaceholderIndices(std::string_view format);

}  // namespace Engine
