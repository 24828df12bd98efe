#pragma once

#include "app/api/AssetCallbacks.h"
#include "app/api/IEventsDispatcher.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// The registered event class of that name, with or without its namespace. Throws when there is none.
const std::type_info& GameEventTypeNamed(const std::string& name);

class IScriptableGameEvent : public Interface {
public:
    /// Throws when the asset names no event.
    virtual const std::type_info& GameEventType() = 0;
    /// May be empty.
    virtual Owned<IGameEvent> GameEvent() = 0;
};

/// An event as an asset, so that content can send it and listen for it.
class AScriptableGameEvent : public DataAsset, public IScriptableGameEvent {
public:
    static void Describe(Type<AScriptableGameEvent>& type);

    void SendEvent();
};

/// An event named by its class, and sent without an instance.
class ScriptableGameEvent : public AScriptableGameEvent, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<ScriptableGameEvent>& type);

    const std::type_info& GameEventType() override;
    Owned<IGameEvent> GameEvent() override { return nullptr; }
    bool IsAssetValid(std::string& errorEncountered) override;
    bool IsEventNotNullNorEmpty() const { return !gameEventTypeName.empty(); }

    /// For authoring tools; they do nothing in the client.
    static std::vector<std::string> GetGameEventTypeNameList() { return {}; }
    void RenameAsEvent() {}

private:
    std::string gameEventTypeName;
    const std::type_info* _type = nullptr;
};

/// An event asset that carries an instance. `T` has a `Describe`.
template <class T>
class ASerializedGameEvent : public AScriptableGameEvent {
public:
    static void Describe(Type<ASerializedGameEvent>& type) {
        type.template Base<AScriptableGameEvent>().Field("SerializedGameEvent",
                                                         &ASerializedGameEvent::SerializedGameEvent);
    }

    const std::type_info& GameEventType() override { return typeid(T); }
    Owned<IGameEvent> GameEvent() override { return Owned<IGameEvent>(&SerializedGameEvent); }

    T SerializedGameEvent;
};

}  // namespace VEK::Pelora
