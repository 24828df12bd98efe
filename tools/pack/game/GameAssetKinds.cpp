/*
 * Starts from the engine's asset kinds and adds those for texts, sounds, presentations and tables.
 */
#include "pack/game/GameAssetKinds.h"

namespace Pack {

AssetKinds AllAssetKinds() {
    AssetKinds kinds = EngineAssetKinds();
    AddTextKinds(kinds);
    AddSoundKinds(kinds);
    AddPresentationKinds(kinds);
    AddTableKinds(kinds);
    return kinds;
}

}  // namespace Pack
