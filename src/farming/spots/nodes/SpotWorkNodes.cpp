/*
 * Graph nodes that put a tool in the player's hand, take it away again and play work animations.
 * One node creates a TemporaryToolHolder and puts it in a graph variable; the attach and remove
 * nodes receive a holder as input, so creation has to come before attaching. The asynchronous
 * nodes finish only when their awaited steps are done, and their co_return value is the node's
 * result.
 */
#include "farming/spots/nodes/SpotWorkNodes.h"

#include <fmt/format.h>

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "farming/api/InteractableCommonActions.h"

namespace VEK::Pelora {

void CreateToolHolderNode::Describe(Type<CreateToolHolderNode>& type) {
    type.Field("OutToolHolder", &CreateToolHolderNode::OutToolHolder);
}

void CreateToolHolderNode::OnExecute() {
    OutToolHolder.Set(MakeOwned<TemporaryToolHolder>());
    EndAction(true);
}

void AttachToolToOwnCharacter::Describe(Type<AttachToolToOwnCharacter>& type) {
    type.Field("InToolRef", &AttachToolToOwnCharacter::InToolRef)
        .Field("InBodyAnchor", &AttachToolToOwnCharacter::InBodyAnchor)
        .Field("InToolHolder", &AttachToolToOwnCharacter::InToolHolder);
}

std::string AttachToolToOwnCharacter::Info() const {
    return fmt::format("Attach {0} to {1}", InToolRef, InBodyAnchor);
}

Task<bool> AttachToolToOwnCharacter::OnExecuteAsync() {
    const Ref<ScriptableAssetGuid> tool = InToolRef.Get();
    const Ref<CharacterEquippedTool> player = InteractableCommonActions().GetPlayerEquippedTool();
    // An empty GUID counts as no tool. Everything is checked before the holder is touched, so a
    // failure leaves it as it was.
    if (!tool || tool->AssetGUID().empty() || !player) co_return false;
    co_await InToolHolder->SetToolAsync(tool->AssetGUID(), InBodyAnchor.Get(), player);
    co_return true;
}

void RemoveToolFromOwnCharacter::Describe(Type<RemoveToolFromOwnCharacter>& type) {
    type.Field("InTemporaryToolHolder", &RemoveToolFromOwnCharacter::InTemporaryToolHolder);
}

std::string RemoveToolFromOwnCharacter::Info() const {
    return fmt::format("Remove tool {0}", InTemporaryToolHolder);
}

void RemoveToolFromOwnCharacter::OnExecute() {
    const Ref<TemporaryToolHolder> holder = InTemporaryToolHolder.Get();
    // Removal goes through the holder alone, so this must be the same holder that the tool was
    // attached with.
    if (holder) holder->Dispose();
    EndAction(static_cast<bool>(holder));
}

void PlayCharacterInteractableAnimationsNode::Describe(Type<PlayCharacterInteractableAnimationsNode>& type) {
    type.Field("InAnimationClipToPlayGuid", &PlayCharacterInteractableAnimationsNode::InAnimationClipToPlayGuid)
        .Field("InTargetObject", &PlayCharacterInteractableAnimationsNode::InTargetObject)
        .Field("InRotationSpeed", &PlayCharacterInteractableAnimationsNode::InRotationSpeed)
        .Field("InAnimationEventAudios", &PlayCharacterInteractableAnimationsNode::InAnimationEventAudios);
}

Task<bool> PlayCharacterInteractableAnimationsNode::OnExecuteAsync() {
    // The clip is fully loaded before the wait for arrival begins, so the animation can follow the
    // arrival without a loading gap.
    const auto clip = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AnimationClip>(
        InAnimationClipToPlayGuid->AssetGUID());
    const InteractableCommonActions steps;
    co_await steps.WaitUntilDestinationReachedAsync();
    co_await steps.PlayAnimations(clip, InTargetObject.Get(), InRotationSpeed.Get(), InAnimationEventAudios.Get());
    co_return true;
}

}  // namespace VEK::Pelora
