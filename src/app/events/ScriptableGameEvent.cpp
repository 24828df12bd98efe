/*
 * Resolves event class names from content to registered types, and sends an asset's event through
 * the toolbox's dispatcher.
 */
#include "app/api/ScriptableGameEvent.h"

#include "app/api/Toolbox.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

const std::type_info& GameEventTypeNamed(const std::string& name) {
    // Keeps what follows the last dot or colon: "Game.Events.Started" is looked up as "Started".
    // Without a separator, npos + 1 wraps to 0 and the whole name is used.
    const TypeInfo* type = TypeRegistry::Get().Find(name.substr(name.find_last_of(".:") + 1));
    // Creates a trial object to learn whether the class is a game event.
    if (!type || !type->create || !type->create().As<IGameEvent>())
        throw std::runtime_error("Couldn't find GameEventType: " + name);
    return *type->type;
}

void AScriptableGameEvent::Describe(Type<AScriptableGameEvent>& type) {
    type.Operation("SendEvent", &AScriptableGameEvent::SendEvent);
}

void AScriptableGameEvent::SendEvent() {
    // Without a dispatcher the event is dropped silently.
    if (const auto dispatcher = Toolbox::Get<IEventsDispatcher>()) dispatcher->SendEvent(GameEvent(), GameEventType());
}

void ScriptableGameEvent::Describe(Type<ScriptableGameEvent>& type) {
    type.Base<AScriptableGameEvent>()
        .Field("gameEventTypeName", &ScriptableGameEvent::gameEventTypeName)
        .Check(&ScriptableGameEvent::Validate);
}

const std::type_info& ScriptableGameEvent::GameEventType() {
    // Only a successful lookup is cached; after a throw the next call tries again.
    if (!_type) _type = &GameEventTypeNamed(gameEventTypeName);
    return *_type;
}

bool ScriptableGameEvent::IsAssetValid(std::string& errorEncountered) {
    try {
        GameEventType();
        return true;
    } catch (const std::runtime_error& error) {
        errorEncountered = error.what();
        return false;
    }
}

}  // namespace VEK::Pelora
