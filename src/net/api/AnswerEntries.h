#pragma once

#include "app/api/Log.h"
#include "net/schema/Wire.h"

namespace VEK::Pelora {

/// A record inside an entry of an answer's list, or null when the entry lacks it. An absent record is never applied as
/// zeros: the entry that lacks it is left out alone, the rest of the answer applies, and the lack is logged as
/// `TReader`'s error, naming the entry: "The server's answer lacks its ItemParam in { "spotId": 101 }".
///
///     if (const auto* resource = FindInEntry<GatheringService>(spot, spot.has_resource(), spot.resource())) ...
template <class TReader, class TRecord>
const TRecord* FindInEntry(const google::protobuf::Message& entry, bool isPresent, const TRecord& record) {
    if (isPresent) {
        return &record;
    }
    Log::Error<TReader>(std::string(Protobuf::LackedRecordsError({TRecord::descriptor()->name()}).what()) + " in " +
                        Protobuf::ToString(entry));
    return nullptr;
}

}  // namespace VEK::Pelora
