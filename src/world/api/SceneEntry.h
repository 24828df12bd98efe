#pragma once

#include "app/api/Pelora.h"
#include "content/api/SceneBalancingAsset.h"

namespace VEK::Pelora {

/// Names a way into a scene. Exits lead to it, and an entry spot says where in its scene it is.
class SceneEntry : public DataAsset {
public:
    static void Describe(Type<SceneEntry>& type);

    /// -1 without a scene.
    int SceneId() const { return IsSceneAssetSet() ? _sceneBalancingAsset->Id() : -1; }
    bool IsSceneAssetSet() const { return static_cast<bool>(_sceneBalancingAsset); }
    /// Unique among all entries.
    int GeneratedEntryId() const { return _generatedEntryId; }
    void SetGeneratedEntryId(int id) { _generatedEntryId = id; }

private:
    void CheckIdIsUnique(ContentCheck& check) const;

    Ref<Balancing::SceneBalancingAsset> _sceneBalancingAsset;
    int _generatedEntryId = 0;
};

}  // namespace VEK::Pelora
