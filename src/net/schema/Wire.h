#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
}

/// What all wire messages share beyond their generated members. Read and print them through these functions only.
namespace VEK::Pelora::Protobuf {

/// Bytes that are no encoding of the expected message, or an answer that lacks a record its reader needs.
class InvalidMessageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Replaces `message` by what `bytes` encode. Unknown fields are dropped, and invalid UTF-8 in a text becomes U+FFFD.
/// Throws InvalidMessageException for malformed bytes.
void ParseInto(google::protobuf::Message& message, std::string_view bytes);

template <class TMessage>
TMessage Parse(std::string_view bytes) {
    TMessage message;
    ParseInto(message, bytes);
    return message;
}

/// The message as one line of JSON, as error texts show it: `{ "typeId": 7, "amount": "20" }`.
std::string ToString(const google::protobuf::Message& message);

/// Same class and same fields; an absent record differs from an empty one.
bool Equals(const google::protobuf::Message& left, const google::protobuf::Message& right);
std::size_t GetHashCode(const google::protobuf::Message& message);

/// The error of an answer that lacks a record: "The server's answer lacks its FieldSpotParam".
InvalidMessageException LackedRecordsError(const std::vector<std::string>& recordNames);

/// An absent record reads as zeros, which must never be applied. This throws InvalidMessageException instead, for a
/// record without which nothing of the answer applies: `Required(response.has_today(), response.today())`.
template <class TRecord>
const TRecord& Required(bool isPresent, const TRecord& record) {
    if (!isPresent) {
        throw LackedRecordsError({TRecord::descriptor()->name()});
    }
    return record;
}

/// Hands out the records of an answer of several, so that every step whose record is present applies, in order,
/// before the answer fails for those it lacks, as a failure at any other step would fail it:
///
///     AnswerRecords records;
///     if (const auto* spot = records.Find(response.has_fieldspot(), response.fieldspot())) Apply(*spot);
///     ...
///     records.ThrowIfAnyLacked();
class AnswerRecords {
public:
    /// The record; null when it is absent, which the step then skips.
    template <class TRecord>
    const TRecord* Find(bool isPresent, const TRecord& record) {
        if (isPresent) {
            return &record;
        }
        _lacked.push_back(TRecord::descriptor()->name());
        return nullptr;
    }

    /// Throws InvalidMessageException naming what Find did not find.
    void ThrowIfAnyLacked() const;

private:
    std::vector<std::string> _lacked;
};

}  // namespace VEK::Pelora::Protobuf
