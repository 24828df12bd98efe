/*
 * Offers plowing on a dormant field and runs it as an animation and a server request side by side.
 */
#pragma once

#include "farming/fields/actions/AMonoInteractableFieldSpotAction.h"

namespace VEK::Pelora {

/// Plows a bare field.
class MonoInteractableSpotPlowFieldAction : public AMonoInteractableFieldSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotPlowFieldAction>& type);

    void Execute() override;

private:
    ActionExecutionState GetExecutionState(const SelectedField& field) override;

    // Takes a copy, because the spot and the entity are still needed after several awaits.
    Task<> PlowField(SelectedField field);
    static Task<> NetworkAndUpdateSync(FarmFieldSpot selectedFieldSpot, float animationClipLength);

    std::string _plowToolRef;
    CharacterEquippedTool::BodyAnchor _attachToolToBodyPart = CharacterEquippedTool::BodyAnchor::RightHand;
};

}  // namespace VEK::Pelora
