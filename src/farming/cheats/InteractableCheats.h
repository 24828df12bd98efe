#pragma once

#include "app/api/Pelora.h"
#include "content/api/BalancingRecords.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace VEK::Pelora {

/// Console commands for looking at spots, getting about and tuning gestures.
class InteractableCheats final : public Object {
public:
    /// `debugTextAssetRef`: a template with a label.
    explicit InteractableCheats(std::string debugTextAssetRef);
    static std::vector<std::string> AutoCompleteSceneTypes();

private:
    Task<> DisplayInteractableSpotIds(bool show);
    Task<> Teleport(std::string sceneName);
    void SetTimeToWaitUntilRevertZoom(float seconds);
    void SetTimeToDetectGestures(float seconds);
    /// What the two "Print" commands do.
    void PrintNothing() {}

    std::string _debugTextAssetRef;
};

}  // namespace VEK::Pelora
