/*
 * Decodes, compares and hashes protobuf messages and words the error for absent records. ParseInto
 * tries the plain parser first, and only after a refusal does it repair the texts in a copy and
 * parse once more. The repair walks the raw wire entries with the descriptor as its guide, so it
 * works for any message type.
 */
#include "net/schema/Wire.h"

#include "net/schema/CodePoints.h"

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

namespace VEK::Pelora::Protobuf {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::UnknownField;

std::string RepairText(std::string_view text) {
    std::string repaired;
    while (!text.empty()) {
        repaired += TakeCodePoint(text).utf8;
    }
    return repaired;
}

/// Re-encodes `bytes` with every text made valid UTF-8. Malformed bytes are left for the parser to refuse.
void RepairTexts(const Descriptor& type, std::string& bytes) {
    // Parsed without a schema, every entry is kept by number and wire type, and no text is checked
    // for UTF-8.
    google::protobuf::UnknownFieldSet entries;
    if (!entries.ParseFromString(bytes)) {
        return;
    }
    for (int index = 0; index < entries.field_count(); ++index) {
        UnknownField& entry = *entries.mutable_field(index);
        const FieldDescriptor* field = type.FindFieldByNumber(entry.number());
        // Length-delimited entries also include bytes and packed numbers; those match neither
        // branch below and keep their content.
        if (!field || entry.type() != UnknownField::TYPE_LENGTH_DELIMITED) {
            continue;
        }
        if (field->type() == FieldDescriptor::TYPE_STRING) {
            entry.set_length_delimited(RepairText(entry.length_delimited()));
        } else if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
            // Rewrites the nested message in place. If it is malformed it stays unchanged, and the
            // second parse refuses it.
            RepairTexts(*field->message_type(), *entry.mutable_length_delimited());
        }
    }
    // Encoding again renews the length prefixes: a lone 0xFF grows from one byte to the three of
    // U+FFFD, which lengthens every message around it.
    entries.SerializeToString(&bytes);
}

}  // namespace

void ParseInto(google::protobuf::Message& message, std::string_view bytes) {
    // The generated parser refuses invalid UTF-8, and complains on stderr.
    const google::protobuf::LogSilencer silencer;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        std::string repaired(bytes);
        RepairTexts(*message.GetDescriptor(), repaired);
        if (!message.ParseFromString(repaired)) {
            throw InvalidMessageException("Malformed " + message.GetDescriptor()->name() + " message");
        }
    }
    // Unknown fields would otherwise be serialized too, and so count in Equals and GetHashCode.
    message.DiscardUnknownFields();
}

// The schema has no maps, so equal messages have equal encodings.
bool Equals(const google::protobuf::Message& left, const google::protobuf::Message& right) {
    // The descriptors must be compared as well, since empty messages of different types both
    // encode to no bytes.
    return left.GetDescriptor() == right.GetDescriptor() && left.SerializeAsString() == right.SerializeAsString();
}

std::size_t GetHashCode(const google::protobuf::Message& message) {
    return std::hash<std::string>{}(message.SerializeAsString());
}

InvalidMessageException LackedRecordsError(const std::vector<std::string>& recordNames) {
    std::string names;
    for (std::size_t index = 0; index < recordNames.size(); ++index) {
        // Three names read "A, B and C", and two read "A and B".
        names += (index == 0 ? "" : index + 1 == recordNames.size() ? " and " : ", ") + recordNames[index];
    }
    return InvalidMessageException("The server's answer lacks its " + names);
}

void AnswerRecords::ThrowIfAnyLacked() const {
    if (!_lacked.empty()) {
        throw LackedRecordsError(_lacked);
    }
}

}  // namespace VEK::Pelora::Protobuf
