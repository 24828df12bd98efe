#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Turns a word of a command line into a parameter. `Parse` throws when the word is not a `T`.
template <class T>
struct ConsoleArgument;

template <>
struct ConsoleArgument<std::string> {
    static constexpr const char* kTypeName = "text";
    static std::string Parse(const std::string& word) { return word; }
};

template <>
struct ConsoleArgument<bool> {
    static constexpr const char* kTypeName = "true|false";
    static bool Parse(const std::string& word);
};

template <>
struct ConsoleArgument<int> {
    static constexpr const char* kTypeName = "integer";
    static int Parse(const std::string& word);
};

template <>
struct ConsoleArgument<std::int64_t> {
    static constexpr const char* kTypeName = "integer";
    static std::int64_t Parse(const std::string& word);
};

template <>
struct ConsoleArgument<float> {
    static constexpr const char* kTypeName = "number";
    static float Parse(const std::string& word);
};

}  // namespace Engine
