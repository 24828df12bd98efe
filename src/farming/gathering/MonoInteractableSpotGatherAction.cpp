/*
 * Carries out the gathering at one spot, from the selected entity to the items in the inventory.
 * Execute checks requirements and inventory space, then either shows an error or loads the
 * resource, which decides between a minigame and gathering at once. A won minigame leads to the
 * same gathering without the animation; a lost one asks the server to clear the spot. While
 * gathering, a pooled copy stands in for the hidden model. The server's reply books the items and
 * sends the copy off, and a failure before that brings the model back.
 */
#include "farming/gathering/MonoInteractableSpotGatherAction.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/ScopeExit.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IRewardPelletService.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/gathering/GatherMessages.h"
#include "farming/spots/ActionRequests.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/schema/Wire.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ISoundMappingService.h"
#include "presentation/api/Localize.h"
#include "world/api/EntityTags.h"
#include "world/api/InputBlock.h"
#include "world/api/TemporaryToolHolder.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {
namespace {

using GatherAction = MonoInteractableSpotGatherAction;

Task<Ref<ResourceBalancingAsset>> LoadResourceAsync(int resourceId) {
    return Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(resourceId);
}

/// While it exists, the model's going cancels its token.
class GatherSpotDespawnListener final : public Object {
public:
    void Watch(GatheringResource& model) {
        model.OnModelDeSpawn.Add({this, [this] { _source.Cancel(); }});
    }
    CancellationToken Token() const { return _source.Token(); }

private:
    CancellationSource _source;
};

/// A pooled copy that stands where the hidden model is, so that the spawn system can take the model at any moment.
/// `Undo` brings the model back, unless the copy has been sent off.
class StandIn final : public Object {
public:
    // The model's scale is stored before the body shrinks it to zero, since Undo has to put the
    // same value back.
    explicit StandIn(const Ref<GatheringResource>& model)
        : _model(model), _modelScale(model->GetSceneObject()->LocalScale()) {
        const auto& exposer = model->MaterialPropertiesExposer();
        if (exposer && !model->IgnoreMaterialPropertiesExposer()) exposer->SetHighlight(false);

        _object = Toolbox::Get<IPoolingService>()->GetOrCreateObject(model->SourceTemplate);
        _object->SetPosition(model->Position());
        _object->SetRotation(model->GetSceneObject()->Rotation());
        if (const auto copy = Copy()) {
            copy->SourceTemplate = model->SourceTemplate;
            copy->SyncParticleSystems(*model);
        }
        // The copy plays the despawn animation in SendOff, so the model must not play its own. At
        // scale zero it is invisible but still exists, and the spawn system can find and recycle
        // it as usual.
        model->SkipDeSpawnAnimation = true;
        model->GetSceneObject()->SetLocalScale(Vector3(0));
    }

    const Ref<SceneObject>& GetSceneObject() const { return _object; }

    Task<> SendOff() {
        const auto copy = Copy();
        // Both members are cleared before the first await, so an Undo that runs during the
        // animation finds nothing to restore or recycle. Copy reads _object and therefore has to
        // be called earlier. After the await just the locals are used, so the animation may
        // outlast this object.
        const Ref<SceneObject> object = std::exchange(_object, nullptr);
        _model = nullptr;
        try {
            if (copy) co_await copy->PlayDespawnAnimation();
        } catch (...) {
            Log::Exception<GatherAction>();
        }
        Recycle(object);
    }

    // Runs at the end of a successful gathering too. After SendOff both references are null, and
    // nothing happens.
    void Undo() {
        if (_model) {
            _model->SkipDeSpawnAnimation = false;
            _model->GetSceneObject()->SetLocalScale(_modelScale);
        }
        Recycle(_object);
    }

private:
    Ref<GatheringResource> Copy() const { return _object ? _object->GetComponent<GatheringResource>() : nullptr; }

    static void Recycle(const Ref<SceneObject>& object) {
        if (!object) return;
        const auto copy = object->GetComponent<GatheringResource>();
        // A copy without the resource component cannot go back through TryRecycle, so it is
        // destroyed.
        copy ? copy->TryRecycle(Toolbox::Get<IPoolingService>()) : object->Destroy();
    }

    Ref<GatheringResource> _model;
    Vector3 _modelScale;
    Ref<SceneObject> _object;
};

}  // namespace

void GatherAction::Describe(Type<GatherAction>& type) {
    type.Base<AMonoInteractableSpotAction>()
        .Field("_gatherSpot", &GatherAction::_gatherSpot)
        .Field("_rotateToTargetWhileGatheringSpeed", &GatherAction::_rotateToTargetWhileGatheringSpeed)
        .Field("_floatingTextOffset", &GatherAction::_floatingTextOffset);
}

RequirementsQuery GatherAction::Requirements() const {
    const int groupId = _gatherSpot->BalancingGatherGroupId();
    return {Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<gatherGroupType>(groupId)->requirements};
}

Entity GatherAction::GetSelectedGatheringSpot() const {
    EntityWorld& world = *DefaultWorld();
    for (const Entity entity : world.With<GatherSpot, FilledGatheringSpot, Selected>().Entities()) {
        if (world.Get<GatherSpot>(entity).Id == _gatherSpot->GatherSpotId()) return entity;
    }
    return {};
}

GatherAction::ActionExecutionState GatherAction::GetExecutionState() {
    using enum ActionExecutionState;
    // Tested before the filling, so unmet requirements keep the action visible even at an empty
    // spot. With the requirements met, an empty spot hides it, and a filled one shows it as
    // executable or not, depending on inventory space.
    if (!Toolbox::Get<IRequirementService>()->AreRequirementsMet(Requirements())) return NotExecutableButVisible;
    const auto* filled = DefaultWorld()->Find<FilledGatheringSpot>(GetSelectedGatheringSpot());
    if (!filled || *filled == FilledGatheringSpot::Null()) return NotExecutableInvisible;
    return Toolbox::Get<IInventoryService>()->CouldCollectItem(filled->ResourceId) ? Executable
                                                                                   : NotExecutableButVisible;
}

void GatherAction::Execute() {
    EntityWorld& world = *DefaultWorld();
    const Entity entity = GetSelectedGatheringSpot();
    if (!entity) return;
    // Done before the checks below, so the spot is deselected however this ends, and a second call
    // finds nothing until it is selected again.
    world.Remove<Selected>(entity);
    const FilledGatheringSpot filled = world.Get<FilledGatheringSpot>(entity);
    // There is no model while the template is loading or after its load has failed; nothing
    // happens then.
    const auto model = world.Find<GatheringResource>(entity);
    if (!model) return;

    const RequirementResult details = Toolbox::Get<IRequirementService>()->GetRequirementDetails(Requirements());
    if (!details.DoesFulfillAllRequirements()) {
        DisplayMissingRequirementError(details);
    } else if (Toolbox::Get<IInventoryService>()->CouldCollectItem(filled.ResourceId)) {
        PlayMiniGameOrGather(filled.ResourceId, model);
    } else {
        DisplayInventoryFullError(filled.ResourceId, filled.ResourceAmount);
    }
}

Task<> GatherAction::PlayMiniGameOrGather(int resourceId, Ref<GatheringResource> model) {
    const InputBlock block{this};
    try {
        const auto asset = co_await LoadResourceAsync(resourceId);
        if (asset->HasMiniGame()) {
            // Passed on without being awaited, so that PlayMiniGameAsync can start watching the
            // model before the properties have arrived.
            const auto properties = asset->GetMinigamePropertiesAsync(Toolbox::Get<IAssetsLoader>());
            OnMiniGameComplete(co_await PlayMiniGameAsync(properties, model), model);
        } else {
            co_await GatherResourceAsync(model, DisplayGatheringMode::ShowAnimation);
        }
    } catch (...) {
        Log::Exception<GatherAction>(std::current_exception(), this);
    }
}

Task<MiniGameResult> GatherAction::PlayMiniGameAsync(Task<Ref<MinigameProperties>> loading,
                                                     Ref<GatheringResource> model) {
    const auto despawn = MakeOwned<GatherSpotDespawnListener>();
    // Watching starts before the first await, so a model that goes while the player is still
    // walking has already cancelled the token when the minigame begins. The position is taken now
    // for the same reason.
    despawn->Watch(*model);
    const Vector3 position = model->Position();
    const auto properties = co_await loading;
    const InteractableCommonActions actions;
    co_await actions.WaitUntilDestinationReachedAsync();
    co_await actions.RotateToObjectAsync(position, _rotateToTargetSpeed);
    co_return co_await Toolbox::Get<IMinigameService>()->PlayMiniGameAsync(properties, despawn->Token());
}

void GatherAction::OnMiniGameComplete(MiniGameResult result, const Ref<GatheringResource>& model) {
    // Neither task is awaited. A result other than these two sends nothing and leaves the spot as
    // it is.
    if (result == MiniGameResult::Won) GatherResourceInBackground(model, DisplayGatheringMode::SkipAnimation);
    if (result == MiniGameResult::Lost) ClearGatherSpot();
}

Task<> GatherAction::ClearGatherSpot() {
    // Changes nothing locally. The model stays until the spot loses its filling and the spawn
    // system cleans it up.
    co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(
        ClearGatherSpotMessage::Create(_gatherSpot->BalancingGatherGroupId(), _gatherSpot->GatherSpotId()));
}

Task<> GatherAction::GatherResourceInBackground(Ref<GatheringResource> model, DisplayGatheringMode mode) {
    // PlayMiniGameOrGather does not wait for this task and may release its own block first, so the
    // gathering holds another one until it is done.
    const InputBlock block{this};
    try {
        co_await GatherResourceAsync(model, mode);
    } catch (...) {
        Log::Exception<GatherAction>();
    }
}

Task<> GatherAction::GatherResourceAsync(Ref<GatheringResource> model, DisplayGatheringMode mode) {
    const auto toolHolder = MakeOwned<TemporaryToolHolder>();
    const auto standIn = MakeOwned<StandIn>(model);
    const ScopeExit undo([&] { standIn->Undo(); });

    Task<> animation = CompletedTask();
    float clipLength = 0;
    if (mode == DisplayGatheringMode::ShowAnimation) {
        const auto clip = co_await GetReadyToGatherAsync(toolHolder);
        clipLength = clip->Length();
        animation = InteractableCommonActions().PlayAnimations(
            clip, standIn->GetSceneObject(), _rotateToTargetWhileGatheringSpeed, _gatherSpot->AudioWhenEvents());
    }
    // Not awaited until the next line, so the exchange with the server and the animation run side
    // by side. Without an animation the clip length stays 0. The reply triggers SendOff; if the
    // exchange fails before that, the undo shows the model again.
    const Task<> network = DoNetworkAndResultsAsync(clipLength, {standIn.Get(), &StandIn::SendOff});
    co_await WhenAll(animation, network);
}

Task<Ref<AnimationClip>> GatherAction::GetReadyToGatherAsync(Ref<TemporaryToolHolder> toolHolder) {
    const InteractableCommonActions actions;
    if (const auto hands = actions.GetPlayerEquippedTool(); hands && !_gatherSpot->ToolRef().empty())
        co_await toolHolder->SetToolAsync(_gatherSpot->ToolRef(), _gatherSpot->AttachToolToBodyPart(), hands);
    const auto clip =
        Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AnimationClip>(_gatherSpot->GatherAnimationClipRef());
    // Loading and walking overlap, so a clip that takes one second to load and a walk of three
    // seconds cost three seconds together, not four.
    co_await WhenAll(clip, actions.WaitUntilDestinationReachedAsync());
    co_return clip.Result();
}

Task<> GatherAction::DoNetworkAndResultsAsync(float animationClipLength, Callback<> onGathered) {
    const auto message =
        GatherResourceMessage::Create(_gatherSpot->BalancingGatherGroupId(), _gatherSpot->GatherSpotId());
    const auto reply = co_await SendDuringClipAsync(message, animationClipLength);

    const Vector3 position = Position();
    Protobuf::AnswerRecords records;
    UpdateInventoryAndDropPellets(reply.item(), message->LastSequenceNumber(), position);
    onGathered();
    if (const auto& sound = _gatherSpot->GatheringFinishedSound())
        Toolbox::Get<ISoundMappingService>()->Play(sound->Id(), position);
    if (const auto* level = records.Find(reply.has_playerlevel(), reply.playerlevel()))
        co_await XpGainHelper{position}.DisplayFullXpGainAsync(Toolbox::Get<IPlayerService>()->HandleLevel(*level));
    // Comes last so that a reply without a player level still books its items, drops the pellets
    // and sends the model off before the error is raised.
    records.ThrowIfAnyLacked();
}

void GatherAction::UpdateInventoryAndDropPellets(const WireList<Protobuf::ItemParam>& items, int version,
                                                 Vector3 position) const {
    IRewardPelletService::Differences differences;
    Toolbox::Get<IInventoryService>()->UpdateInventory(items, version, differences,
                                                       InventoryItemDifferenceSettings::IgnoreNegatives);
    // UpdateInventory has to fill the differences first, as their number sets the size here: three
    // differences get three entries with the same drop sound.
    const IRewardPelletService::Overrides sounds(differences.size(), {_gatherSpot->GatheringItemDropSound()});
    Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(differences, position, sounds);
}

Task<> GatherAction::DisplayInventoryFullError(int resourceId, std::int64_t amount) {
    const auto asset = co_await LoadResourceAsync(resourceId);
    const auto name = co_await asset->GetNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
    const auto message = co_await asset->GetInventoryFullLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
    // The localised message takes the amount as its first argument and the localised resource name
    // as its second.
    ShowError(Localize::Text(message->Key(), FormatArguments{amount, Localize::Text(name->Key())}));
}

Task<> GatherAction::DisplayMissingRequirementError(RequirementResult details) {
    ShowError(co_await Toolbox::Get<IRequirementService>()->GetExpectedFloatingTextAsync(details));
}

void GatherAction::ShowError(std::string text) const {
    Toolbox::Get<IFloatingTextService>()->ShowInWorld(std::move(text), Position() + _floatingTextOffset);
}

}  // namespace VEK::Pelora
