#pragma once

#include "engine/core/Object.h"
#include "engine/entities/EntityWorld.h"

namespace Engine {

template <class T>
class Type;

/// Work done on the entity world once a frame. Every system added to the TypeRegistry is part of the default world.
class EntitySystem : public Object {
public:
    static void Describe(Type<EntitySystem>&) {}

    ~EntitySystem() override;

    /// A disabled system is not updated.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

protected:
    explicit EntitySystem(SystemPhase phase = SystemPhase::Simulation);

    /// The place for RunAfter, RunBefore and Require.
    virtual void OnCreate() {}
    virtual void OnUpdate() = 0;

    /// Constraints hold within a phase; otherwise systems run in the order of their class names.
    template <class... Systems>
    void RunAfter() {
        (_after.push_back(&typeid(Systems)), ...);
    }
    template <class... Systems>
    void RunBefore() {
        (_before.push_back(&typeid(Systems)), ...);
    }
    /// The system is updated only while each required query has a match.
    void Require(const EntityQuery& query);

    EntityWorld& World() const { return *_world; }
    template <class... Ts>
    EntityQuery With() const {
        return _world->With<Ts...>();
    }
    /// Changes that land right after this system's update.
    EntityCommands& PostUpdateCommands() const { return _world->_afterSystem; }

private:
    friend class EntityWorld;
    friend class SystemSchedule;

    Ref<EntityWorld> _world;
    SystemPhase _phase;
    bool _enabled = true;
    std::uint64_t _lastRun = 0;
    std::vector<const std::type_info*> _after;
    std::vector<const std::type_info*> _before;
    std::vector<EntityQuery> _required;
};

}  // namespace Engine
