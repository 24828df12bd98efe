/*
 * Keeps the animation names in one place and turns them into integer ids at compile time, so code
 * can use an id without hashing text at run time. A name changed here changes its id too, but the
 * animation assets must be changed with it, which no compiler checks.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/animation/AnimatorController.h"

namespace VEK::Pelora {

/// The names that code and animation assets share.
namespace AnimatorIds {

inline constexpr int MovementState = AnimatorHash("MovementState");
// The values that go with `MovementState`; they are plain numbers and not hashes.
inline constexpr int kMovementStateIdle = 0;
inline constexpr int kMovementStateWalk = 1;
inline constexpr int kMovementStateRun = 2;

/// The trigger that plays the one-off clip, and the slot that this clip is put in.
inline constexpr const char* kSingleAnimationTriggerName = "SingleAnimation";
// Stays text only, with no id derived from it, unlike the trigger.
inline constexpr const char* kSingleAnimationClipName = "SingleAnimationClip";
inline constexpr int SingleAnimation = AnimatorHash(kSingleAnimationTriggerName);

inline constexpr const char* kMinigameStartStateName = "MinigameStart";
inline constexpr const char* kMinigameMoveSuccessStateName = "MinigameMoveSuccess";
inline constexpr const char* kMinigameMoveFailStateName = "MinigameMoveFail";
inline constexpr const char* kMinigameWinStateName = "MinigameWin";
inline constexpr const char* kMinigameLoseStateName = "MinigameLose";
inline constexpr const char* kMinigameIdleStateName = "MinigameIdle";
// Each id is hashed from the constant above rather than from a second literal, so the two cannot
// drift apart.
inline constexpr int MinigameStart = AnimatorHash(kMinigameStartStateName);
inline constexpr int MinigameMoveSuccess = AnimatorHash(kMinigameMoveSuccessStateName);
inline constexpr int MinigameMoveFail = AnimatorHash(kMinigameMoveFailStateName);
inline constexpr int MinigameWin = AnimatorHash(kMinigameWinStateName);
inline constexpr int MinigameLose = AnimatorHash(kMinigameLoseStateName);

}  // namespace AnimatorIds

}  // namespace VEK::Pelora
