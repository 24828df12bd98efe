#include <fmt/format.h>

#include <algorithm>

#include "content/api/BalancingDataContainer.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/SceneBalancingAsset.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationQuery.h"
#include "engine/navigation/NavigationSurface.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "farming/treasures/MonoTreasureSpot.h"
#include "pack/game/GameAssetKinds.h"
#include "world/npcs/MonoNpcLocation.h"
#include "world/scenes/exits/SceneSpots.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::Balancing;

/// The server numbers a gather group's spots from id * 100 + 1.
constexpr int kGatherSpotIdsPerGroup = 100;
/// Enough for a whole search across any scene that the packer bakes.
constexpr int kSearchNodes = 16'384;
/// A destination point beside a wall lies up to the player's radius off the ground that is walkable for its middle.
constexpr float kStandingSlack = 1;

/// Where content wrote a field of a component or asset; empty where it has the field from nowhere.
Origin OriginOfField(Object& value, const std::string& name) {
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    if (!field) return {};
    return OriginBook::Find(static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset, *field->ops->type);
}

std::string Place(const Origin& origin) {
    return origin.file ? origin.Where() : "a template";
}

std::string At(const Origin& origin, const std::string& message) {
    return origin.file ? origin.Where() + ": " + message : message;
}

/// A game scene as the client loads it, with where each of its objects was placed.
struct PlacedScene {
    int id = 0;
    std::string name;
    std::vector<Owned<SceneObject>> roots;
    std::map<const SceneObject*, Origin> placeOf;

    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        for (const Owned<SceneObject>& root : roots) {
            for (const Ref<T>& component : root->GetComponentsInChildren<T>(Search::IncludeInactive))
                found.push_back(component);
        }
        return found;
    }

    /// Its position where that is written, else the object.
    Origin PlaceOf(const Component& component) const {
        const auto found = placeOf.find(component.GetSceneObject().Get());
        return found == placeOf.end() ? OriginOf(component) : found->second;
    }
};

/// The packed tree of an object gives the place of its position.
void NotePlaces(const SceneObject& object, const Data& written, std::map<const SceneObject*, Origin>& places) {
    if (written.GetKind() != Data::Kind::Map) return;
    const Data* position = written.Find("position");
    places[&object] = position ? position->origin : written.origin;
    const Data* children = written.Find("children");
    const auto& objects = object.ChildrenInPlace();
    if (!children || children->Items().size() != objects.size()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) NotePlaces(*objects[i], children->Items()[i], places);
}

class PlaceCheck {
public:
    explicit PlaceCheck(BakeContext& context) : _context(context) {
        for (const PackedAsset& asset : context.Assets()) _nameByGuid[GuidOf(asset.name)] = asset.name;
        for (const PackedAsset& asset : context.Assets()) {
            if (asset.type == "BalancingDataContainer" && !_tables) {
                _tables = context.LoadAsset(Data(asset.name)).As<BalancingDataContainer>();
            } else if (asset.type == "SceneBalancingAsset") {
                ReadScene(*context.LoadAsset(Data(asset.name)).As<SceneBalancingAsset>());
            } else if (asset.type == "CharacterBalancingAsset") {
                _characters.push_back(context.LoadAsset(Data(asset.name)).As<CharacterBalancingAsset>());
            }
        }
        std::ranges::sort(_scenes, {}, &PlacedScene::id);
    }

    void Run() {
        for (const PlacedScene& scene : _scenes) {
            const Characters characters = CharactersIn(scene);
            CheckSpotIds(scene, characters);
            CheckReach(scene, characters);
        }
        if (_tables) {
            CheckTablePlaces<MonoFarmFieldSpot, fieldSpotType>("field spot", "_balancingFieldSpotId",
                                                               &MonoFarmFieldSpot::BalancingFieldSpotId);
            CheckTablePlaces<MonoBuildingConversion, buildingType>("building", "_buildingId",
                                                                   &MonoBuildingConversion::BuildingId);
            CheckTablePlaces<MonoTreasureSpot, treasureType>("treasure", "_balancingTreasureId",
                                                             &MonoTreasureSpot::BalancingTreasureId);
            CheckGatherGroups();
        }
        if (!_faults.empty()) throw ContentError(Join(_faults, "\n"));
    }

private:
    void ReadScene(const SceneBalancingAsset& asset) {
        const auto name = _nameByGuid.find(asset.SceneGuid());
        if (name == _nameByGuid.end()) return;
        const PackedAsset* packed = Packed(name->second);
        if (!packed || packed->kind != AssetKind::Scene) return;
        PlacedScene& scene = _scenes.emplace_back(PlacedScene{asset.Id(), name->second});
        scene.roots = _context.LoadTrees(Data(name->second));
        const auto written = packed->data.Items();
        if (written.size() != scene.roots.size()) return;
        for (std::size_t i = 0; i < written.size(); ++i) NotePlaces(*scene.roots[i], written[i], scene.placeOf);
    }

    const PackedAsset* Packed(const std::string& name) const {
        const auto& assets = _context.Assets();
        const auto found = std::ranges::find(assets, name, &PackedAsset::name);
        return found == assets.end() ? nullptr : &*found;
    }

    std::string SceneName(int id) const {
        const auto scene = std::ranges::find(_scenes, id, &PlacedScene::id);
        return scene == _scenes.end() ? fmt::format("the scene {}", id)
                                      : fmt::format("the scene {} ({})", id, scene->name);
    }

    void Fail(const Origin& at, const std::string& message) { _faults.push_back(At(at, message)); }

    /// The characters who stand in the scene when no quest places them, with the spot of each.
    using Characters = std::vector<std::pair<Ref<CharacterBalancingAsset>, std::vector<Owned<SceneObject>>>>;
    Characters CharactersIn(const PlacedScene& scene) {
        Characters found;
        for (const Ref<CharacterBalancingAsset>& character : _characters) {
            if (std::ranges::count(character->GetAllPreferredSceneIds(), scene.id) == 0) continue;
            const auto name = _nameByGuid.find(character->CharacterNpcSpotRef());
            if (name == _nameByGuid.end()) continue;
            found.emplace_back(character, _context.LoadTrees(Data(name->second)));
        }
        return found;
    }

    /// A tap selects every spot of the active scene that has the tapped id.
    void CheckSpotIds(const PlacedScene& scene, const Characters& characters) {
        std::vector<Ref<MonoInteractableSpot>> spots = scene.All<MonoInteractableSpot>();
        for (const auto& [character, trees] : characters) {
            for (const Owned<SceneObject>& root : trees) {
                if (const auto spot = root->GetComponent<MonoInteractableSpot>()) spots.push_back(spot);
            }
        }
        std::map<int, std::string> firstOf;
        for (const Ref<MonoInteractableSpot>& spot : spots) {
            const Origin written = OriginOfField(*spot, "_spotId");
            const Origin at = written.file ? written : scene.PlaceOf(*spot);
            if (spot->IsSpotIdEmpty()) {
                Fail(at, fmt::format("This spot of {} has no interactable id; give it a _spotId", scene.name));
                continue;
            }
            // A shared id asset has its number elsewhere.
            const Origin number = OriginOfField(*spot->SpotIdAsset(), "_id");
            const std::string numberPlace =
                number.file && number.Where() != at.Where() ? fmt::format(" (its number at {})", number.Where()) : "";
            const auto [first, isNew] = firstOf.emplace(spot->SpotId(), Place(at) + numberPlace);
            if (isNew) continue;
            Fail(at,
                 fmt::format("Two spots of {} have the interactable id {}, here{} and at {}, so that a tap would act "
                             "on both; give one of them another id",
                             scene.name, spot->SpotId(), numberPlace, first->second));
        }
    }

    /// `Placed` names a row of `Record` by `id`; the row's scene must be the one that places it, once.
    template <class Placed, class Record>
    void CheckTablePlaces(const char* what, const std::string& field, int (Placed::*id)() const) {
        std::map<int, Origin> firstOf;
        for (const PlacedScene& scene : _scenes) {
            for (const Ref<Placed>& placed : scene.template All<Placed>()) {
                const int rowId = ((*placed).*id)();
                const Origin written = OriginOfField(*placed, field);
                const Origin at = written.file ? written : scene.PlaceOf(*placed);
                const auto [first, isNew] = firstOf.emplace(rowId, at);
                if (!isNew) {
                    Fail(at, fmt::format("The {} {} is placed twice, here and at {}; give one of them another {}", what,
                                         rowId, Place(first->second), field));
                    continue;
                }
                const Record* row = Row<Record>(rowId);
                if (!row || row->sceneId == scene.id) continue;
                Fail(at,
                     fmt::format("The {0} {1} is placed in {2}, but its row at {3} puts it in {4}; give the row the "
                                 "sceneId {5}, or place it in {4}",
                                 what, rowId, SceneName(scene.id), Place(OriginOf(row->sceneId)),
                                 SceneName(row->sceneId), scene.id));
            }
        }
    }

    template <class Record>
    const Record* Row(int id) const {
        for (const Owned<Record>& row : _tables->GetBalancingDataOfType<Record>()) {
            if (row->id == id) return row.Get();
        }
        return nullptr;
    }

    /// The server fills the spots id * 100 + 1 to id * 100 + availableSpots of a group, in the group's scene.
    void CheckGatherGroups() {
        std::map<int, std::set<int>> placedOf;
        for (const PlacedScene& scene : _scenes) {
            for (const Ref<MonoGatherSpot>& spot : scene.All<MonoGatherSpot>()) {
                const gatherGroupType* group = Row<gatherGroupType>(spot->BalancingGatherGroupId());
                if (!group) continue;
                const Origin groupWritten = OriginOfField(*spot, "_balancingGatherGroupId");
                const Origin idWritten = OriginOfField(*spot, "_gatherSpotId");
                if (group->sceneId != scene.id) {
                    Fail(groupWritten.file ? groupWritten : scene.PlaceOf(*spot),
                         fmt::format("This gather spot is placed in {}, but its group {} is in {}; give it a group of "
                                     "this scene, or place it in {}",
                                     SceneName(scene.id), group->id, SceneName(group->sceneId),
                                     SceneName(group->sceneId)));
                    continue;
                }
                const int first = group->id * kGatherSpotIdsPerGroup + 1;
                const int last = group->id * kGatherSpotIdsPerGroup + group->availableSpots;
                const int spotId = spot->GatherSpotId();
                if (spotId < first || spotId > last) {
                    Fail(idWritten.file ? idWritten : scene.PlaceOf(*spot),
                         fmt::format(
                             "The gather spot {} is not one of group {}, which has {}; give it one of those ids",
                             spotId, group->id,
                             first > last ? std::string("no spots") : fmt::format("the ids {} to {}", first, last)));
                    continue;
                }
                placedOf[group->id].insert(spotId);
            }
        }
        for (const Owned<gatherGroupType>& group : _tables->GetBalancingDataOfType<gatherGroupType>()) {
            if (std::ranges::count(_scenes, group->sceneId, &PlacedScene::id) == 0) continue;
            const auto placed = static_cast<int>(placedOf[group->id].size());
            if (placed == group->availableSpots) continue;
            const Origin written = OriginOf(group->availableSpots);
            Fail(written.file ? written : OriginOf(*group),
                 fmt::format("gatherGroupType {} has {} spots, but {} places {} of them; make availableSpots {}, or "
                             "place a spot for each of the ids {} to {}",
                             group->id, group->availableSpots, SceneName(group->sceneId), placed, placed,
                             group->id * kGatherSpotIdsPerGroup + 1,
                             group->id * kGatherSpotIdsPerGroup + group->availableSpots));
        }
    }

    /// The player walks towards a spot from where it enters the scene, and acts once within the spot's interaction
    /// distance of it.
    void CheckReach(const PlacedScene& scene, const Characters& characters) {
        std::shared_ptr<const NavigationMesh> mesh;
        for (const Ref<NavigationSurface>& surface : scene.All<NavigationSurface>()) {
            if ((mesh = surface->Mesh())) break;
        }
        if (!mesh) return;
        NavigationQuery query(mesh, kSearchNodes);

        std::vector<Vector3> entries;
        for (const Ref<SceneEntrySpotConversion>& entry : scene.All<SceneEntrySpotConversion>()) {
            const Vector3 at = entry->GetSceneObject()->Position();
            if (query.MapLocation(at, Vector3(1)).polygon == 0) {
                Fail(scene.PlaceOf(*entry),
                     "The player enters the scene here, off the ground that it can walk on; "
                     "move the entry onto the ground");
            } else {
                entries.push_back(at);
            }
        }
        if (entries.empty()) return;
        const auto isReachable = [&](Vector3 target, float distance) {
            return std::ranges::all_of(entries, [&](Vector3 entry) {
                const std::optional<Vector3> end = query.FindReachablePoint(entry, target, Vector3(distance));
                return end && glm::distance(*end, target) <= distance;
            });
        };
        const auto refuse = [&](const Origin& at, const std::string& what, float distance) {
            Fail(at, fmt::format("The player cannot walk to this {} from where it enters the scene: no walkable ground "
                                 "lies within {} of it, nor at one of its destination points; move it onto the ground "
                                 "that the player walks on",
                                 what, distance));
        };

        for (const Ref<MonoInteractableSpot>& spot : scene.All<MonoInteractableSpot>()) {
            if (!spot->NeedsToBeNearby()) continue;
            // The player stops at the destination point nearest to it, where the spot's model may widen its reach.
            const float distance = std::sqrt(spot->InteractionDistanceSqrt());
            const bool hasPoints = !spot->PlayerDestinationPoints().empty() &&
                                   spot->PlayerDestinationPoints().front() != spot->GetSceneObject()->Position();
            const auto isStandable = [&](Vector3 point) {
                return isReachable(point, std::max(spot->StoppingDistance(), kStandingSlack));
            };
            if (isReachable(spot->Position(), distance) ||
                (hasPoints && std::ranges::any_of(spot->PlayerDestinationPoints(), isStandable))) {
                continue;
            }
            const bool isTreasure = static_cast<bool>(spot->GetSceneObject()->GetComponent<MonoTreasureSpot>());
            refuse(scene.PlaceOf(*spot), isTreasure ? "treasure" : "spot", distance);
        }
        for (const auto& [character, trees] : characters) {
            const auto spot = trees.empty() ? nullptr : trees.front()->GetComponent<MonoInteractableSpot>();
            const Ref<ScriptableNpcLocation> location = character->GetPreferredLocationInScene(scene.id).first;
            if (!spot || !location) continue;
            const float distance = std::sqrt(spot->InteractionDistanceSqrt());
            for (const Ref<MonoNpcLocation>& place : scene.All<MonoNpcLocation>()) {
                if (place->Location() != location || isReachable(place->ModelParent()->Position(), distance)) continue;
                refuse(scene.PlaceOf(*place), "character", distance);
            }
        }
    }

    BakeContext& _context;
    std::map<std::string, std::string, LessIgnoringCase> _nameByGuid;
    Ref<BalancingDataContainer> _tables;
    std::vector<Ref<CharacterBalancingAsset>> _characters;
    std::vector<PlacedScene> _scenes;
    std::vector<std::string> _faults;
};

}  // namespace

void AddPlaceChecks(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) { PlaceCheck(context).Run(); });
}

}  // namespace Pack
