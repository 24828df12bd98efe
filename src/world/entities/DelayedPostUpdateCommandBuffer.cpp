/*
 * Collects changes to entities and carries them out later, in the order in which they were queued.
 * The system found through Of owns the buffer and calls Playback.
 */
#include "world/api/DelayedPostUpdateCommandBuffer.h"

#include "world/entities/DelayedPostUpdateCommandBufferSystem.h"

namespace VEK::Pelora {

struct DelayedPostUpdateCommandBuffer::PostUpdateCommand {
    void Execute(EntityWorld& world, EntityCommands& commands) {
        // Data changes are passed on to the post-update commands, while object changes go straight
        // to the world. An object change can therefore take effect before a data change that was
        // queued ahead of it.
        switch (change) {
            case Change::AddData: return commands.AddRecord(entity, std::move(record));
            case Change::RemoveData: return commands.RemoveRecord(entity, record.type);
            case Change::AddObject: return world.AddRecord(entity, std::move(record));
            case Change::RemoveObject: return world.RemoveRecord(entity, record.type);
        }
    }

    Change change;
    Entity entity;
    // For a removal only its type is used.
    AnyRecord record;
};

Ref<DelayedPostUpdateCommandBuffer> DelayedPostUpdateCommandBuffer::Of(EntityWorld& world) {
    return world.System<DelayedPostUpdateCommandBufferSystem>()->GetDelayedPostUpdateCommandBuffer();
}

// Defined here because the element type of the queue is complete only in this file.
DelayedPostUpdateCommandBuffer::DelayedPostUpdateCommandBuffer() = default;

DelayedPostUpdateCommandBuffer::~DelayedPostUpdateCommandBuffer() = default;

int DelayedPostUpdateCommandBuffer::CommandCount() const {
    return static_cast<int>(_delayedPostUpdateCommands.size());
}

void DelayedPostUpdateCommandBuffer::Queue(Change change, Entity entity, AnyRecord record) {
    _delayedPostUpdateCommands.push_back({change, entity, std::move(record)});
}

void DelayedPostUpdateCommandBuffer::Playback(EntityWorld& world, EntityCommands& postUpdateCommands) {
    for (PostUpdateCommand& command : _delayedPostUpdateCommands) command.Execute(world, postUpdateCommands);
    _delayedPostUpdateCommands.clear();
}

}  // namespace VEK::Pelora
