#pragma once

#include "farming/api/AMonoInteractableSpotAction.h"
#include "world/scenes/exits/SceneSpots.h"

namespace VEK::Pelora {

/// Leaves through the selected exit, or says why the way is closed.
class MonoInteractableSpotSceneSwitchAction : public AMonoInteractableSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotSceneSwitchAction>& type);

    ActionExecutionState GetExecutionState() override;
    void Execute() override { ExecuteAsync(); }

private:
    static SceneExitSpot GetSelectedExitSpot();
    static void UnselectSpot();
    static void CreateRequestToSwitchScene(const SceneExitSpot& spot);

    Task<> ExecuteAsync();
    Task<> ShowCannotTravelAsync();
    Task<> TravelAsync(SceneExitSpot spot);

    /// The GUID of a text.
    std::string _cannotTravelLocaKey;
    Vector3 _floatingTextOffset{0, 5, 0};
};

}  // namespace VEK::Pelora
