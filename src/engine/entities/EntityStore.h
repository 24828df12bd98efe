#pragma once

#include <unordered_map>

#include "engine/entities/Entity.h"
#include "engine/entities/Record.h"

namespace Engine {

/// The storage behind an EntityWorld; private to this folder.
class EntityStore {
public:
    using Version = std::uint64_t;

    /// The records of one type.
    struct Column {
        struct Cell {
            AnyRecord record;
            Version changed = 0;
        };

        /// The entity's cell, unless it has no such record or its component object is gone.
        Cell* Find(Entity entity) {
            if (entity.slot >= cells.size()) return nullptr;
            Cell& cell = cells[entity.slot];
            return cell.record.type && (!cell.record.isObject || cell.record.object) ? &cell : nullptr;
        }

        std::vector<Cell> cells;      ///< By slot.
        std::vector<Entity> members;  ///< In creation order.
        Version changed = 0;
    };

    Entity Reserve();
    void BringToLife(Entity entity);
    void Destroy(Entity entity);
    void Add(Entity entity, AnyRecord record);
    void Remove(Entity entity, RecordType type);

    bool IsAlive(Entity entity) const { return StateOf(entity) == State::Alive; }
    /// Alive, or destroyed with state records left.
    bool HoldsRecords(Entity entity) const { return StateOf(entity) >= State::Alive; }
    const std::vector<Entity>& Entities() const { return _entities; }

    Column& ColumnOf(RecordType type) { return _columns[type]; }
    const AnyRecord* Find(Entity entity, RecordType type, bool toWrite);

    /// Starts a new version: changes from here on are newer than the one returned.
    Version CloseVersion() { return _version++; }
    /// Removed records are kept until this call, so that references into them stay safe.
    void FreeRemovedRecords() { _removed.clear(); }

private:
    enum class State { Free, Reserved, Alive, Lingering };

    struct Slot {
        std::uint32_t serial = 0;
        State state = State::Free;
        std::vector<Column*> columns;
    };

    State StateOf(Entity entity) const {
        const bool current = entity.slot < _slots.size() && _slots[entity.slot].serial == entity.serial;
        return current ? _slots[entity.slot].state : State::Free;
    }
    void Vacate(Entity entity, Column& column);
    void FreeIfSpent(Entity entity);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Entity> _entities;
    std::unordered_map<RecordType, Column> _columns;
    std::vector<std::unique_ptr<AnyRecord::Box>> _removed;
    std::uint32_t _lastSerial = 0;
    Version _version = 1;
};

}  // namespace Engine
