/*
 * Bakes terrain area data and navigation data from a scene's trees. Both bakers look for the first
 * TerrainAreaGenerator under the roots: the area baker fails without one, while the navigation
 * baker goes on with the scene as loaded.
 */
#include "pack/game/GameAssetKinds.h"
#include "pack/importers/NavigationBaker.h"
#include "world/terrain/TerrainAreaGenerator.h"

namespace Pack {
namespace {

using namespace VEK::Pelora;

Ref<TerrainAreaGenerator> FindGenerator(const std::vector<Owned<SceneObject>>& roots) {
    for (const Owned<SceneObject>& root : roots) {
        if (const auto generator = root->GetComponentInChildren<TerrainAreaGenerator>()) return generator;
    }
    return nullptr;
}

/// Null for no area, and for one that is written in place.
Data PathOf(const Ref<TerrainArea>& area, BakeContext& context) {
    // The packed asset's name is what gets written, so the area is matched against each loaded
    // TerrainArea to find it.
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type == "TerrainArea" && context.LoadAsset(asset.name) == area) return asset.name;
    }
    return {};
}

Data BakeTerrainAreas(const Data& settings, BakeContext& context) {
    settings.RequireKeysAmong({"scene"});
    const std::vector<Owned<SceneObject>> roots = context.LoadTrees(settings["scene"]);
    const Ref<TerrainAreaGenerator> generator = FindGenerator(roots);
    if (!generator) settings.Fail("the scene has no TerrainAreaGenerator");

    const Owned<TerrainAreaData> data = MakeOwned<TerrainAreaData>();
    // The generator must hold the data before its steps run, because the result is read from this
    // object afterwards and not from the steps.
    generator->SetTerrainAreaData(data);
    for (const TerrainAreaGenerator::Step& step : generator->Generate()) {
        try {
            step.run();
        } catch (const std::runtime_error& error) {
            // The step's name goes first, so the message tells which step of the generation
            // stopped.
            settings.Fail(step.name + ": " + error.what());
        }
    }

    Data areas = Data::List();
    for (const AreaMap& map : data->Areas) {
        areas.Append(Data::Map({{"Area", PathOf(map.Area, context)}, {"Indexes", Data::Packed(map.Indexes)}}));
    }
    return Data::Map({{"DefaultArea", PathOf(data->DefaultArea, context)},
                      {"Areas", areas},
                      {"Width", data->Width},
                      {"Height", data->Height}});
}

Data BakeNavigationWithAreas(const Data& settings, BakeContext& context) {
    const std::vector<Owned<SceneObject>> roots = context.LoadTrees(settings["scene"]);
    const Ref<TerrainAreaGenerator> generator = FindGenerator(roots);
    // The areas are applied before BakeNavigation reads the same roots; in the other order they
    // could not affect its result.
    if (generator && generator->AreasChangePaths()) {
        generator->InitAreas();
        generator->GetAreas();
        generator->UpdateNavMesh();
    }
    return BakeNavigation(settings, roots);
}

}  // namespace

void AddTerrainKinds(AssetKinds& kinds) {
    kinds.bakers["TerrainAreaData"] = BakeTerrainAreas;
    kinds.bakers["NavigationData"] = BakeNavigationWithAreas;
}

}  // namespace Pack
