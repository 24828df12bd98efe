/*
 * Compiles a pattern with RE2 and rewrites $-style replacements into RE2's backslash form before
 * replacing.
 */
#include "engine/system/Regex.h"

#include <re2/re2.h>

namespace Engine {

// Quiet stops RE2 from logging a bad pattern itself; the exception carries the error instead.
Regex::Regex(const std::string& pattern) : _expression(std::make_shared<re2::RE2>(pattern, re2::RE2::Quiet)) {
    if (!_expression->ok()) throw RegexError("Invalid regular expression \"" + pattern + "\": " + _expression->error());
}

std::string Regex::ReplaceAll(std::string text, std::string_view replacement) const {
    const int lastGroup = std::min(_expression->NumberOfCapturingGroups(), 9);
    std::string rewrite;
    for (std::size_t index = 0; index < replacement.size(); ++index) {
        const char current = replacement[index];
        const char next = index + 1 < replacement.size() ? replacement[index + 1] : '\0';
        if (current == '$' && next >= '0' && next <= '0' + lastGroup) {
            // Only the backslash is written here; the next round appends the digit, so "$1"
            // becomes "\1". With one group, "$2" stays literal.
            rewrite += '\\';
            continue;
        }
        if (current == '$' && next == '$') ++index;
        // A literal backslash is doubled, or RE2 would read it as an escape.
        if (current == '\\') rewrite += '\\';
        rewrite += current;
    }
    re2::RE2::GlobalReplace(&text, *_expression, rewrite);
    return text;
}

}  // namespace Engine
