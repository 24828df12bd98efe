#pragma once

#include "app/api/Pelora.h"
#include "content/api/StickerBalancingAsset.h"
#include "engine/entities/Conversion.h"
#include "world/api/SceneEntry.h"

namespace VEK::Pelora {

/// A place where the player arrives.
struct SceneEntrySpot {
    int UniqueEntryId = 0;
    /// Used when no entry has the id asked for.
    bool IsFallbackSpot = false;
};

/// A tappable spot that leads to an entry of another scene.
struct SceneExitSpot {
    static constexpr int kNoSticker = -1;

    static SceneExitSpot Null() { return {}; }
    bool operator==(const SceneExitSpot&) const = default;

    int DestinationSceneId = 0;
    int DestinationUniqueEntryId = 0;
    int RequiredStickerId = 0;
};

class SceneEntrySpotConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<SceneEntrySpotConversion>& type);

    void Convert(Entity entity, EntityWorld& world) override;

private:
    Ref<SceneEntry> _destinationSceneSpot;
    bool _isFallbackSpot = false;
};

class SceneExitSpotConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<SceneExitSpotConversion>& type);

    const Ref<SceneEntry>& SceneSpot() const { return _sceneSpot; }
    void Convert(Entity entity, EntityWorld& world) override;

private:
    Ref<SceneEntry> _sceneSpot;
    /// An open exit names a sticker whose id is -1.
    Ref<Balancing::StickerBalancingAsset> _requiredSticker;
};

}  // namespace VEK::Pelora
