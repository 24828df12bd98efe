/*
 * Prints a protobuf message as a single line of JSON by walking its fields through reflection.
 * ToString lists the fields that are set and sends each to ListValue or SingleValue, which call
 * ToString again for nested messages. Texts and names pass through Quote, so that no line break,
 * invisible character or markup bracket from the data reaches the output raw. Field types without
 * a case here throw std::logic_error.
 */
#include "net/schema/CodePoints.h"
#include "net/schema/Wire.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/strutil.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace VEK::Pelora::Protobuf {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// Controls, invisible characters, and the angle brackets that a rich-text label would take for a tag.
bool NeedsEscape(int character) {
    // Both ends of a range are included. Quote handles characters above 0xFFFF before it asks, so
    // the table needs none.
    static constexpr std::pair<int, int> kRanges[] = {
        {0x00, 0x1F},     {'<', '<'},       {'>', '>'},       {0x7F, 0x9F},     {0xAD, 0xAD},
        {0x600, 0x603},   {0x6DD, 0x6DD},   {0x70F, 0x70F},   {0x17B4, 0x17B5}, {0x200B, 0x200F},
        {0x2028, 0x202E}, {0x2060, 0x2064}, {0x206A, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}};
    return std::ranges::any_of(kRanges,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

std::string Quote(std::string_view text) {
    // The two strings are parallel: the character at an index of the first is written as a
    // backslash and the letter at that index of the second. A line feed, at index 2, becomes \n.
    constexpr std::string_view kShortEscaped = "\b\t\n\f\r\"\\";
    constexpr std::string_view kShortEscapes = "btnfr\"\\";
    std::string quoted = "\"";
    while (!text.empty()) {
        const auto [value, utf8] = TakeCodePoint(text);
        // Tested first, since tabs and line feeds also lie in the range 0x00 to 0x1F and would
        // otherwise take the long form.
        if (const auto position = kShortEscaped.find(utf8); position != std::string_view::npos) {
            quoted += {'\\', kShortEscapes[position]};
        } else if (value > 0xFFFF) {
            quoted += fmt::format("\\u{:04x}\\u{:04x}", int{U16_LEAD(value)}, int{U16_TRAIL(value)});
        } else if (NeedsEscape(value)) {
            quoted += fmt::format("\\u{:04x}", value);
        } else {
            // An invalid sequence arrives here already replaced by the bytes of U+FFFD, so the
            // output remains valid UTF-8.
            quoted += utf8;
        }
    }
    return quoted + '"';
}

// Protobuf reports string and bytes fields under the same C++ type, and only type() tells them
// apart. Bytes need not be text, so they are printed as base64.
std::string TextValue(const FieldDescriptor* field, const std::string& text) {
    if (field->type() == FieldDescriptor::TYPE_STRING) {
        return Quote(text);
    }
    std::string base64;
    google::protobuf::Base64Escape(text, &base64);
    return Quote(base64);
}

std::string SingleValue(const Message& message, const FieldDescriptor* field) {
    const auto& reflection = *message.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return std::to_string(reflection.GetInt32(message, field));
        // Quoted because many JSON readers hold numbers as doubles, which are exact only up to 2
        // to the power of 53.
        case FieldDescriptor::CPPTYPE_INT64: return Quote(std::to_string(reflection.GetInt64(message, field)));
        case FieldDescriptor::CPPTYPE_BOOL: return reflection.GetBool(message, field) ? "true" : "false";
        case FieldDescriptor::CPPTYPE_ENUM: {
            // Read as a number because an open enum may carry a value that the schema does not
            // name; such a value is printed as the bare number.
            const int number = reflection.GetEnumValue(message, field);
            const auto* named = field->enum_type()->FindValueByNumber(number);
            return named ? Quote(named->name()) : std::to_string(number);
        }
        case FieldDescriptor::CPPTYPE_STRING: return TextValue(field, reflection.GetString(message, field));
        case FieldDescriptor::CPPTYPE_MESSAGE: return ToString(reflection.GetMessage(message, field));
        default: throw std::logic_error("No JSON form for the type of " + field->full_name());
    }
}

// Covers fewer types than SingleValue: a repeated int64, bool or enum field throws.
std::string ElementValue(const Message& message, const FieldDescriptor* field, int index) {
    const auto& reflection = *message.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return std::to_string(reflection.GetRepeatedInt32(message, field, index));
        case FieldDescriptor::CPPTYPE_STRING:
            return TextValue(field, reflection.GetRepeatedString(message, field, index));
        case FieldDescriptor::CPPTYPE_MESSAGE: return ToString(reflection.GetRepeatedMessage(message, field, index));
        default: throw std::logic_error("No JSON form for the type of " + field->full_name());
    }
}

std::string ListValue(const Message& message, const FieldDescriptor* field) {
    std::vector<std::string> elements;
    for (int index = 0; index < message.GetReflection()->FieldSize(message, field); ++index) {
        elements.push_back(ElementValue(message, field, index));
    }
    return fmt::format("[ {} ]", fmt::join(elements, ", "));
}

}  // namespace

std::string ToString(const Message& message) {
    std::vector<const FieldDescriptor*> fields;  // those that differ from their default, by number
    // Fields that are not listed are left out of the text, so a missing member means unset or
    // default.
    message.GetReflection()->ListFields(message, &fields);
    std::vector<std::string> members;
    for (const FieldDescriptor* field : fields) {
        members.push_back(Quote(field->name()) + ": " +
                          (field->is_repeated() ? ListValue(message, field) : SingleValue(message, field)));
    }
    // Doubled braces are fmt's escape for literal ones. One member gives { "typeId": 7 }.
    return members.empty() ? "{ }" : fmt::format("{{ {} }}", fmt::join(members, ", "));
}

}  // namespace VEK::Pelora::Protobuf
