#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace Engine {

class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A regular expression that runs in linear time whatever its pattern, so it may come from content or a server.
/// Cheap to copy, and usable from any thread.
class Regex {
public:
    /// In RE2's syntax. Throws RegexError.
    explicit Regex(const std::string& pattern);

    /// Replaces every match. In the replacement, $0 to $9 stand for the match and its groups, and $$ for a dollar sign.
    std::string ReplaceAll(std::string text, std::string_view replacement) const;

private:
    std::shared_ptr<const re2::RE2> _expression;
};

}  // namespace Engine
