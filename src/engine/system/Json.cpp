/*
 * Holds a JSON value in one variant and carries it between text and memory. Parse repairs the
 * text, lets nlohmann's parser read it, and has Convert copy the resulting tree, so the library's
 * types stay out of the header. Write goes the other way by recursion and borrows only the
 * library's string escaping, through Quote. The reading methods share Read, which treats null as
 * empty, whereas Set and Append change the stored vector in place.
 */
#include "engine/system/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/Unicode.h"

namespace Engine {
namespace {

using Parsed = nlohmann::ordered_json;

// Convert calls itself once for each level of nesting, so this also bounds the stack that a parsed
// text can use.
constexpr int kMaxDepth = 64;

Json Convert(const Parsed& parsed) {
    if (parsed.is_boolean()) return parsed.get<bool>();
    if (parsed.is_string()) return parsed.get<std::string>();
    // Must come before the integer test, which accepts unsigned numbers too. From
    // 9223372036854775808 upwards a number does not fit the signed type and is kept as a double,
    // with its lower digits rounded.
    if (parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>())) {
        return parsed.get<double>();
    }
    if (parsed.is_number_integer()) return parsed.get<std::int64_t>();
    if (parsed.is_number_float()) return parsed.get<double>();
    if (parsed.is_array()) {
        Json array = Json::Array();
        for (const Parsed& element : parsed) array.Append(Convert(element));
        return array;
    }
    if (parsed.is_object()) {
        Json object = Json::Object();
        // Set searches the members added so far, so the cost grows with the square of their
        // number.
        for (const auto& member : parsed.items()) object.Set(member.key(), Convert(member.value()));
        return object;
    }
    return {};
}

// Being the largest index, it passes through SkipSpace unchanged and fails every check against the
// text's size. LeadingMembers can therefore chain its steps and test once at the end.
constexpr std::size_t kNowhere = std::string_view::npos;

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

/// Where the value that begins there ends, going by its brackets and strings alone, or kNowhere when the text ends
/// first. A number or word ends before the comma, bracket or space that follows it.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    int depth = 0;
    for (std::size_t index = at; index < text.size(); ++index) {
        const char next = text[index];
        if (next == '"') {
            // Brackets and commas inside a string must not count. A backslash skips the character
            // after it, so an escaped quotation mark does not end the string.
            for (++index; index < text.size() && text[index] != '"'; ++index) {
                if (text[index] == '\\') ++index;
            }
            if (index >= text.size()) return kNowhere;
            if (depth == 0) return index + 1;
        } else if (next == '{' || next == '[') {
            ++depth;
        } else if (next == '}' || next == ']') {
            if (depth == 0) return index;
            // Only the depth is counted, not whether the brackets match: "[1}" ends here as well,
            // and Parse rejects it afterwards.
            if (--depth == 0) return index + 1;
        } else if (depth == 0 && (next == ',' || SkipSpace(text, index) != index)) {
            // SkipSpace moves on only from white space, so it serves as the test for it.
            return index;
        }
    }
    // A number that touches the end of the text may have been cut short, 12 from 123 for instance,
    // so it does not count as whole.
    return kNowhere;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}

// Widening 0.1f directly would be written as 0.10000000149011612.
Json::Json(float value) {
    // The shortest digits that identify the float, "0.1" in that case, are read again as a double,
    // which then prints as 0.1.
    const std::string digits = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    _value = widened;
}

Json Json::Object() {
    Json json;
    json._value = std::vector<Member>();
    return json;
}

Json Json::Array() {
    Json json;
    json._value = std::vector<Json>();
    return json;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        // This passes by the handlers in Parse, which catch only the library's own exceptions.
        if (depth > kMaxDepth) throw JsonError("Invalid JSON: nested too deeply");
        return true;
    };
    try {
        // The byte in an error message counts in the repaired text, which can differ in length
        // from the one given.
        return Convert(Parsed::parse(ReplaceInvalidUtf8(text), limitDepth));
    } catch (const Parsed::parse_error& error) {
        throw JsonError(text.empty() ? "Invalid JSON: the text is empty"
                                     : fmt::format("Invalid JSON at byte {}", error.byte));
    } catch (const Parsed::out_of_range&) {
        throw JsonError("Invalid JSON: a number is out of range");
    }
}

// From {"a":1,"b":[2, only "a" is returned, because the array never closes. Members are parsed one
// by one, so damage further on does not harm those already found. A repeated name is listed each
// time it occurs.
std::vector<Json::Member> Json::LeadingMembers(std::string_view text) {
    std::vector<Member> members;
    std::size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{') return members;
    for (++at;;) {
        at = SkipSpace(text, at);
        if (at >= text.size() || text[at] != '"') return members;
        const std::size_t nameEnd = ValueEnd(text, at);
        const std::size_t colon = SkipSpace(text, nameEnd);
        if (colon >= text.size() || text[colon] != ':') return members;
        const std::size_t start = SkipSpace(text, colon + 1);
        const std::size_t end = start < text.size() ? ValueEnd(text, start) : kNowhere;
        const std::size_t after = SkipSpace(text, end);
        if (after >= text.size() || (text[after] != ',' && text[after] != '}')) return members;
        try {
            // ValueEnd finds only the borders; Parse decides whether what lies between is valid.
            // The name goes through it too, which resolves its escapes.
            members.push_back({Parse(text.substr(at, nameEnd - at)).AsText(), Parse(text.substr(start, end - start))});
        } catch (const JsonError&) {
            return members;
        }
        if (text[after] == '}') return members;
        at = after + 1;
    }
}

std::string Json::Quote(std::string_view text) {
    // The library throws when it writes invalid UTF-8, hence the replacement first.
    return Parsed(ReplaceInvalidUtf8(text)).dump();
}

template <typename T>
const T& Json::Read(const char* kind) const {
    // Static, because callers such as Elements pass the reference on, and it must outlive this
    // call.
    static const T kEmpty{};
    if (IsNull()) return kEmpty;
    // The stored kind must match exactly: a value held as the double 1.0 does not read as a whole
    // number.
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("Unexpected JSON value: {} was expected", kind));
}

bool Json::AsBool() const {
    return Read<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("Unexpected JSON value: {} is too large", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    return Read<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    // Parse stores 3 as a whole number and 3.5 as a double, and both must be readable as a float.
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return static_cast<float>(*whole);
    const auto value = static_cast<float>(Read<double>("a number"));
    // 1e300 is a valid double but lies beyond the range of a float.
    if (!std::isfinite(value)) throw JsonError("Unexpected JSON value: the number is too large");
    return value;
}

std::string Json::AsText() const {
    return Read<std::string>("a text");
}

const std::vector<Json>& Json::Elements() const {
    return Read<std::vector<Json>>("an array");
}

const std::vector<Json::Member>& Json::Members() const {
    return Read<std::vector<Member>>("an object");
}

const Json& Json::operator[](std::string_view name) const {
    // An absent name gives a lasting null, whose members are again empty, so lookups can be
    // chained through levels that do not exist.
    static const Json kNull;
    const auto found = std::ranges::find(Members(), name, &Member::name);
    return found == Members().end() ? kNull : found->value;
}

Json& Json::Set(std::string name, Json value) {
    // Needs a value made by Object(): on any other kind, null included, std::get throws
    // std::bad_variant_access and not JsonError.
    auto& members = std::get<std::vector<Member>>(_value);
    if (const auto found = std::ranges::find(members, name, &Member::name); found != members.end()) {
        found->value = std::move(value);
    } else {
        members.push_back({std::move(name), std::move(value)});
    }
    return *this;
}

Json& Json::Append(Json value) {
    // Likewise needs a value made by Array().
    std::get<std::vector<Json>>(_value).push_back(std::move(value));
    return *this;
}

std::string Json::ToText() const {
    std::string out;
    Write(out);
    return out;
}

void Json::Write(std::string& out) const {
    if (const auto* truth = std::get_if<bool>(&_value)) {
        out += *truth ? "true" : "false";
    } else if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        out += std::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&_value); real && std::isfinite(*real)) {
        out += fmt::format("{}", *real);
    } else if (const auto* text = std::get_if<std::string>(&_value)) {
        out += Quote(*text);
    } else if (const auto* elements = std::get_if<std::vector<Json>>(&_value)) {
        out += '[';
        for (const Json& element : *elements) {
            // Only the first element lies at the start of the vector, so a comma goes before each
            // of the others.
            if (&element != elements->data()) out += ',';
            element.Write(out);
        }
        out += ']';
    } else if (const auto* members = std::get_if<std::vector<Member>>(&_value)) {
        out += '{';
        for (const Member& member : *members) {
            if (&member != members->data()) out += ',';
            out += Quote(member.name) + ':';
            member.value.Write(out);
        }
        out += '}';
    } else {
        out += "null";
    }
}

}  // namespace Engine
