#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/entities/EntityChanges.h"
#include "engine/entities/EntityQuery.h"

namespace Engine {

class EntityStore;
class EntitySystem;
class SystemSchedule;

/// In the order of a frame. LocalToWorld is brought up to date between the last two.
enum class SystemPhase { Initialization, Simulation, Transform, AfterTransform };

/// Entities, their records and the systems that work on them. Changes called on the world itself land at once.
class EntityWorld final : public Object, public EntityChanges {
public:
    explicit EntityWorld(std::string name);
    ~EntityWorld() override;

    const std::string& Name() const { return _name; }

    /// False for a destroyed entity, even while state records are left of it.
    bool Exists(Entity entity) const;

    template <class T>
    bool Has(Entity entity) const {
        return FindRecord(entity, kRecordType<T>) != nullptr;
    }

    /// A `const T*` to a value record, a `Ref<T>` to a component object; empty when absent.
    template <class T>
    auto Find(Entity entity) const {
        const AnyRecord* record = FindRecord(entity, kRecordType<T>);
        using Result = std::conditional_t<kIsComponentObject<T>, Ref<T>, const T*>;
        return Result(record ? &record->As<T>() : nullptr);
    }

    /// A `const T&` to a value record, a `Ref<T>` to a component object; throws when absent.
    /// References to records are good for the rest of the frame: copy what must survive an await.
    template <class T>
    decltype(auto) Get(Entity entity) const {
        T& record = RequireRecord(entity, kRecordType<T>, false).template As<T>();
        if constexpr (kIsComponentObject<T>) {
            return Ref<T>(&record);
        } else {
            return std::as_const(record);
        }
    }

    /// A value record to write to; throws when absent.
    template <class T>
    T& Edit(Entity entity) {
        return RequireRecord(entity, kRecordType<T>, true).template As<T>();
    }

    template <class... Ts>
    EntityQuery With() {
        return EntityQuery(this).With<Ts...>();
    }

    /// Writes the record to the first entity that has a T, or to a new one.
    template <class T>
    void SetSingleton(T record) {
        const Entity holder = With<T>().First();
        Add(holder ? holder : CreateEmpty(), std::move(record));
    }

    /// Changes that land at the end of this frame's simulation (the next one's, when that is over).
    EntityCommands& AtEndOfSimulation() { return _endOfSimulation; }
    /// Changes that land at the start of the next frame, before any system runs.
    EntityCommands& AtStartOfNextFrame() { return _startOfFrame; }

    /// The world's system of that class, which is created if need be.
    template <class T>
    Ref<T> System() {
        if (const Ref<T> system = FindSystem<T>()) return system;
        AddSystem(MakeOwned<T>());
        return FindSystem<T>();
    }
    template <class T>
    Ref<T> FindSystem() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }
    /// Does nothing when the world has a system of the same class.
    void AddSystem(Owned<EntitySystem> system);

    /// The steps of a frame, in this order; the frame loop takes them for the default world.
    void BeginFrame();
    void RunInitialization();
    void RunSimulation();

    void Destroy(Entity entity) override;
    void AddRecord(Entity entity, AnyRecord record) override;
    void RemoveRecord(Entity entity, RecordType type) override;

private:
    friend class EntityCommands;
    friend class EntityQuery;
    friend class EntitySystem;

    Entity CreateEmpty() override;
    const AnyRecord* FindRecord(Entity entity, RecordType type) const;
    const AnyRecord& RequireRecord(Entity entity, RecordType type, bool toWrite) const;
    EntitySystem* FindSystem(const std::type_info& type) const;

    void RunPhase(SystemPhase phase);
    void UpdateLocalToWorld();
    void Run(EntitySystem& system);

    std::string _name;
    std::unique_ptr<EntityStore> _store;
    std::unique_ptr<SystemSchedule> _systems;
    EntityCommands _afterSystem{*this};
    EntityCommands _endOfSimulation{*this};
    EntityCommands _startOfFrame{*this};
    std::uint64_t _changesSince = 0;
    std::uint64_t _lastLocalToWorld = 0;
};

/// The world that the frame loop runs; empty until EntityRuntime has created it.
Ref<EntityWorld> DefaultWorld();

}  // namespace Engine
