#pragma once

#include <optional>

#include "farming/api/AMonoInteractableSpotAction.h"
#include "farming/fields/FieldLookup.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "presentation/api/LocalizationKey.h"
#include "world/api/CharacterEquippedTool.h"

namespace Engine {
class AnimationClip;
}  // namespace Engine

namespace VEK::Pelora {

class TemporaryToolHolder;

/// Base of what the player can do to a field. An action concerns its own field only, and only while that is selected.
class AMonoInteractableFieldSpotAction : public AMonoInteractableSpotAction {
public:
    static void Describe(Type<AMonoInteractableFieldSpotAction>& type);

    ActionExecutionState GetExecutionState() override;

protected:
    /// All zero, and so `Blocked`, while the field is not selected.
    struct SelectedField {
        FarmFieldSpot spot;
        /// Its growth timer is still running.
        bool hasTimer = false;
        Entity entity;
    };

    virtual ActionExecutionState GetExecutionState(const SelectedField& field) = 0;

    SelectedField GetSelectedFieldSpot(FindSelectionMode mode) const;
    static std::optional<FarmFieldPlant> FindPlantInSpot(const FarmFieldSpot& selectedFieldSpot);
    /// Opens the field's menu again next frame, so that its next action is at hand.
    static void Reselect(Entity field);

    /// Does nothing for a player who cannot hold tools.
    static Task<> TakeToolAsync(TemporaryToolHolder& holder, const std::string& toolRef,
                                CharacterEquippedTool::BodyAnchor anchor);
    /// Turns the player to the field and plays the clip.
    Task<> WorkAsync(const Ref<AnimationClip>& clip, const std::vector<AnimationEventAudio>& sounds) const;

    // These show a text over the field, and log their own failures.
    void DisplayError(const Ref<LocalizationKey>& localizationKey) const;
    /// The text takes the amount as {0} and the resource's name as {1}.
    Task<> DisplayResourceError(Ref<LocalizationKey> localizationKey, int resourceId, std::int64_t amount);

    Ref<MonoFarmFieldSpot> _fieldSpot;

private:
    void ShowOverField(std::string text) const;

    Vector3 _floatingTextOffset{0, 5, 0};
};

}  // namespace VEK::Pelora
