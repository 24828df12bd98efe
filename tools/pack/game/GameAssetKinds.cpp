#include "pack/game/GameAssetKinds.h"

namespace Pack {

AssetKinds AllAssetKinds() {
    AssetKinds kinds = EngineAssetKinds();
    AddTextKinds(kinds);
    AddSoundKinds(kinds);
    AddPresentationKinds(kinds);
    return kinds;
}

}  // namespace Pack
