/*
 * Declares the action that a player triggers at a gather spot. GetExecutionState decides whether
 * it is offered, and Execute starts coroutines that run on after it has returned. These take the
 * model by value, so that their own reference lasts across the awaits.
 */
#pragma once

#include "engine/core/Task.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "farming/api/IRequirementService.h"
#include "farming/gathering/GatheringResource.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "farming/minigame/IMinigameService.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

class TemporaryToolHolder;

/// Gathers a spot's resource, after its minigame if it has one, or says why it cannot.
class MonoInteractableSpotGatherAction : public AMonoInteractableSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotGatherAction>& type);

    ActionExecutionState GetExecutionState() override;
    void Execute() override;

private:
    /// A minigame has shown animations of its own.
    enum class DisplayGatheringMode { ShowAnimation, SkipAnimation };

    RequirementsQuery Requirements() const;
    /// The null entity unless this spot is filled and selected.
    Entity GetSelectedGatheringSpot() const;

    Task<> PlayMiniGameOrGather(int resourceId, Ref<GatheringResource> model);
    Task<MiniGameResult> PlayMiniGameAsync(Task<Ref<MinigameProperties>> loading, Ref<GatheringResource> model);
    void OnMiniGameComplete(MiniGameResult result, const Ref<GatheringResource>& model);
    Task<> ClearGatherSpot();

    Task<> GatherResourceInBackground(Ref<GatheringResource> model, DisplayGatheringMode mode);
    Task<> GatherResourceAsync(Ref<GatheringResource> model, DisplayGatheringMode mode);
    Task<Ref<AnimationClip>> GetReadyToGatherAsync(Ref<TemporaryToolHolder> toolHolder);
    Task<> DoNetworkAndResultsAsync(float animationClipLength, Callback<> onGathered);
    void UpdateInventoryAndDropPellets(const WireList<Protobuf::ItemParam>& items, int version, Vector3 position) const;

    Task<> DisplayInventoryFullError(int resourceId, std::int64_t amount);
    Task<> DisplayMissingRequirementError(RequirementResult details);
    void ShowError(std::string text) const;

    // Has to be set in the content: requirements, entity search and messages to the server all go
    // through it without a null test.
    Ref<MonoGatherSpot> _gatherSpot;
    // Applies while the gathering animation plays; the turn before a minigame uses
    // _rotateToTargetSpeed instead.
    float _rotateToTargetWhileGatheringSpeed = 0.25f;
    // Added to the action's position for error texts: at (2, 1, 3) the default gives (2, 6, 3).
    Vector3 _floatingTextOffset{0, 5, 0};
};

}  // namespace VEK::Pelora
