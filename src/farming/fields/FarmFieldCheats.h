#pragma once

#include <string>

#include "app/api/Pelora.h"
#include "engine/core/Task.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace VEK::Pelora {

/// Developer commands for fields. Making one registers them with the console.
class FarmFieldCheats : public Object {
public:
    /// The template is that of the text that shows a field's id.
    explicit FarmFieldCheats(std::string debugTextAssetRef);

private:
    void SetFieldTime(int timeRemaining, int balancingFieldId);
    /// Says why when no field is growing.
    Task<> FinishAllFields();
    Task<> DisplayFarmSpotIds(bool show);
    void UnlockFieldSpot(int buildingId);

    std::string _debugTextAssetRef;
    Ref<SceneObject> _debugTextTemplate;
};

}  // namespace VEK::Pelora
