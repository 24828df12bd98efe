/*
 * Gives graphs two conditions that accept any event of one class and put it out for later nodes.
 * They differ only in how EventType() finds the class: one asks an event asset, the other uses a
 * type named in the content. AEventCondition subscribes with that type and passes what arrives to
 * the shared Receive, whose true answer marks the event as received.
 */
#include "app/api/ScriptableGameEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ValueCodec.h"
#include "presentation/api/AEventCondition.h"
#include "presentation/nodes/UiNodeFamilies.h"

namespace VEK::Pelora {
namespace {

/// Hears every event of one class, and keeps the last for the graph.
class AAnyEventCondition : public AEventCondition {
public:
    static void Describe(Type<AAnyEventCondition>& type) {
        type.Field("OutGameEvent", &AAnyEventCondition::OutGameEvent);
    }

    Output<Owned<IGameEvent>> OutGameEvent;

private:
    bool Receive(const Owned<IGameEvent>& event) override {
        // Every further event overwrites the output, so a graph that reads it late sees the newest
        // event, not the one that first met the condition.
        OutGameEvent.Set(event);
        return true;
    }
};

/// The class is that of an event asset.
class ScriptableEventListenCondition : public AAnyEventCondition {
public:
    static void Describe(Type<ScriptableEventListenCondition>& type) {
        type.Base<AAnyEventCondition>()
            .Field("ScriptableGameEvent", &ScriptableEventListenCondition::ScriptableGameEvent)
            .Shorthand("ScriptableGameEvent");
    }

    std::string Info() const override {
        // The description also has to work for a node whose asset is not chosen yet, and then
        // leaves the name blank.
        return fmt::format("{0} did occur", ScriptableGameEvent ? ScriptableGameEvent->Name() : "");
    }

    Ref<AScriptableGameEvent> ScriptableGameEvent;

private:
    // AEventCondition asks for the type both to add and to remove its listener, so the answer has
    // to stay the same while the condition is enabled.
    const std::type_info& EventType() const override { return ScriptableGameEvent->GameEventType(); }
};

/// The class is named where the node is placed: `EventListenCondition: DidActivateSceneEvent`.
class EventListenCondition : public AAnyEventCondition {
public:
    static void Describe(Type<EventListenCondition>& type) {
        type.Base<AAnyEventCondition>().Field("type", &EventListenCondition::_type).Shorthand("type");
    }

private:
    const std::type_info& EventType() const override {
        // A node placed without a class fails with this message when it is enabled, as the
        // listener is about to be added.
        if (!_type) throw std::logic_error("No event class was named");
        return *_type->type;
    }

    // Null until the "type" field has been filled from the content.
    const TypeInfo* _type = nullptr;
};

}  // namespace

void RegisterEventConditions(TypeRegistry& types) {
    // The two shared bases are not registered, since content places only these classes.
    types.Add<ScriptableEventListenCondition, EventListenCondition>();
}

}  // namespace VEK::Pelora
