#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose members keep the order in which they were read or set.
///
///     Json::Object().Set("id", 7).Set("name", name).ToText();
///     Json::Parse(text)["maintenance"].AsBool();
class Json {
public:
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);

    static Json Object();
    static Json Array();
    /// Throws JsonError. Invalid UTF-8 in the text is replaced.
    static Json Parse(std::string_view text);
    /// The members that a text which begins as a JSON object holds whole before it breaks off or is damaged: each one
    /// followed by a comma or the object's end. None when it does not begin as an object.
    static std::vector<Member> LeadingMembers(std::string_view text);
    /// The text as a JSON string, in quotation marks. Invalid UTF-8 is replaced.
    static std::string Quote(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(_value); }

    /// Null reads as zero, false or empty, so an absent member does too. A value of another kind throws JsonError.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    std::string AsText() const;
    const std::vector<Json>& Elements() const;
    const std::vector<Member>& Members() const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view name) const;

    /// Replaces the member of that name, or adds it as the last.
    Json& Set(std::string name, Json value);
    Json& Append(Json value);

    /// Compact: no white space between tokens. A number that is not finite is written as null.
    std::string ToText() const;

private:
    template <typename T>
    const T& Read(const char* kind) const;
    void Write(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        _value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace Engine
