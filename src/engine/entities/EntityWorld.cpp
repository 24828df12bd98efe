/*
 * Ties the store, the system schedule and the command buffers into a frame. Direct changes go
 * straight to the store, while each buffer plays at its own point between systems or phases.
 * Change detection rests on _changesSince, which is set around each system's run and read by the
 * queries made during it, and on closing a version after each run.
 */
#include "engine/entities/EntityWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/entities/EntityStore.h"
#include "engine/entities/SystemSchedule.h"
#include "engine/entities/TransformRecords.h"

namespace Engine {

EntityWorld::EntityWorld(std::string name)
    : _name(std::move(name)), _store(std::make_unique<EntityStore>()), _systems(std::make_unique<SystemSchedule>()) {}

// Defined here, where the store and the schedule are complete types.
EntityWorld::~EntityWorld() = default;

bool EntityWorld::Exists(Entity entity) const {
    return _store->IsAlive(entity);
}

Entity EntityWorld::CreateEmpty() {
    const Entity entity = _store->Reserve();
    _store->BringToLife(entity);
    return entity;
}

void EntityWorld::Destroy(Entity entity) {
    _store->Destroy(entity);
}

void EntityWorld::AddRecord(Entity entity, AnyRecord record) {
    _store->Add(entity, std::move(record));
}

void EntityWorld::RemoveRecord(Entity entity, RecordType type) {
    _store->Remove(entity, type);
}

const AnyRecord* EntityWorld::FindRecord(Entity entity, RecordType type) const {
    return _store->Find(entity, type, false);
}

const AnyRecord& EntityWorld::RequireRecord(Entity entity, RecordType type, bool toWrite) const {
    const AnyRecord* record = _store->Find(entity, type, toWrite);
    if (!record) throw MissingObjectError(ToString(entity) + " has no " + SimpleTypeName(*type));
    return *record;
}

EntitySystem* EntityWorld::FindSystem(const std::type_info& type) const {
    return _systems->Find(type);
}

void EntityWorld::AddSystem(Owned<EntitySystem> system) {
    EntitySystem& added = *system;
    // Uses the object's dynamic type, so a derived system does not count as its base.
    if (FindSystem(typeid(added))) return;
    // OnCreate may already build queries, so it needs the world. The system is also scheduled
    // before that call, so a lookup from inside OnCreate finds it and does not create a second
    // one.
    added._world = this;
    _systems->Add(std::move(system));
    Guarded([&] { added.OnCreate(); });
}

void EntityWorld::BeginFrame() {
    // Freeing comes first, so records removed by the playback below last until the next frame.
    _store->FreeRemovedRecords();
    _startOfFrame.Play();
}

void EntityWorld::RunInitialization() {
    RunPhase(SystemPhase::Initialization);
}

void EntityWorld::RunSimulation() {
    RunPhase(SystemPhase::Simulation);
    RunPhase(SystemPhase::Transform);
    UpdateLocalToWorld();
    RunPhase(SystemPhase::AfterTransform);
    _endOfSimulation.Play();
}

void EntityWorld::RunPhase(SystemPhase phase) {
    // A copy, since a system may add another.
    for (EntitySystem* system : std::vector(_systems->InOrder())) {
        if (system->_phase == phase && system->_enabled) Run(*system);
    }
}

void EntityWorld::Run(EntitySystem& system) {
    // Set before the required queries are tested, since these may ask for changes too. A system
    // that is passed over keeps its _lastRun, so changes pile up for it until it does run.
    _changesSince = system._lastRun;
    if (std::none_of(system._required.begin(), system._required.end(), [](auto& query) { return query.IsEmpty(); })) {
        Guarded([&] { system.OnUpdate(); });
        // Closes the version before the playback. If the update wrote at version 7, _lastRun
        // becomes 7 and the buffered changes carry 8, so the system sees those as changes next
        // time.
        system._lastRun = _store->CloseVersion();
        _afterSystem.Play();
    }
    // Outside a system's run, every present record counts as changed.
    _changesSince = 0;
}

void EntityWorld::UpdateLocalToWorld() {
    const auto update = [this](Entity entity, LocalToWorld& matrix) {
        const auto valueOf = [&]<class Record>(Record neutral) {
            const Record* record = Find<Record>(entity);
            // A missing record contributes its default value.
            return (record ? *record : neutral).Value;
        };
        matrix.Value = ComposeMatrix(valueOf(Translation{}), valueOf(Rotation{}), valueOf(Scale{}));
    };
    _changesSince = _lastLocalToWorld;
    const EntityQuery all = With<>().IncludingDisabled();
    // Three passes are needed because Changed terms in one query must all hold. An entity that
    // both moved and turned is computed twice, with the same result.
    all.Changed<Translation>().Each(update);
    all.Changed<Rotation>().Each(update);
    all.Changed<Scale>().Each(update);
    // The matrices carry the version closed here, so systems that run afterwards see them as
    // changed.
    _lastLocalToWorld = _store->CloseVersion();
    _changesSince = 0;
}

}  // namespace Engine
