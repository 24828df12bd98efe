#include "app/api/ScriptableGameEvent.h"

#include "app/api/Toolbox.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void AScriptableGameEvent::Describe(Type<AScriptableGameEvent>& type) {
    type.Operation("SendEvent", &AScriptableGameEvent::SendEvent);
}

void AScriptableGameEvent::SendEvent() {
    if (const auto dispatcher = Toolbox::Get<IEventsDispatcher>()) dispatcher->SendEvent(GameEvent(), GameEventType());
}

void ScriptableGameEvent::Describe(Type<ScriptableGameEvent>& type) {
    type.Base<AScriptableGameEvent>()
        .Field("gameEventTypeName", &ScriptableGameEvent::gameEventTypeName)
        .Check(&ScriptableGameEvent::Validate);
}

const std::type_info& ScriptableGameEvent::GameEventType() {
    if (std::string error; !IsAssetValid(error)) throw std::runtime_error(error);
    return *_type;
}

bool ScriptableGameEvent::IsAssetValid(std::string& errorEncountered) {
    if (!_type) {
        // Classes are registered without their namespaces.
        const TypeInfo* type =
            TypeRegistry::Get().Find(gameEventTypeName.substr(gameEventTypeName.find_last_of(".:") + 1));
        if (type && type->create && type->create().As<IGameEvent>()) _type = type->type;
    }
    errorEncountered = _type ? "" : "Couldn't find GameEventType: " + gameEventTypeName;
    return _type != nullptr;
}

}  // namespace VEK::Pelora
