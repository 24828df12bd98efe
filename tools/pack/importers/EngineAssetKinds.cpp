/*
 * Builds the table by which the packer finds what to do with the engine's own assets: importers by
 * file ending, dot included, and bakers by kind.
 */
#include "pack/AssetKinds.h"
#include "pack/Yaml.h"
#include "pack/importers/FontImporter.h"
#include "pack/importers/NavigationBaker.h"
#include "pack/importers/Picture.h"
#include "pack/importers/SoundImporter.h"
#include "pack/importers/gltf/ImportGltf.h"

namespace Pack {

AssetKinds EngineAssetKinds() {
    AssetKinds kinds;
    kinds.importers[".png"] = ImportPicture;
    kinds.importers[".gltf"] = kinds.importers[".glb"] = ImportGltf;
    kinds.importers[".wav"] = kinds.importers[".ogg"] = ImportSound;
    kinds.importers[".ttf"] = kinds.importers[".otf"] = ImportFont;
    kinds.importers[".txt"] = [](Import& text) {
        RequireUtf8(text.file, text.bytes);
        text.AddAsset("", "TextAsset", Engine::Data::Map({{"text", text.bytes}}));
    };
    kinds.bakers["NavigationData"] = [](const Engine::Data& settings, BakeContext& context) {
        // The trees of the scene named in the settings are loaded first, since the navigation data
        // is baked from them.
        return BakeNavigation(settings, context.LoadTrees(settings["scene"]));
    };
    return kinds;
}

}  // namespace Pack
