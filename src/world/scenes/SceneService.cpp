/*
 * Answers where the player, the cameras and the entry spots of the current scene are, by querying
 * the entity world. The player and main camera lookups keep their result for the frame, since they
 * are asked for often. The other lookups search on each call. The player's starting place comes
 * from the saved position in the scene properties or, without one, from an entry spot.
 */
#include "world/scenes/SceneService.h"

#include <fmt/core.h>

#include "app/api/Log.h"
#include "engine/core/Clock.h"
#include "engine/entities/EntityWorld.h"
#include "engine/entities/TransformRecords.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"
#include "world/api/EntityTags.h"
#include "world/camera/VirtualCameraTags.h"
#include "world/scenes/exits/SceneSpots.h"

namespace VEK::Pelora {

namespace {

/// The `T` of every entity that has the tags too. There are none before the entity world exists.
template <class T, class... Tags>
std::vector<Ref<T>> FindAll() {
    const Ref<EntityWorld> world = DefaultWorld();
    return world ? world->With<Tags...>().template Records<T>() : std::vector<Ref<T>>();
}

template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& found) {
    return found.empty() ? nullptr : found.front();
}

// Logs an error unless there is exactly one rig, yet still returns something usable where it can:
// with none the result is null, with two it is the first.
Ref<CameraRig> OnlyRig(const std::vector<Ref<CameraRig>>& rigs, std::string_view kind) {
    if (rigs.size() != 1) {
        Log::Error<SceneService>(fmt::format(
            "They are {} {} virtual cameras defined in the scene. Make sure there is exact 1!", rigs.size(), kind));
    }
    return FirstOf(rigs);
}

}  // namespace

Ref<SceneObject> SceneService::FindPlayerCharacterTransform() {
    // The frame is recorded only after a hit. A miss is therefore searched again by the next call,
    // even in the same frame, which finds a player who spawns in the middle of it.
    if (_frameOfLastFindPlayerCharacterTransform != Clock::FrameCount()) {
        _lastFindPlayerCharacterTransformResult = FirstOf(FindAll<SceneObject, Character, PlayerOwnership>());
        if (_lastFindPlayerCharacterTransformResult) _frameOfLastFindPlayerCharacterTransform = Clock::FrameCount();
    }
    return _lastFindPlayerCharacterTransformResult;
}

Ref<Camera> SceneService::FindMainCamera() {
    // Unlike the player lookup, this records the frame before searching, so a miss is also kept
    // and null is returned until the next frame.
    if (std::exchange(_frameOfLastFindMainCamera, Clock::FrameCount()) != Clock::FrameCount()) {
        _lastFindMainCameraResult = FirstOf(FindAll<Camera>());
    }
    return _lastFindMainCameraResult;
}

// An exact id wins at once, otherwise the last fallback spot visited is used. With spots 4, 7
// (fallback) and 9, asking for 9 gives the place of 9, and asking for 5 gives that of 7. With no
// fallback either, the result is a default PositionAndRotation. The entity world must exist.
PositionAndRotation SceneService::GetPositionAndRotationBySceneSpot(int spotId) const {
    EntityWorld& world = *DefaultWorld();
    PositionAndRotation fallback;
    for (const Entity entity : world.With<SceneEntrySpot, Translation, Rotation>().Entities()) {
        const SceneEntrySpot& spot = world.Get<SceneEntrySpot>(entity);
        const PositionAndRotation place{world.Get<Translation>(entity).Value, world.Get<Rotation>(entity).Value};
        if (spot.UniqueEntryId == spotId) return place;
        if (spot.IsFallbackSpot) fallback = place;
    }
    return fallback;
}

PositionAndRotation SceneService::GetPlayerInstantiatePositionAndRotation() const {
    // A saved position takes precedence over the entry spot; its rotation is stored as Euler
    // angles.
    if (const auto& saved = _sceneProperties.CharacterPosition) return {saved->Position, FromEuler(saved->Rotation)};
    return GetPositionAndRotationBySceneSpot(_sceneProperties.SceneEntrySpotId);
}

Ref<CameraRig> SceneService::FindPlayerVirtualCamera() const {
    return OnlyRig(FindAll<CameraRig, PlayerVirtualCamera>(), "player");
}

Ref<CameraRig> SceneService::FindSceneOpeningVirtualCamera() const {
    return OnlyRig(FindAll<CameraRig, SceneOpeningVirtualCamera>(), "scene opening");
}

}  // namespace VEK::Pelora
