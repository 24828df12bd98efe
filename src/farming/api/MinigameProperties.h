#pragma once

#include "engine/animation/AnimatorController.h"
#include "presentation/api/AudioAssetReference.h"
#include "presentation/api/LocalizationKey.h"
#include "world/api/AnimationEvents.h"
#include "world/api/CharacterEquippedTool.h"

namespace VEK::Pelora {

enum class MinigameMoveResult { Fail, Success };

/// One target of the pendulum.
struct MinigameBarProperties {
    static void Describe(Type<MinigameBarProperties>& type) {
        type.Field("Color", &MinigameBarProperties::Color)
            .Field("Range", &MinigameBarProperties::Range)
            .Field("ProgressValue", &MinigameBarProperties::ProgressValue)
            .Field("HitAudio", &MinigameBarProperties::HitAudio)
            .Field("Result", &MinigameBarProperties::Result)
            .Field("FailProbability", &MinigameBarProperties::FailProbability);
    }

    Engine::Color Color = Engine::Color::White();
    /// From x to y, where 0 and 1 are the two ends of the swing.
    Vector2 Range{0.25f, 0.75f};
    /// What a hit adds to the progress.
    float ProgressValue = 0.1f;
    /// Sounds when the pendulum enters or leaves the bar.
    Ref<AudioAssetReference> HitAudio;
    MinigameMoveResult Result = MinigameMoveResult::Fail;
    /// The chance that each hit in turn loses the game; the last entry repeats.
    std::vector<float> FailProbability;
};

/// The timing game that guards a resource.
class MinigameProperties : public DataAsset {
public:
    static void Describe(Type<MinigameProperties>& type) {
        type.Field("Animations", &MinigameProperties::Animations)
            .Field("AnimationEventAudios", &MinigameProperties::AnimationEventAudios)
            .Field("PendulumSpeed", &MinigameProperties::PendulumSpeed)
            .Field("HideProgressBar", &MinigameProperties::HideProgressBar)
            .Field("ToolRef", &MinigameProperties::ToolRef)
            .Field("ToolBodyAnchor", &MinigameProperties::ToolBodyAnchor)
            .Field("Bars", &MinigameProperties::Bars)
            .Field("OnWinKey", &MinigameProperties::OnWinKey)
            .Field("OnLoseKey", &MinigameProperties::OnLoseKey)
            .Check(&MinigameProperties::CheckCanBeWon);
    }

    /// An override set for the player's five minigame clips.
    Ref<AnimatorController> Animations;
    std::vector<AnimationEventAudio> AnimationEventAudios;
    /// In swings a second.
    float PendulumSpeed = 1;
    bool HideProgressBar = false;
    /// The GUID of the tool that the player holds meanwhile.
    std::string ToolRef;
    CharacterEquippedTool::BodyAnchor ToolBodyAnchor = CharacterEquippedTool::BodyAnchor::RightHand;
    /// In the order in which they are drawn and tested.
    std::vector<MinigameBarProperties> Bars;
    Ref<LocalizationKey> OnWinKey;
    Ref<LocalizationKey> OnLoseKey;

private:
    /// Some bar must take the progress to 1: one that adds some, where no later bar covers it, before it surely loses.
    void CheckCanBeWon(ContentCheck& check) const;
};

}  // namespace VEK::Pelora
