#include "pack/AssetKinds.h"

namespace Pack {

AssetKinds EngineAssetKinds() {
    AssetKinds kinds;
    kinds.importers[".txt"] = [](Import& text) {
        text.AddAsset("", "TextAsset", Engine::Data::Map({{"text", text.bytes}}));
    };
    return kinds;
}

}  // namespace Pack
