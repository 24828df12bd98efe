/*
 * Keeps records in one column per type, indexed by entity slot, with sorted member lists for
 * queries. A slot goes from reserved to alive and, on destruction, either straight to free or
 * through lingering while state records remain. Each slot also lists the columns it occupies, so
 * destruction visits only those. Every add and write access stamps the cell and its column with
 * the current version.
 */
#include "engine/entities/EntityStore.h"

#include <algorithm>

namespace Engine {
namespace {

// Appending would not do: a reserved entity may come to life after entities with higher serials.
void InsertInOrder(std::vector<Entity>& entities, Entity entity) {
    entities.insert(std::lower_bound(entities.begin(), entities.end(), entity), entity);
}

// The entity must be present, or its neighbour would be erased.
void EraseInOrder(std::vector<Entity>& entities, Entity entity) {
    entities.erase(std::lower_bound(entities.begin(), entities.end(), entity));
}

}  // namespace

Entity EntityStore::Reserve() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const Entity entity{++_lastSerial, _freeSlots.back()};
    _freeSlots.pop_back();
    // The new serial makes old handles stale: once slot 3 passes from serial 5 to serial 9, a
    // handle with 5 no longer matches it.
    _slots[entity.slot].serial = entity.serial;
    _slots[entity.slot].state = State::Reserved;
    return entity;
}

void EntityStore::BringToLife(Entity entity) {
    _slots[entity.slot].state = State::Alive;
    InsertInOrder(_entities, entity);
}

void EntityStore::Destroy(Entity entity) {
    if (!IsAlive(entity)) return;
    Slot& slot = _slots[entity.slot];
    slot.state = State::Lingering;
    // Calls Vacate and not Remove, which would erase from the list being traversed.
    std::erase_if(slot.columns, [&](Column* column) {
        if (column->cells[entity.slot].record.outlivesEntity) return false;
        Vacate(entity, *column);
        return true;
    });
    FreeIfSpent(entity);
}

void EntityStore::Add(Entity entity, AnyRecord record) {
    if (!IsAlive(entity)) return;
    Column& column = ColumnOf(record.type);
    if (entity.slot >= column.cells.size()) column.cells.resize(_slots.size());
    Column::Cell& cell = column.cells[entity.slot];
    // The type stays set when a component object is gone, so replacing it does not enter the
    // entity twice.
    if (!cell.record.type) {
        InsertInOrder(column.members, entity);
        _slots[entity.slot].columns.push_back(&column);
    }
    if (cell.record.box) {
        // Assigning into the existing box keeps its address, so references to the record see the
        // new value.
        cell.record.box->TakeValueOf(*record.box);
    } else {
        cell.record = std::move(record);
    }
    cell.changed = column.changed = _version;
}

void EntityStore::Remove(Entity entity, RecordType type) {
    if (!HoldsRecords(entity)) return;
    Column& column = ColumnOf(type);
    if (std::erase(_slots[entity.slot].columns, &column) == 0) return;
    Vacate(entity, column);
    FreeIfSpent(entity);
}

const AnyRecord* EntityStore::Find(Entity entity, RecordType type, bool toWrite) {
    if (!HoldsRecords(entity)) return nullptr;
    Column& column = ColumnOf(type);
    Column::Cell* cell = column.Find(entity);
    if (!cell) return nullptr;
    if (toWrite) cell->changed = column.changed = _version;
    return &cell->record;
}

void EntityStore::Vacate(Entity entity, Column& column) {
    AnyRecord& record = column.cells[entity.slot].record;
    // The box is parked, not freed, because callers may still hold references into it.
    if (record.box) _removed.push_back(std::move(record.box));
    record = {};
    EraseInOrder(column.members, entity);
}

void EntityStore::FreeIfSpent(Entity entity) {
    Slot& slot = _slots[entity.slot];
    if (slot.state != State::Lingering || !slot.columns.empty()) return;
    slot.state = State::Free;
    _freeSlots.push_back(entity.slot);
    // Until now the entity stayed listed, which lets queries find its remaining state records.
    EraseInOrder(_entities, entity);
}

}  // namespace Engine
