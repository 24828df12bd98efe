/*
 * Lets a graph ask whether an object has entered, left or is inside the agent's trigger collider.
 * While the condition is enabled, collider events set flags and write the output, and OnCheck
 * later reads the flag that checkType selects. An entry between two checks is therefore still seen
 * at the next one.
 */
#include "engine/graphs/ConditionNode.h"
#include "engine/physics/Collider.h"
#include "nodes/NodeFamilies.h"

namespace VEK::Pelora::NodeGraph {
namespace {

enum class TriggerKind { Enter, Exit, Stay };

/// One flag stands for all objects: when one of two leaves, none counts as staying.
class CheckTriggerEfficient : public ConditionNodeOn<Collider> {
public:
    static void Describe(Type<CheckTriggerEfficient>& type) {
        type.Field("checkType", &CheckTriggerEfficient::checkType)
            .Field("specifiedTagOnly", &CheckTriggerEfficient::specifiedTagOnly)
            .Field("objectTag", &CheckTriggerEfficient::objectTag)
            .Field("saveSceneObjectAs", &CheckTriggerEfficient::saveSceneObjectAs);
    }
    std::string Info() const override {
        return fmt::format("{}{}", EnumName(checkType), specifiedTagOnly ? " '" + objectTag + "' tag" : "");
    }

    TriggerKind checkType = TriggerKind::Enter;
    bool specifiedTagOnly = false;
    std::string objectTag = "Untagged";
    Output<Ref<SceneObject>> saveSceneObjectAs;

private:
    bool OnCheck() override {
        switch (checkType) {
            // Reading an entry or exit uses it up: two entries before a check give one true, then
            // false. Staying holds until a counted exit or OnDisable.
            case TriggerKind::Enter: return std::exchange(_didEnter, false);
            case TriggerKind::Exit: return std::exchange(_didExit, false);
            case TriggerKind::Stay: return _isStaying;
        }
        return false;
    }

    void OnEnable() override {
        // Kept so that OnDisable takes the handlers off the collider they were added to, whatever
        // Agent() returns by then.
        _collider = Agent();
        _collider->triggerEntered.Add({this, &CheckTriggerEfficient::OnTriggerEnter});
        _collider->triggerExited.Add({this, &CheckTriggerEfficient::OnTriggerExit});
    }

    void OnDisable() override {
        // Cleared before the early return, so that an old contact does not answer a check after
        // the next enable, even when the collider is gone.
        _isStaying = _didEnter = _didExit = false;
        if (!_collider) return;
        _collider->triggerEntered.Remove({this, &CheckTriggerEfficient::OnTriggerEnter});
        _collider->triggerExited.Remove({this, &CheckTriggerEfficient::OnTriggerExit});
    }

    void OnTriggerEnter(const Ref<Collider>& other) {
        if (!Counts(*other)) return;
        _isStaying = _didEnter = true;
        // With Exit, only a leaving object is saved, and a later entry does not replace it.
        if (checkType != TriggerKind::Exit) saveSceneObjectAs.Set(other->GetSceneObject());
    }

    void OnTriggerExit(const Ref<Collider>& other) {
        if (!Counts(*other)) return;
        _isStaying = false;
        _didExit = true;
        if (checkType == TriggerKind::Exit) saveSceneObjectAs.Set(other->GetSceneObject());
    }

    bool Counts(const Collider& other) const {
        const std::string& tag = other.GetSceneObject()->Tag();
        // An object with an empty tag is compared as "Untagged", so the default objectTag matches
        // it.
        return !specifiedTagOnly || objectTag == (tag.empty() ? "Untagged" : tag);
    }

    Ref<Collider> _collider;
    bool _isStaying = false;
    bool _didEnter = false;
    bool _didExit = false;
};

}  // namespace

void RegisterTriggerNodes(TypeRegistry& types) {
    types.Add<CheckTriggerEfficient>();
}

}  // namespace VEK::Pelora::NodeGraph
