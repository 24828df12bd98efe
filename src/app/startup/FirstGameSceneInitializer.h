#pragma once

#include <optional>

#include "app/api/Initializers.h"
#include "world/api/SceneProperties.h"

namespace VEK::Pelora {

class SceneEntry;

/// Brings the player into the first game scene: where they were if they have not been away for long, else at the
/// default entry. The step ends at once, and a failure of the load is fatal.
class FirstGameSceneInitializer : public SyncInitializer {
public:
    static void Describe(Type<FirstGameSceneInitializer>& type);

    std::string Initialize() override;
    std::string Description() const override { return "Load scene from balancing"; }

    static std::optional<CharacterSavedPosition> GetSavedCharacterPosition();

private:
    Task<> LoadGameSceneAfterInitializerIsDone();
    /// Throws when the player may not even enter the default scene.
    SceneProperties ChooseScene() const;

    Ref<SceneEntry> _sceneEntrySpot;
};

}  // namespace VEK::Pelora
