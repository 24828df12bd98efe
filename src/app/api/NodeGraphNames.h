/*
 * Holds the category paths as compile-time text, with a slash between the root and its
 * subcategory. Each path is a separate literal that repeats the root, so nothing is derived from
 * the first constant.
 */
#pragma once

namespace VEK::Pelora {

/// The categories under which a graph editor lists the game's nodes.
namespace NodeGraphNames {

// The bare root, and the only path without a slash. Changing this text alone does not move the
// other categories, which spell out "_Pelora" themselves. As these are plain pointers, == compares
// addresses rather than text.
inline constexpr const char* kCategory = "_Pelora";
inline constexpr const char* kCategoryEvents = "_Pelora/Events";
inline constexpr const char* kCategoryActions = "_Pelora/Actions";
inline constexpr const char* kCategoryDebug = "_Pelora/Debug";
// The text is "UI" although the constant ends in Ui, so the path cannot be derived from the
// constant's name.
inline constexpr const char* kCategoryUi = "_Pelora/UI";
inline constexpr const char* kCategoryGraphic = "_Pelora/Graphic";
inline constexpr const char* kCategorySceneObject = "_Pelora/SceneObject";
inline constexpr const char* kCategoryInteractables = "_Pelora/Interactables";
inline constexpr const char* kCategoryStickers = "_Pelora/Stickers";
inline constexpr const char* kCategoryLocalization = "_Pelora/Localization";
// This text is also the beginning of "_Pelora/SceneObject", so a plain prefix test for it would
// match both categories.
inline constexpr const char* kCategoryScene = "_Pelora/Scene";
inline constexpr const char* kCategoryMath = "_Pelora/Math";
inline constexpr const char* kCategoryParticles = "_Pelora/Particles";
inline constexpr const char* kCategoryCollections = "_Pelora/Collections";
inline constexpr const char* kCategoryConversation = "_Pelora/Conversation";
inline constexpr const char* kCategoryCharacter = "_Pelora/Character";
inline constexpr const char* kCategoryAudio = "_Pelora/Audio";
inline constexpr const char* kCategoryCamera = "_Pelora/Camera";
inline constexpr const char* kCategoryGathering = "_Pelora/Gathering";
inline constexpr const char* kCategoryMerchant = "_Pelora/Merchant";
inline constexpr const char* kCategoryQuests = "_Pelora/Quests";
inline constexpr const char* kCategoryTreasure = "_Pelora/Treasure";
inline constexpr const char* kCategoryRequirements = "_Pelora/Requirements";
inline constexpr const char* kCategorySave = "_Pelora/Save";
inline constexpr const char* kCategoryRigidBody = "_Pelora/RigidBody";
inline constexpr const char* kCategoryRenderer = "_Pelora/Renderer";
inline constexpr const char* kCategoryTutorial = "_Pelora/Tutorial";

}  // namespace NodeGraphNames

}  // namespace VEK::Pelora
