#pragma once

#include "engine/entities/Entity.h"
#include "engine/entities/Record.h"

namespace Engine {

/// The structural changes. An EntityWorld makes them at once, an EntityCommands when it is played.
/// Removing what is absent, and any change of a dead entity, does nothing.
class EntityChanges {
public:
    template <class... Records>
    Entity Create(Records... records) {
        const Entity entity = CreateEmpty();
        (Add(entity, std::move(records)), ...);
        return entity;
    }

    /// Adds the record or replaces the one present. A Ref<T> is added as the component object T.
    template <class T>
    void Add(Entity entity, T record = {}) {
        AddRecord(entity, AnyRecord::Of(std::move(record)));
    }

    template <class... Ts>
    void Remove(Entity entity) {
        (RemoveRecord(entity, kRecordType<Ts>), ...);
    }

    virtual void Destroy(Entity entity) = 0;
    virtual void AddRecord(Entity entity, AnyRecord record) = 0;
    virtual void RemoveRecord(Entity entity, RecordType type) = 0;

protected:
    ~EntityChanges() = default;
    virtual Entity CreateEmpty() = 0;
};

/// Changes recorded now and made later, in the recorded order. The handle that Create returns is final, but its
/// entity exists only from playback on.
class EntityCommands final : public EntityChanges {
public:
    explicit EntityCommands(EntityWorld& world);
    ~EntityCommands();

    void Destroy(Entity entity) override;
    void AddRecord(Entity entity, AnyRecord record) override;
    void RemoveRecord(Entity entity, RecordType type) override;

    void Play();

private:
    struct Command;

    Entity CreateEmpty() override;

    EntityWorld& _world;
    std::vector<Command> _commands;
};

}  // namespace Engine
