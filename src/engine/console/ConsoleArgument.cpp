/*
 * Converts a word to each parameter type through a parser that may come back empty, which
 * `Require` turns into an exception naming the word and what was expected.
 */
#include "engine/console/ConsoleArgument.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

template <class T>
T Require(const std::optional<T>& parsed, const std::string& word, const char* expected) {
    if (!parsed) throw std::invalid_argument("'" + word + "' is not " + expected);
    return *parsed;
}

}  // namespace

bool ConsoleArgument<bool>::Parse(const std::string& word) {
    std::optional<bool> parsed;
    // Words such as TRUE and 0 are taken; one that fits neither line leaves `parsed` empty and is
    // refused.
    if (word == "1" || EqualsIgnoringCase(word, "true")) parsed = true;
    if (word == "0" || EqualsIgnoringCase(word, "false")) parsed = false;
    return Require(parsed, word, "true or false");
}

int ConsoleArgument<int>::Parse(const std::string& word) {
    return Require(ParseInt(word), word, "a 32-bit integer");
}

std::int64_t ConsoleArgument<std::int64_t>::Parse(const std::string& word) {
    return Require(ParseInt64(word), word, "an integer");
}

float ConsoleArgument<float>::Parse(const std::string& word) {
    const std::optional<double> parsed = ParseDouble(word);
    // 1e300 is a valid double but beyond a float, and casting it would be undefined. NaN fails
    // this comparison too, and so does infinity.
    const bool fits = parsed && std::abs(*parsed) <= std::numeric_limits<float>::max();
    return static_cast<float>(Require(fits ? parsed : std::nullopt, word, "a number"));
}

}  // namespace Engine
