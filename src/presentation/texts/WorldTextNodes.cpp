/*
 * Defines the graph actions that put texts into the world or take them away. The classes are local
 * to this unit, and RegisterWorldTextNodes is how the type registry gets them. Nodes that finish
 * at once call EndAction, while those that wait for an asset return a task whose bool is the
 * outcome. A world text opened by one node is meant to be passed on to the node that closes it.
 */
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "app/api/ValueAssets.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "engine/ui/Label.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/IWorldTextService.h"
#include "presentation/api/SingleTextField.h"
#include "presentation/nodes/UiNodeFamilies.h"

namespace VEK::Pelora {
namespace {

// Ends as soon as the service has been called, so the graph goes on while the text may still be
// showing.
class DisplayFloatingTextOnWorldNode : public ActionNode {
public:
    static void Describe(Type<DisplayFloatingTextOnWorldNode>& type) {
        type.Field("InFloatingText", &DisplayFloatingTextOnWorldNode::InFloatingText)
            .Field("InLocationInWorld", &DisplayFloatingTextOnWorldNode::InLocationInWorld)
            .Field("InStartingOffset", &DisplayFloatingTextOnWorldNode::InStartingOffset);
    }

    std::string Info() const override {
        return fmt::format("Display {0} in {1} + {2}", InFloatingText, InLocationInWorld, InStartingOffset);
    }

    Parameter<std::string> InFloatingText;
    Parameter<Ref<SceneObject>> InLocationInWorld;
    // Added along the world axes: a location at (2, 0, 5) gives (2, 3, 5) by default.
    Parameter<Vector3> InStartingOffset{{0, 3, 0}};

private:
    void OnExecute() override {
        // The position is read once and passed as a plain point, so the service gets no object
        // that it could follow.
        Toolbox::Get<IFloatingTextService>()->ShowInWorld(InFloatingText.Get(),
                                                          InLocationInWorld->Position() + InStartingOffset.Get());
        EndAction(true);
    }
};

class OpenWorldTextNode : public ActionNode {
public:
    static constexpr float kDefaultFloatingOffset = 3;

    static void Describe(Type<OpenWorldTextNode>& type) {
        type.Field("InText", &OpenWorldTextNode::InText)
            .Field("InType", &OpenWorldTextNode::InType)
            .Field("InPosition", &OpenWorldTextNode::InPosition)
            .Field("OutWorldText", &OpenWorldTextNode::OutWorldText);
    }

    Parameter<std::string> InText;
    Parameter<WorldTextType> InType;
    Parameter<Vector3> InPosition;
    Output<Ref<WorldText>> OutWorldText;

private:
    Task<bool> OnExecuteAsync() override {
        // An unset position becomes three units along kUp. A position that is set is used as it
        // is, with no offset added.
        const Vector3 position = InPosition.IsNone() ? kUp * kDefaultFloatingOffset : InPosition.Get();
        // The output is written only once the service has delivered the text, so a node that reads
        // it has to run after this one.
        OutWorldText.Set(co_await Toolbox::Get<IWorldTextService>()->ShowAsync(InType.Get(), {position, InText.Get()}));
        co_return true;
    }
};

class CloseWorldTextNode : public ActionNode {
public:
    static void Describe(Type<CloseWorldTextNode>& type) {
        type.Field("InWorldText", &CloseWorldTextNode::InWorldText).Shorthand("InWorldText");
    }

    Parameter<Ref<WorldText>> InWorldText;

private:
    void OnExecute() override {
        // The pool needs the template as well as the instance. WorldTextService::ShowAsync stored
        // it on the text, so the graph has to pass along only the text.
        Toolbox::Get<IPoolingService>()->RecycleObject(InWorldText->SourceTemplate, InWorldText->GetSceneObject());
        EndAction(true);
    }
};

/// The bubble stays until a graph recycles it.
class DisplayWorldSpeechBubbleNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<DisplayWorldSpeechBubbleNode>& type) {
        type.Field("InText", &DisplayWorldSpeechBubbleNode::InText)
            .Field("InOffset", &DisplayWorldSpeechBubbleNode::InOffset)
            .Field("InTemplateGuid", &DisplayWorldSpeechBubbleNode::InTemplateGuid)
            .Field("OutInstance", &DisplayWorldSpeechBubbleNode::OutInstance);
    }

    std::string Info() const override {
        return fmt::format("Spawn {0} in {1} with text {2}", InTemplateGuid, AgentInfo(), InText);
    }

    Parameter<std::string> InText;
    Parameter<Vector3> InOffset{{0, 5, 0}};
    Parameter<Ref<ScriptableAssetGuid>> InTemplateGuid;
    Output<Ref<SceneObject>> OutInstance;

private:
    Task<bool> OnExecuteAsync() override {
        // Taken before the load, because the node may be stopped or started again while it waits.
        const RunTicket run = CurrentRun();
        const auto source =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(InTemplateGuid->AssetGUID());
        // A run that has ended must not spawn a bubble or write the output.
        if (!IsRunning(run)) co_return false;
        source->SetActive(false);
        const Ref<SceneObject> bubble = Toolbox::Get<IPoolingService>()->GetOrCreateObject(source, Agent());
        if (!bubble) co_return false;
        // The offset is added to the position that the bubble has after the pool call, which
        // received the agent as its second argument.
        bubble->SetPosition(bubble->Position() + InOffset.Get());
        const Ref<SingleTextField> field = bubble->GetComponent<SingleTextField>();
        if (!field) co_return false;
        field->Text()->SetText(InText.Get());
        // Set last, so the output names a bubble that already has its text. The failing paths
        // above leave the output untouched.
        OutInstance.Set(bubble);
        co_return true;
    }
};

}  // namespace

// A node class added above also has to be listed here, since its name cannot be used outside this
// unit.
void RegisterWorldTextNodes(TypeRegistry& types) {
    types.Add<DisplayFloatingTextOnWorldNode, OpenWorldTextNode, CloseWorldTextNode, DisplayWorldSpeechBubbleNode>();
}

}  // namespace VEK::Pelora
