#pragma once

// The shared wire records by name only, for headers that should not pay for protobuf's.

namespace google::protobuf {
template <class T>
class RepeatedField;
template <class T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace VEK::Pelora::Protobuf {
class BuildingParam;
class FieldSpotParam;
class GatherGroupsParam;
class ItemParam;
class ItemTradeParam;
class LevelParam;
class QuestParam;
class WellPropertyParam;
}  // namespace VEK::Pelora::Protobuf

namespace VEK::Pelora {

/// A repeated record field of a wire message.
template <class TRecord>
using WireList = google::protobuf::RepeatedPtrField<TRecord>;

}  // namespace VEK::Pelora
