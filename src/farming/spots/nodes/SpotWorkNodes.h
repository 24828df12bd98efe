#pragma once

#include "app/api/ValueAssets.h"
#include "engine/graphs/ActionNode.h"
#include "presentation/api/AudioAssetReference.h"
#include "world/api/AnimationEvents.h"
#include "world/api/TemporaryToolHolder.h"

namespace VEK::Pelora {

/// The variable keeps the holder.
class CreateToolHolderNode : public ActionNode {
public:
    static void Describe(Type<CreateToolHolderNode>& type);

    Output<Owned<TemporaryToolHolder>> OutToolHolder;

private:
    void OnExecute() override;
};

/// Fails without a tool or a player to hold it.
class AttachToolToOwnCharacter : public ActionNode {
public:
    static void Describe(Type<AttachToolToOwnCharacter>& type);
    std::string Info() const override;

    Parameter<Ref<ScriptableAssetGuid>> InToolRef;
    Parameter<CharacterEquippedTool::BodyAnchor> InBodyAnchor;
    Parameter<Ref<TemporaryToolHolder>> InToolHolder;

private:
    Task<bool> OnExecuteAsync() override;
};

/// Fails without a holder.
class RemoveToolFromOwnCharacter : public ActionNode {
public:
    static void Describe(Type<RemoveToolFromOwnCharacter>& type);
    std::string Info() const override;

    Parameter<Ref<TemporaryToolHolder>> InTemporaryToolHolder;

private:
    void OnExecute() override;
};

/// Lets the player arrive, turn to the target and play a clip.
class PlayCharacterInteractableAnimationsNode : public ActionNode {
public:
    static void Describe(Type<PlayCharacterInteractableAnimationsNode>& type);

    Parameter<Ref<ScriptableAssetGuid>> InAnimationClipToPlayGuid;
    Parameter<Ref<SceneObject>> InTargetObject;
    Parameter<float> InRotationSpeed{0.25f};
    Parameter<std::vector<AnimationEventAudio>> InAnimationEventAudios;

private:
    Task<bool> OnExecuteAsync() override;
};

}  // namespace VEK::Pelora
