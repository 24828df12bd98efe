/*
 * Turns markup into plain text with spans of emphasis, and separately explains the first mistake
 * in a markup. Both start from the same scan for brackets, Walk, and hand each pair to a callback
 * as a Tag. Parser keeps the emphasis in force and applies it to the bytes that follow, while
 * FaultOf keeps the names of open tags and produces only a message. They share the readers of
 * colours and sizes, so a value that the one refuses is a fault to the other.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

// Larger sizes are cut to this: <size=1000%> gives 8, not 10.
constexpr float kLargestScale = 8;

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNamedColors{{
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

// Names match only in lower case; whatever is not in the table goes to Color::Parse as it was
// written.
std::optional<Color> ParseTagColor(std::string_view value) {
    const auto* match = std::ranges::find(kNamedColors, value, &std::pair<std::string_view, std::string_view>::first);
    return Color::Parse(match == kNamedColors.end() ? value : match->second);
}

// A percentage is relative and a bare number is a size in the label's units: "120%" gives 1.2, and
// "40" at font size 20 gives 2.
std::optional<float> ParseTagScale(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    const char* end = value.data() + value.size() - (isPercent ? 1 : 0);
    float number = 0;
    const auto parsed = std::from_chars(value.data(), end, number);
    // The number must reach right up to the end or the percent sign, so "40px" is refused. The
    // negated comparison refuses NaN too, and a font size of 0 never becomes a divisor.
    if (parsed.ec != std::errc{} || parsed.ptr != end || !(number > 0) || fontSize <= 0) {
        return std::nullopt;
    }
    return std::min(number / (isPercent ? 100 : fontSize), kLargestScale);
}

/// The text between the brackets of a tag, such as "/b" or "color=#FF0000".
struct Tag {
    // For `/color` this gives `closes` and the name "color"; for `color="red"` it gives the name
    // "color" and the value "red" without its quotes. The length check keeps a lone quote from
    // counting as a pair.
    explicit Tag(std::string_view text) : closes(text.starts_with('/')), whole(text.substr(closes ? 1 : 0)) {
        const size_t equals = whole.find('=');
        name = whole.substr(0, equals);
        value = equals == std::string_view::npos ? "" : whole.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }
    }

    // Compares the whole text, so <b=1> is no emphasis.
    bool IsEmphasis() const { return whole == "b" || whole == "i" || whole == "u"; }
    bool HasValue() const { return name == "color" || name == "size"; }

    // Must be declared before `whole`, whose initialiser reads it.
    bool closes;
    /// Without the slash.
    std::string_view whole;
    // These views point into the markup, so a Tag must not outlive it; only `name` is copied when
    // FaultOf has to remember it.
    std::string_view name;
    std::string_view value;
};

/// Brackets round a word, as a writer means a tag; "1 < 2 > 0" and "<-" are none.
bool LooksLikeTag(const Tag& tag) {
    return !tag.whole.empty() && std::isalpha(static_cast<unsigned char>(tag.whole.front())) != 0;
}

/// The tag that a writer of `tag` most likely meant, such as <b> for <B> and <br> for <br/>.
std::string AdviceOnTag(const Tag& tag) {
    // Only the leading letters count, in lower case: "BR/" becomes "br" and "Color=red" becomes
    // "color".
    std::string word;
    for (const char letter : tag.name) {
        if (std::isalpha(static_cast<unsigned char>(letter)) == 0) break;
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    const std::vector<std::string> known{"b", "i", "u", "br", "color", "size"};
    // The names of other markups for the same, and a misspelt tag of more than a letter, such as <colour>, stand for
    // the tag nearest to them.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kOtherNames{
        {{"bold", "b"}, {"strong", "b"}, {"italic", "i"}, {"em", "i"}, {"underline", "u"}}};
    const auto* other = std::ranges::find(kOtherNames, word, &std::pair<std::string_view, std::string_view>::first);
    if (other != kOtherNames.end()) {
        word = other->second;
    } else if (const std::string nearest = SuggestNearest(word, known); word.size() > 2 && !nearest.empty()) {
        // Keeps what stands between the first and the last single quote of the suggestion.
        word = nearest.substr(nearest.find('\'') + 1, nearest.rfind('\'') - nearest.find('\'') - 1);
    }
    // A closing "br" has no right form to suggest, so it falls through to the general advice.
    if (std::ranges::count(known, word) > 0 && !(word == "br" && tag.closes)) {
        const bool takesValue = word == "color" || word == "size";
        return "write <" + std::string(tag.closes ? "/" : "") + word + (takesValue && !tag.closes ? "=...>" : ">");
    }
    return "use <b>, <i>, <u>, <color=#RRGGBB>, <size=40> or <br>, or leave it out";
}

/// Calls `text` with each byte outside the tags and `tag` with each pair of brackets, which says whether they held a
/// tag; when they did not, their bytes go to `text`.
void Walk(std::string_view markup, const auto& text, const auto& tag) {
    for (size_t at = 0; at < markup.size(); ++at) {
        // A second "<" before any ">" makes the first one plain text, so in "1 < 2 <b>" the tag is
        // still found.
        const size_t end = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : std::string_view::npos;
        if (end != std::string_view::npos && markup[end] == '>' && tag(Tag(markup.substr(at + 1, end - at - 1)))) {
            at = end;
        } else {
            // After a refused pair only the "<" is passed on here; the loop then goes through the
            // bytes behind it one by one.
            text(markup[at]);
        }
    }
}

// Emphasis is recorded when the first byte after a tag arrives, not at the tag itself. Thus
// "<b><i>x" makes one span, and tags with nothing after them make none. An object serves for one
// Run, which moves the result out.
class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    RichText Run(std::string_view markup) {
        Walk(
            markup, [this](char byte) { Append(byte); },
            [this](const Tag& tag) {
                // A refused tag changes no emphasis, so its bytes continue the current span.
                if (!ApplyTag(tag)) return false;
                _startsSpan = true;
                return true;
            });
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
        // There is a span by now, because the very first byte has opened one.
        _result.spans.back().end = _result.plain.size();
    }

    /// False when the text between the brackets is not a tag of ours.
    bool ApplyTag(const Tag& tag) {
        if (tag.IsEmphasis()) {
            int& depth = tag.whole == "b" ? _bold : tag.whole == "i" ? _italic : _underline;
            // Depths are counted so that in "<b><b>x</b>y</b>" the y is still bold. Stopping at 0
            // keeps a stray closing tag from cancelling a later opening one.
            depth = std::max(depth + (tag.closes ? -1 : 1), 0);
            return true;
        }
        if (tag.whole == "br") {
            // The newline is appended before Run asks for a new span, so "a<br>b" gives the spans
            // "a\n" and "b".
            Append('\n');
            return true;
        }
        if (tag.name == "color") {
            return tag.closes ? Pop(_colors) : Push(_colors, ParseTagColor(tag.value));
        }
        if (tag.name == "size") {
            // Scales do not multiply: the innermost size alone counts, and closing it brings back
            // the one outside it.
            return tag.closes ? Pop(_scales) : Push(_scales, ParseTagScale(tag.value, _fontSize));
        }
        return false;
    }

    // Without a value nothing is pushed, and the false result makes Walk print the tag as text.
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
        // True even with nothing to pop, so that a stray closing tag vanishes instead of being
        // printed.
        return true;
    }

    float _fontSize;
    RichText _result;
    // Starts true so that text before any tag gets a span too.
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

// Reports the first fault only; later tags are passed over once there is one. A tag left open is
// reported last, after the whole markup has been walked.
std::string RichText::FaultOf(std::string_view markup) {
    std::vector<std::string> open;
    std::string fault;
    // True when the tag is one of those that open and close, whether or not it was at fault; false
    // leaves it to the caller.
    const auto check = [&](const Tag& tag) {
        if (!fault.empty() || !(tag.IsEmphasis() || tag.HasValue())) return false;
        const std::string name(tag.IsEmphasis() ? tag.whole : tag.name);
        if (!tag.closes) {
            // Only opening tags carry a value to check.
            if (tag.name == "color" && !ParseTagColor(tag.value)) {
                std::string names;
                for (const auto& [colorName, hex] : kNamedColors) names += std::string(colorName) + ", ";
                fault = "<" + std::string(tag.whole) + "> names no colour; write #RRGGBB or one of " +
                        names.substr(0, names.size() - 2);
            } else if (tag.name == "size" && !ParseTagScale(tag.value, 1)) {
                fault = "<" + std::string(tag.whole) + "> names no size; write a size such as <size=40> or <size=120%>";
            }
            open.push_back(name);
        } else if (std::ranges::count(open, name) == 0) {
            fault = "closes </" + name + "> with no <" + name + "> open; leave it out, or open it before";
        } else if (open.back() != name) {
            // In "<b><i>x</b>" the open tags are b and i, so the closing b is reported as coming
            // before the closing i.
            fault = "closes </" + name + "> before the </" + open.back() +
                    "> of the tag inside it; close the tags in " + "the reverse order of opening";
        } else {
            open.pop_back();
        }
        return true;
    };
    Walk(
        markup, [](char) {},
        [&](const Tag& tag) {
            const bool isBreak = tag.whole == "br" && !tag.closes;
            // Brackets round something that does not begin with a letter are taken for ordinary
            // text and raise no fault.
            if (check(tag) || isBreak || !fault.empty() || !LooksLikeTag(tag)) return true;
            fault = "has <" + std::string(tag.closes ? "/" : "") + std::string(tag.whole) +
                    ">, which is no tag that the game knows, so it prints it as typed; " + AdviceOnTag(tag);
            return true;
        });
    if (fault.empty() && !open.empty()) {
        // Names the innermost open tag, which is the one to be closed first.
        fault = "leaves <" + open.back() + "> open; close it with </" + open.back() + ">";
    }
    return fault;
}

RichText RichText::Literal(std::string_view text) {
    RichText result{.plain = std::string{text}, .spans = {}};
    // An empty text gets no span, which keeps the rule that no span is empty.
    if (!text.empty()) {
        result.spans.push_back({.begin = 0, .end = text.size(), .emphasis = {}});
    }
    return result;
}

}  // namespace Engine
