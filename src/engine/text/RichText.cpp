#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

constexpr float kLargestScale = 8;

std::optional<Color> ParseTagColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> named{{
        {"black", "#000000"},
        {"white", "#FFFFFF"},
        {"grey", "#808080"},
        {"red", "#E0382D"},
        {"green", "#3C9A34"},
        {"blue", "#2F6FD6"},
        {"yellow", "#F5D03D"},
        {"orange", "#F08A24"},
        {"purple", "#9A4FD0"},
    }};
    const auto* match = std::ranges::find(named, value, &std::pair<std::string_view, std::string_view>::first);
    return Color::Parse(match == named.end() ? value : match->second);
}

std::optional<float> ParseTagScale(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    const char* end = value.data() + value.size() - (isPercent ? 1 : 0);
    float number = 0;
    const auto parsed = std::from_chars(value.data(), end, number);
    if (parsed.ec != std::errc{} || parsed.ptr != end || !(number > 0) || fontSize <= 0) {
        return std::nullopt;
    }
    return std::min(number / (isPercent ? 100 : fontSize), kLargestScale);
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    RichText Run(std::string_view markup) {
        for (size_t at = 0; at < markup.size(); ++at) {
            const size_t end = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : std::string_view::npos;
            if (end != std::string_view::npos && markup[end] == '>' && ApplyTag(markup.substr(at + 1, end - at - 1))) {
                at = end;
                _startsSpan = true;
            } else {
                Append(markup[at]);
            }
        }
        return std::move(_result);
    }

private:
    void Append(char byte) {
        if (std::exchange(_startsSpan, false)) {
            const TextEmphasis emphasis{.bold = _bold > 0,
                                        .italic = _italic > 0,
                                        .underline = _underline > 0,
                                        .scale = _scales.empty() ? 1 : _scales.back(),
                                        .color = _colors.empty() ? std::nullopt : std::optional{_colors.back()}};
            _result.spans.push_back({.begin = _result.plain.size(), .emphasis = emphasis});
        }
        _result.plain += byte;
        _result.spans.back().end = _result.plain.size();
    }

    /// False when the text between the brackets is not a tag of ours.
    bool ApplyTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }

        if (tag == "b" || tag == "i" || tag == "u") {
            int& depth = tag == "b" ? _bold : tag == "i" ? _italic : _underline;
            depth = std::max(depth + (closes ? -1 : 1), 0);
            return true;
        }
        if (tag == "br") {
            Append('\n');
            return true;
        }
        if (name == "color") {
            return closes ? Pop(_colors) : Push(_colors, ParseTagColor(value));
        }
        if (name == "size") {
            return closes ? Pop(_scales) : Push(_scales, ParseTagScale(value, _fontSize));
        }
        return false;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    float _fontSize;
    RichText _result;
    bool _startsSpan = true;
    int _bold = 0;
    int _italic = 0;
    int _underline = 0;
    std::vector<float> _scales;
    std::vector<Color> _colors;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return Parser{fontSize}.Run(markup);
}

RichText RichText::Literal(std::string_view text) {
    RichText result{.plain = std::string{text}, .spans = {}};
    if (!text.empty()) {
        result.spans.push_back({.begin = 0, .end = text.size(), .emphasis = {}});
    }
    return result;
}

}  // namespace Engine
