#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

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

/// An absent record reads as zeros, which must never be applied. This throws InvalidMessageException instead:
/// `Required(response.has_today(), response.today())`.
template <class TRecord>
const TRecord& Required(bool isPresent, const TRecord& record) {
    if (!isPresent) {
        throw InvalidMessageException("The server's answer lacks its " + TRecord::descriptor()->name());
    }
    return record;
}

}  // namespace VEK::Pelora::Protobuf
