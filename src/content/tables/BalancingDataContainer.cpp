/*
 * Finds balancing tables and records by record class and id, and checks that content keeps them
 * unambiguous. FindRecord gets its table from FindTable, which compares the Type text of the
 * entries with the simple name of the record class; both cache per class. The content checks look
 * first at the entries themselves and then at the ids within each table, and RequireRow lets other
 * checks demand that a row exists.
 */
#include "content/api/BalancingDataContainer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Origins.h"

namespace VEK::Pelora::Balancing {

using Engine::Ref;

void BalancingDataContainer::BalancingTypeDataEntry::Describe(Engine::Type<BalancingTypeDataEntry>& type) {
    type.Field("Type", &BalancingTypeDataEntry::Type).Field("Data", &BalancingTypeDataEntry::Data);
}

void BalancingDataContainer::Describe(Engine::Type<BalancingDataContainer>& type) {
    type.Field("_constants", &BalancingDataContainer::_constants)
        .Field("_dataEntries", &BalancingDataContainer::_dataEntries)
        .Check([](const BalancingDataContainer& container, Engine::ContentCheck& check) {
            std::set<std::string> seen;
            for (const BalancingTypeDataEntry& entry : container._dataEntries) {
                if (const std::string error = FaultOf(entry, seen); !error.empty()) {
                    // The message points at the entry's own place in content; an entry without a
                    // known file is reported through the check instead.
                    const Engine::Origin at = Engine::OriginOf(entry);
                    if (!at.file) check.Fail(error);
                    at.Fail(error + "; list each record class once, with its table");
                }
            }
        })
        .Check([](const BalancingDataContainer& container, Engine::ContentCheck&) {
            // Entries that hold no table are passed over here, because the check before this one
            // reports them.
            for (const BalancingTypeDataEntry& entry : container._dataEntries) {
                if (const auto table = entry.Data.As<IBalancingIdList>()) RequireEachIdOnce(*table);
            }
        });
}

// The failure is placed at the second record and mentions the first one's place only if that is
// known. For a shared id 7 with no known first place, the text ends its first half at "have the id
// 7".
void RefuseIdTwice(const IBalancingId& first, const IBalancingId& second) {
    const std::string firstPlace = Engine::OriginOf(first).Where();
    Engine::OriginOf(second).Fail(fmt::format("Two {} records have the id {}{}; give one of them another id",
                                              Engine::SimpleTypeName(typeid(second)), second.Id(),
                                              firstPlace.empty() ? "" : ", here and at " + firstPlace));
}

void RequireEachIdOnce(const IBalancingIdList& table) {
    std::unordered_map<int, Ref<IBalancingId>> seen;
    for (const Ref<IBalancingId>& row : table.AllBalancingElements()) {
        // On a repeated id emplace keeps the earlier row and returns it, which gives both rows for
        // the message.
        if (const auto [first, isNew] = seen.emplace(row->Id(), row); !isNew) RefuseIdTwice(*first->second, *row);
    }
}

// The first call for a class indexes its whole table by id, and later calls search only that
// index. Null means either that the class has no table or that the table has no such id.
Ref<IBalancingId> BalancingDataContainer::FindRecord(const std::type_info& recordClass, int id) {
    auto cached = _cacheByTypeAndId.find(recordClass);
    if (cached == _cacheByTypeAndId.end()) {
        const Ref<IBalancingIdList> table = FindTable(recordClass);
        if (!table) return nullptr;
        RecordsById records;
        for (const Ref<IBalancingId>& record : table->AllBalancingElements()) {
            if (const auto [first, isNew] = records.emplace(record->Id(), record); !isNew) {
                RefuseIdTwice(*first->second, *record);
            }
        }
        // Stored only after the whole table has been read, so a failure on the way leaves no
        // partial index behind.
        cached = _cacheByTypeAndId.emplace(recordClass, std::move(records)).first;
    }
    const auto record = cached->second.find(id);
    return record == cached->second.end() ? nullptr : record->second;
}

Ref<IBalancingIdList> BalancingDataContainer::FindTable(const std::type_info& recordClass) {
    // The lookup inserts an empty slot for a new class. A slot that is still empty is searched
    // again on the next call, so a missing table is not remembered as missing.
    Ref<IBalancingIdList>& table = _cacheByType[recordClass];
    if (!table) table = GetBalancingIdListForType(_dataEntries, Engine::SimpleTypeName(recordClass));
    return table;
}

// The first entry of that name decides. A missing entry and one without Data both give null, while
// Data of another kind throws.
Ref<IBalancingIdList> BalancingDataContainer::GetBalancingIdListForType(
    const std::vector<BalancingTypeDataEntry>& entries, const std::string& typeName) {
    const auto entry = std::ranges::find(entries, typeName, &BalancingTypeDataEntry::Type);
    if (entry == entries.end() || !entry->Data) return nullptr;
    const auto table = entry->Data.As<IBalancingIdList>();
    if (!table) throw std::runtime_error(typeName + " is not a IBalancingIdList");
    return table;
}

// The caller passes one set for all entries of a container. Of two entries with the same Type the
// first passes and the second is the duplicate.
std::string BalancingDataContainer::FaultOf(const BalancingTypeDataEntry& entry, std::set<std::string>& seenTypes) {
    std::string error;
    if (!seenTypes.insert(entry.Type).second) error += entry.Type + " is duplicated";
    if (entry.Type.empty()) error += fmt::format("{0} has empty name", entry.Data ? entry.Data->Name() : "");
    if (!entry.Data.As<IBalancingIdList>()) error += entry.Type + " is not a IBalancingIdList";
    return error;
}

// Gathers the faults of all entries instead of stopping at the first. Ids inside the tables are
// not looked at.
bool BalancingDataContainer::IsAssetValid(std::string& error) const {
    error.clear();
    std::set<std::string> seen;
    for (const BalancingTypeDataEntry& entry : _dataEntries) error += FaultOf(entry, seen);
    return error.empty();
}

// The id comes by reference because its place in content is looked up from that very int; pass the
// field itself, not a copy.
void RequireRow(const Engine::ContentCheck& check, const std::type_info& recordClass, const int& id,
                std::string_view whatToDo) {
    for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
        const Ref<IBalancingIdList> table = tables->FindTable(recordClass);
        // Which of two rows of one id was meant is not known; the table's own check says so.
        if (table) RequireEachIdOnce(*table);
        // A container without this table demands nothing. Each one that has the table must contain
        // the row, so a match in one does not excuse another.
        if (!table || std::ranges::any_of(table->AllBalancingElements(),
                                          [id](const Ref<IBalancingId>& row) { return row->Id() == id; })) {
            continue;
        }
        const std::string fault = fmt::format("the table {0} has no row with the id {1}; {2}",
                                              table.As<Engine::DataAsset>()->Name(), id, whatToDo);
        const Engine::Origin at = Engine::OriginOf(id);
        if (!at.file) check.Fail(fault);
        at.Fail(fault);
    }
}

}  // namespace VEK::Pelora::Balancing
