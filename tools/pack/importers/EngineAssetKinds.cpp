#include "pack/AssetKinds.h"
#include "pack/importers/NavigationBaker.h"
#include "pack/importers/SoundImporter.h"

namespace Pack {

AssetKinds EngineAssetKinds() {
    AssetKinds kinds;
    kinds.importers[".wav"] = kinds.importers[".ogg"] = ImportSound;
    kinds.importers[".txt"] = [](Import& text) {
        text.AddAsset("", "TextAsset", Engine::Data::Map({{"text", text.bytes}}));
    };
    kinds.bakers["NavigationData"] = BakeNavigation;
    return kinds;
}

}  // namespace Pack
