#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/EntityWorld.h"

namespace VEK::Pelora {

/// Entity changes of code that resumes after an await. They land at the start of the next frame: first those of
/// component objects, then those of records, each kind in the order queued. A change of a dead entity is skipped.
class DelayedPostUpdateCommandBuffer final : public Object {
public:
    /// The queue of that world.
    static Ref<DelayedPostUpdateCommandBuffer> Of(EntityWorld& world);

    DelayedPostUpdateCommandBuffer();
    ~DelayedPostUpdateCommandBuffer() override;

    template <class T>
    void AddComponentData(Entity entity, T value = {}) {
        Queue(Change::AddData, entity, AnyRecord::Of(std::move(value)));
    }
    template <class T>
    void SetComponentData(Entity entity, T value) {
        AddComponentData(entity, std::move(value));
    }
    template <class T>
    void RemoveComponent(Entity entity) {
        Queue(Change::RemoveData, entity, {.type = kRecordType<T>});
    }
    template <class T>
    void AddComponentObject(Entity entity, const Ref<T>& componentObject) {
        Queue(Change::AddObject, entity, AnyRecord::Of(componentObject));
    }
    template <class T>
    void RemoveComponentObject(Entity entity) {
        Queue(Change::RemoveObject, entity, {.type = kRecordType<T>});
    }

    int CommandCount() const;
    /// Changes component objects in the world, records the rest, and empties the queue.
    void Playback(EntityWorld& world, EntityCommands& postUpdateCommands);

private:
    enum class Change { AddData, RemoveData, AddObject, RemoveObject };
    struct PostUpdateCommand;

    void Queue(Change change, Entity entity, AnyRecord record);

    std::vector<PostUpdateCommand> _delayedPostUpdateCommands;
};

}  // namespace VEK::Pelora
