/*
 * Records structural changes as a flat list of commands and replays them on the world's store.
 * Creation reserves a handle at once, so later commands in the list can name an entity that is not
 * alive yet. Playing empties the list, which leaves the buffer ready to be filled again.
 */
#include "engine/entities/EntityChanges.h"

#include "engine/entities/EntityStore.h"
#include "engine/entities/EntityWorld.h"

namespace Engine {

AnyRecord AnyRecord::OfObject(RecordType type, Ref<Object> object) {
    AnyRecord record;
    record.type = type;
    record.object = std::move(object);
    record.isObject = true;
    return record;
}

struct EntityCommands::Command {
    enum class Kind { Create, Destroy, Add, Remove };

    Kind kind;
    Entity entity;
    AnyRecord record;
};

EntityCommands::EntityCommands(EntityWorld& world) : _world(world) {}

// Defined here because destroying the vector needs the complete Command.
EntityCommands::~EntityCommands() = default;

Entity EntityCommands::CreateEmpty() {
    const Entity entity = _world._store->Reserve();
    _commands.push_back({Command::Kind::Create, entity, {}});
    return entity;
}

void EntityCommands::Destroy(Entity entity) {
    _commands.push_back({Command::Kind::Destroy, entity, {}});
}

void EntityCommands::AddRecord(Entity entity, AnyRecord record) {
    _commands.push_back({Command::Kind::Add, entity, std::move(record)});
}

void EntityCommands::RemoveRecord(Entity entity, RecordType type) {
    _commands.push_back({Command::Kind::Remove, entity, {}});
    // A removal needs only the type, so the rest of the record stays empty.
    _commands.back().record.type = type;
}

// Order matters: the store drops an Add for an entity that is still only reserved, so its Create
// must have played first.
void EntityCommands::Play() {
    EntityStore& store = *_world._store;
    for (Command& command : _commands) {
        switch (command.kind) {
            case Command::Kind::Create: store.BringToLife(command.entity); break;
            case Command::Kind::Destroy: store.Destroy(command.entity); break;
            case Command::Kind::Add: store.Add(command.entity, std::move(command.record)); break;
            case Command::Kind::Remove: store.Remove(command.entity, command.record.type); break;
        }
    }
    _commands.clear();
}

}  // namespace Engine
