/*
 * Graph nodes that set or clear the sprite of a UI image or sprite renderer, and one that sets an
 * image's fill. Nodes that already hold their value work in OnExecute and finish with EndAction.
 * The two that start from a GUID are coroutines instead: they await LoadSpriteAsync, then set the
 * sprite, and their co_return value is the result.
 */
#include "app/api/Toolbox.h"
#include "app/api/ValueAssets.h"
#include "content/api/IAssetsLoader.h"
#include "engine/graphs/ActionNode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "nodes/NodeFamilies.h"

namespace VEK::Pelora::NodeGraph {
namespace {

Task<Ref<Sprite>> LoadSpriteAsync(const std::string& guid) {
    // Not a coroutine itself: it hands on the loader's task, so a failure surfaces where the
    // caller awaits it.
    return Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Sprite>(guid);
}

class ClearSpriteActionNode : public ActionNodeOn<Image> {
public:
    std::string Info() const override { return fmt::format("<b>{}</b>.sprite = null", AgentInfo()); }

private:
    void OnExecute() override {
        Agent()->SetSprite(nullptr);
        EndAction(true);
    }
};

class SetSpriteActionAsyncNode : public ActionNode {
public:
    static void Describe(Type<SetSpriteActionAsyncNode>& type) {
        type.Field("InImage", &SetSpriteActionAsyncNode::InImage)
            .Field("InSpriteGuid", &SetSpriteActionAsyncNode::InSpriteGuid);
    }
    std::string Info() const override { return fmt::format("<b>{}</b>.sprite = <b>{}</b>", InImage, InSpriteGuid); }

    Parameter<Ref<Image>> InImage;
    Parameter<Ref<ScriptableSpriteGuid>> InSpriteGuid;

private:
    Task<bool> OnExecuteAsync() override {
        Ref<Sprite> sprite;
        // Without an asset nothing is loaded, the sprite stays empty and the image is cleared
        // below.
        if (InSpriteGuid.Get()) sprite = co_await LoadSpriteAsync(InSpriteGuid->AssetGUID());
        // The image shows its old sprite until the load is done. If the await throws, this line is
        // not reached and the old sprite stays.
        InImage->SetSprite(sprite);
        co_return true;
    }
};

/// No text clears the image; an empty one fails to load.
class SetSpriteByGuidNode : public ActionNodeOn<Image> {
public:
    static void Describe(Type<SetSpriteByGuidNode>& type) {
        type.Field("InSpriteGuid", &SetSpriteByGuidNode::InSpriteGuid);
    }
    std::string Info() const override { return fmt::format("<b>{}</b>.sprite = <b>{}</b>", AgentInfo(), InSpriteGuid); }

    Parameter<std::optional<std::string>> InSpriteGuid;

private:
    Task<bool> OnExecuteAsync() override {
        // Taken before the wait, so the sprite goes to the image that was the agent when the node
        // started, even if the agent changes during the load.
        const Ref<Image> image = Agent();
        Ref<Sprite> sprite;
        // The guid is a copy that lives until the end of the if statement, so the text outlasts
        // the load even if the parameter changes meanwhile.
        if (const auto guid = InSpriteGuid.Get()) sprite = co_await LoadSpriteAsync(*guid);
        image->SetSprite(sprite);
        co_return true;
    }
};

class SetSpriteOnRendererNode : public ActionNodeOn<SpriteRenderer> {
public:
    static void Describe(Type<SetSpriteOnRendererNode>& type) {
        type.Field("InSprite", &SetSpriteOnRendererNode::InSprite);
    }
    std::string Info() const override { return fmt::format("{}.sprite = {}", AgentInfo(), InSprite); }

    Parameter<Ref<Sprite>> InSprite;

private:
    void OnExecute() override {
        Agent()->SetSprite(InSprite.Get());
        EndAction(true);
    }
};

class ImageFillAmount : public ActionNode {
public:
    static void Describe(Type<ImageFillAmount>& type) {
        type.Field("InImage", &ImageFillAmount::InImage)
            .Field("InFillMethod", &ImageFillAmount::InFillMethod)
            .Field("InFillAmount01", &ImageFillAmount::InFillAmount01);
    }
    std::string Info() const override {
        return AgentObject() ? fmt::format("{}.SetFill({}, {})", InImage.Name(), EnumName(InFillMethod.Get()),
                                           InFillAmount01.Get())
                             : "image.SetFill(fillMethod, fillAmount)";
    }

    Parameter<Ref<Image>> InImage;
    Parameter<FillMethod> InFillMethod;
    Parameter<float> InFillAmount01;

private:
    void OnExecute() override {
        InImage->SetFillMethod(InFillMethod.Get());
        // The amount is passed on as given; this node does not clamp it to the range 0 to 1.
        InImage->SetFillAmount(InFillAmount01.Get());
        EndAction(true);
    }
};

}  // namespace

void RegisterImageNodes(TypeRegistry& types) {
    types.Add<ClearSpriteActionNode, SetSpriteActionAsyncNode, SetSpriteByGuidNode, SetSpriteOnRendererNode,
              ImageFillAmount>();
}

}  // namespace VEK::Pelora::NodeGraph
