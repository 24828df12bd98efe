/*
 * Checks what the scenes place against the balancing tables and the walkable ground. The
 * constructor of `PlaceCheck` loads the scenes, tables, characters and tasks of a bake, and
 * `NotePlaces` remembers where each object was written so that faults can point there. `Run` then
 * looks at each scene for clashing ids, spots that the player cannot walk to and gather spots that
 * overlap others, and afterwards at the tables across all scenes. Faults are collected in one list
 * and thrown together at the end.
 */
#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "content/api/BalancingDataContainer.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "content/api/SceneBalancingAsset.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationQuery.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "farming/treasures/MonoTreasureSpot.h"
#include "pack/game/GameAssetKinds.h"
#include "world/movement/PathCalculationSystem.h"
#include "world/npcs/MonoNpcLocation.h"
#include "world/npcs/PreferredNpcLocationContainer.h"
#include "world/scenes/exits/SceneSpots.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::Balancing;

/// The server numbers a gather group's spots from id * 100 + 1.
constexpr int kGatherSpotIdsPerGroup = 100;
/// How far colliders may go into each other and still only touch, as a tap between them finds one or the other.
constexpr float kTouch = 0.01f;
/// Enough for a whole search across any scene that the packer bakes.
constexpr int kSearchNodes = 16'384;
/// How far from the ground the player's path finder looks for a point that it is sent to.
constexpr float kPathReach = PathCalculationSystem::kExtentsMagnitude;

/// The ids by kind, as the sample gives them, so that a new gather group's spots meet none of the others.
constexpr const char* kFreeIds =
    ": fields, buildings and treasures take ids below 100, gather spots those of their group (group 8 has 801 on), "
    "exits 9001 on and characters 9101 on";

/// What a spot is, as a fault names it.
std::string KindOf(const MonoInteractableSpot& spot, bool isCharacter) {
    const Ref<SceneObject>& object = spot.GetSceneObject();
    // Asked first, as the caller alone knows that a spot is a character's; the components below
    // would not tell it. After that, the first component found decides.
    if (isCharacter) return "a character";
    if (const auto gather = object->GetComponent<MonoGatherSpot>())
        return fmt::format("the gather spot {} of group {}", gather->GatherSpotId(), gather->BalancingGatherGroupId());
    if (const auto treasure = object->GetComponent<MonoTreasureSpot>())
        return fmt::format("the treasure {}", treasure->BalancingTreasureId());
    if (const auto field = object->GetComponent<MonoFarmFieldSpot>())
        return fmt::format("the field {}", field->BalancingFieldSpotId());
    if (object->GetComponent<MonoBuildingConversion>()) return "a building";
    if (object->GetComponent<SceneExitSpotConversion>()) return "an exit";
    return "a spot";
}

/// Where content wrote a field of a component or asset; empty where it has the field from nowhere.
Origin OriginOfField(Object& value, const std::string& name) {
    // A field that the type does not have gives an empty origin, which callers take as "not
    // written here" and replace with the place of the object.
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    if (!field) return {};
    // Looks the field up by its address, which is the object's start plus the field's offset. The
    // type goes along because an object and its first field can share one address.
    return OriginBook::Find(static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset, *field->ops->type);
}

// For use within a sentence, as in "here and at ...", where an origin without a file still needs a
// word.
std::string Place(const Origin& origin) {
    return origin.file ? origin.Where() : "a template";
}

// Puts the place in front of the message, or leaves the message bare where the place is unknown.
std::string At(const Origin& origin, const std::string& message) {
    return origin.file ? origin.Where() + ": " + message : message;
}

/// A reach that comes from a model's bounds, to the hundredth.
float Shown(float distance) {
    // For messages alone: 1.23456 is shown as 1.23, while the checks compare the unrounded
    // distance.
    return std::round(distance * 100) / 100;
}

/// A game scene as the client loads it, with where each of its objects was placed.
struct PlacedScene {
    int id = 0;
    std::string name;
    // The maps below use the addresses of objects in these trees as keys, so the trees must stay
    // loaded as long as the maps are read.
    std::vector<Owned<SceneObject>> roots;
    std::map<const SceneObject*, Origin> placeOf;
    /// The first line of each object's record.
    std::map<const SceneObject*, Origin> recordOf;

    // Gathers root by root, in the order of the roots. Inactive objects are included, so that a
    // spot which is switched off at first is checked too.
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
        // An object that `NotePlaces` did not reach has no entry here, and the origin of the
        // component itself stands in.
        const auto found = placeOf.find(component.GetSceneObject().Get());
        return found == placeOf.end() ? OriginOf(component) : found->second;
    }

    // Used where a field is missing altogether: the fault then points at the start of the record
    // to which it should be added, rather than at the position.
    Origin RecordOf(const Component& component) const {
        const auto found = recordOf.find(component.GetSceneObject().Get());
        return found == recordOf.end() ? OriginOf(component) : found->second;
    }
};

/// The packed tree of an object gives the place of its position.
void NotePlaces(const SceneObject& object, const Data& written, PlacedScene& scene) {
    // Anything but a map has no fields to point to. The object then gets no entry, and its
    // descendants none either.
    if (written.GetKind() != Data::Kind::Map) return;
    const Data* position = written.Find("position");
    scene.placeOf[&object] = position ? position->origin : written.origin;
    // A map knows its place by its first field.
    scene.recordOf[&object] =
        written.origin.file || written.Children().empty() ? written.origin : written.Children().front().origin;
    const Data* children = written.Find("children");
    const auto& objects = object.ChildrenInPlace();
    // Written children and loaded objects are matched by index, which holds only while their
    // numbers agree. Where they differ the walk stops here, rather than giving objects the places
    // of others.
    if (!children || children->Items().size() != objects.size()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) NotePlaces(*objects[i], children->Items()[i], scene);
}

// Holds everything that one run needs: the scenes with their objects, the first balancing
// container, the characters, where they prefer to stand, and the quest tasks that move them. The
// methods that read `_tables` through `Row` need it to be set, which `Run` sees to. Templates
// loaded for their colliders are cached, since many spots share one model.
class PlaceCheck {
public:
    explicit PlaceCheck(BakeContext& context) : _context(context) {
        // A pass of its own, because `ReadScene` and the later checks look names up by guid and an
        // asset may refer to one that comes after it in the list.
        for (const PackedAsset& asset : context.Assets()) _nameByGuid[GuidOf(asset.name)] = asset.name;
        for (const PackedAsset& asset : context.Assets()) {
            // The first container is the one used. A further one matches none of the branches
            // below and is passed over.
            if (asset.type == "BalancingDataContainer" && !_tables) {
                _tables = context.LoadAsset(Data(asset.name)).As<BalancingDataContainer>();
            } else if (asset.type == "SceneBalancingAsset") {
                ReadScene(*context.LoadAsset(Data(asset.name)).As<SceneBalancingAsset>());
            } else if (asset.type == "CharacterBalancingAsset") {
                const auto character = context.LoadAsset(Data(asset.name)).As<CharacterBalancingAsset>();
                // Of two characters with one id, the first is kept.
                _characters.emplace(character->Id(), character);
            } else if (asset.type == "PreferredNpcLocationContainer") {
                _preferences.push_back(context.LoadAsset(Data(asset.name)).As<PreferredNpcLocationContainer>());
            } else if (asset.type == "QuestTaskBalancingAsset") {
                _tasks.push_back(context.LoadAsset(Data(asset.name)).As<QuestTaskBalancingAsset>());
            } else if (asset.type == "ResourceBalancingAsset") {
                // Read from the packed data without loading the asset. A resource without a model
                // gets no entry, so `TapShapesOf` finds no shape for it.
                const Data* id = asset.data.Find("_id");
                const Data* model = asset.data.Find("_worldVisualTemplateRef");
                if (id && id->IsScalar() && model && model->IsScalar())
                    _gatherModelOf[int(id->AsInteger())] = model->Scalar();
            }
        }
        // In the order of ids, so that faults come in the same order whatever the order of the
        // assets. It also settles which of two placements in different scenes counts as the first:
        // the one in the scene with the lower id.
        std::ranges::sort(_scenes, {}, &PlacedScene::id);
    }

    void Run() {
        for (const PlacedScene& scene : _scenes) {
            // Found once for each scene and shared by the three checks, as it loads the template
            // of each character.
            const Characters characters = CharactersIn(scene);
            CheckSpotIds(scene, characters);
            CheckReach(scene, characters);
            CheckGatherTaps(scene, characters);
        }
        // Without tables there are no rows to compare with, and the checks below read `_tables`
        // without asking again.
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
    // A scene asset whose guid is not packed, or leads to something other than a scene, is left
    // out, so the later checks do not see it.
    void ReadScene(const SceneBalancingAsset& asset) {
        const auto name = _nameByGuid.find(asset.SceneGuid());
        if (name == _nameByGuid.end()) return;
        const PackedAsset* packed = Packed(name->second);
        if (!packed || packed->kind != AssetKind::Scene) return;
        PlacedScene& scene = _scenes.emplace_back(PlacedScene{asset.Id(), name->second});
        scene.roots = _context.LoadTrees(Data(name->second));
        const auto written = packed->data.Items();
        // With differing numbers the roots cannot be matched to their records. The scene is still
        // checked, and its faults point to the components' own origins.
        if (written.size() != scene.roots.size()) return;
        for (std::size_t i = 0; i < written.size(); ++i) NotePlaces(*scene.roots[i], written[i], scene);
    }

    const PackedAsset* Packed(const std::string& name) const {
        // Returns a pointer into the context's list, or null for an unknown name.
        const auto& assets = _context.Assets();
        const auto found = std::ranges::find(assets, name, &PackedAsset::name);
        return found == assets.end() ? nullptr : &*found;
    }

    // Gives the number alone for a scene that was not read, since a table row may name such a
    // scene.
    std::string SceneName(int id) const {
        const auto scene = std::ranges::find(_scenes, id, &PlacedScene::id);
        return scene == _scenes.end() ? fmt::format("the scene {}", id)
                                      : fmt::format("the scene {} ({})", id, scene->name);
    }

    // Collects instead of throwing, so that the checks go on and one run reports all that they
    // find.
    void Fail(const Origin& at, const std::string& message) { _faults.push_back(At(at, message)); }

    /// A character that may stand in a scene: its template, and the places of the scene where it may stand.
    struct Resident {
        // Owns the objects that `spot` belongs to, so it has to be kept with it. `spot` is null
        // where the template is empty or its first root has no such component, and the checks test
        // for that.
        std::vector<Owned<SceneObject>> trees;
        Ref<MonoInteractableSpot> spot;
        std::vector<Ref<MonoNpcLocation>> places;
        int id = 0;
    };
    using Characters = std::vector<Resident>;

    /// As the scene's start places them: where a quest task puts a character, and where each character that the
    /// scene's list names prefers to stand in it.
    Characters CharactersIn(const PlacedScene& scene) {
        // The scene's standing places by location id. Several places may carry the same location,
        // and a character sent there may then stand at each of them.
        std::map<int, std::vector<Ref<MonoNpcLocation>>> placesOf;
        for (const Ref<MonoNpcLocation>& place : scene.All<MonoNpcLocation>()) {
            if (place->Location()) placesOf[place->Location()->UniqueScriptableLocationId()].push_back(place);
        }
        std::map<int, std::set<int>> locationsOf;
        // Ignores a location that is missing or that this scene does not have. The set holds a
        // location once: if a task and a preference both send character 7 to location 3, the
        // character gets one entry, and the places of location 3 are checked once.
        const auto standAt = [&](int characterId, const Ref<ScriptableNpcLocation>& location) {
            if (location && placesOf.contains(location->UniqueScriptableLocationId()))
                locationsOf[characterId].insert(location->UniqueScriptableLocationId());
        };
        for (const Ref<QuestTaskBalancingAsset>& task : _tasks) {
            for (const QuestTaskBalancingAsset::CharacterLocation& entry : task->CharacterLocations()) {
                // A character that the task hides is not there to be tapped or walked to.
                if (!entry.ShouldHideCharacter) standAt(entry.CharacterId, entry.ScriptableNpcLocation);
            }
        }
        for (const Ref<PreferredNpcLocationContainer>& preferences : _preferences) {
            for (const int characterId : preferences->GetCharactersWhoPreferScene(scene.id)) {
                const auto character = _characters.find(characterId);
                if (character != _characters.end())
                    standAt(characterId, character->second->GetPreferredLocationInScene(scene.id).first);
            }
        }

        Characters found;
        for (const auto& [characterId, locations] : locationsOf) {
            const auto character = _characters.find(characterId);
            // An id of no packed character, or one whose template is not packed, gives nothing to
            // place and is skipped.
            if (character == _characters.end()) continue;
            const auto name = _nameByGuid.find(character->second->CharacterNpcSpotRef());
            if (name == _nameByGuid.end()) continue;
            Resident& resident = found.emplace_back(Resident{_context.LoadTrees(Data(name->second))});
            resident.id = characterId;
            if (!resident.trees.empty()) resident.spot = resident.trees.front()->GetComponent<MonoInteractableSpot>();
            // `standAt` let in only locations with an entry in `placesOf`, so the lookup finds
            // each of them and adds none.
            for (const int location : locations)
                std::ranges::copy(placesOf[location], std::back_inserter(resident.places));
        }
        return found;
    }

    /// A tap selects the first spot of the active scene, in query order, that has the tapped id; a tap on the ground
    /// carries -1.
    void CheckSpotIds(const PlacedScene& scene, const Characters& characters) {
        // Characters are added after the scene's own spots, so where the two share an id, the
        // fault is reported at the character and names the scene's spot as the first. A character
        // is added once, even if it may stand at several places, as it would otherwise clash with
        // itself.
        std::vector<Ref<MonoInteractableSpot>> spots = scene.All<MonoInteractableSpot>();
        for (const Resident& character : characters) {
            if (character.spot) spots.push_back(character.spot);
        }
        std::map<int, std::string> firstOf;
        std::set<const MonoInteractableSpot*> characterSpots;
        for (const Resident& character : characters) characterSpots.insert(character.spot.Get());
        for (const Ref<MonoInteractableSpot>& spot : spots) {
            const Origin written = OriginOfField(*spot, "_spotId");
            const Origin at = written.file ? written : scene.PlaceOf(*spot);
            // Tested before the id is read, because the lines below go through the id asset. A
            // missing or negative id also ends the round here, so such spots are not reported as
            // sharing an id.
            if (spot->IsSpotIdEmpty()) {
                Fail(written.file ? written : scene.RecordOf(*spot),
                     fmt::format("This spot of {} has no interactable id; give it a _spotId", scene.name));
                continue;
            }
            // A shared id asset has its number elsewhere.
            const Origin number = OriginOfField(*spot->SpotIdAsset(), "_id");
            // Mentioned where the number is written somewhere other than the spot's reference to
            // it, since that is the line to change.
            const std::string numberPlace =
                number.file && number.Where() != at.Where() ? fmt::format(" (its number at {})", number.Where()) : "";
            if (spot->SpotId() < 0) {
                Fail(number.file ? number : at,
                     fmt::format("This spot of {} has the interactable id {}, but a tap on the ground carries -1 and "
                                 "the ids below 0 are kept for such taps; give it an id above 0",
                                 scene.name, spot->SpotId()));
                continue;
            }
            const std::string kind = KindOf(*spot, characterSpots.contains(spot.Get()));
            // The map keeps the first spot's description ready for the message. If a field and a
            // later treasure both have the id 5, the treasure is reported and the field is named
            // as the other.
            const auto [first, isNew] = firstOf.emplace(spot->SpotId(), kind + " at " + Place(at) + numberPlace);
            if (isNew) continue;
            Fail(at, fmt::format("Two spots of {} have the interactable id {}, {} here{} and {}, so that a tap on one "
                                 "may act on the other; give one of them another id{}",
                                 scene.name, spot->SpotId(), kind, numberPlace, first->second, kFreeIds));
        }
    }

    /// `Placed` names a row of `Record` by `id`; the row's scene must be the one that places it, once.
    template <class Placed, class Record>
    void CheckTablePlaces(const char* what, const std::string& field, int (Placed::*id)() const) {
        // Kept across all scenes, so a row that is placed once in each of two scenes counts as
        // placed twice.
        std::map<int, Origin> firstOf;
        for (const PlacedScene& scene : _scenes) {
            for (const Ref<Placed>& placed : scene.template All<Placed>()) {
                const int rowId = ((*placed).*id)();
                const Origin written = OriginOfField(*placed, field);
                const Origin at = written.file ? written : scene.PlaceOf(*placed);
                const auto [first, isNew] = firstOf.emplace(rowId, at);
                // A second placement is reported as that alone. Take field 4, whose row puts it in
                // scene 2, placed in the scenes 1 and 2: scene 1 comes first and gets the fault of
                // the wrong scene, and scene 2 gets the fault of the second placement.
                if (!isNew) {
                    Fail(at, fmt::format("The {} {} is placed twice, here and at {}; give one of them another {}", what,
                                         rowId, Place(first->second), field));
                    continue;
                }
                const Record* row = Row<Record>(rowId);
                // An id without a row is passed over, as there is no scene to compare with.
                if (!row || row->sceneId == scene.id) continue;
                Fail(at,
                     fmt::format("The {0} {1} is placed in {2}, but its row at {3} puts it in {4}; give the row the "
                                 "sceneId {5}, or place it in {4}",
                                 what, rowId, SceneName(scene.id), Place(OriginOf(row->sceneId)),
                                 SceneName(row->sceneId), scene.id));
            }
        }
    }

    // The first row with this id, or null. The row belongs to `_tables`, which must be set before
    // the call.
    template <class Record>
    const Record* Row(int id) const {
        for (const Owned<Record>& row : _tables->GetBalancingDataOfType<Record>()) {
            if (row->id == id) return row.Get();
        }
        return nullptr;
    }

    /// The server fills the spots id * 100 + 1 to id * 100 + availableSpots of a group, in the group's scene.
    void CheckGatherGroups() {
        // For each group, the spot ids that passed the checks below and where they were placed.
        // Spots of the wrong scene or with an id out of range do not get in, and a repeated id
        // counts once, so the size of the inner map is the number of different spots that the
        // group really has.
        std::map<int, std::map<int, Origin>> placedOf;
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
                // Group 8 with 3 available spots takes the ids 801 to 803. With 0 spots the range
                // is 801 to 800, which no id fits, and the message then says that the group has no
                // spots.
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
                const Origin at = idWritten.file ? idWritten : scene.PlaceOf(*spot);
                const auto [placed, isNew] = placedOf[group->id].emplace(spotId, at);
                if (isNew) continue;
                Fail(at, fmt::format("The gather spot {} of group {} is placed twice, here and at {}; give one of them "
                                     "another _gatherSpotId",
                                     spotId, group->id, Place(placed->second)));
            }
        }
        // The count can be judged only after all scenes have been gone through. A group whose
        // scene was not read is left out, as its spots could not be seen.
        for (const Owned<gatherGroupType>& group : _tables->GetBalancingDataOfType<gatherGroupType>()) {
            if (std::ranges::count(_scenes, group->sceneId, &PlacedScene::id) == 0) continue;
            // A group without any placed spot gets an empty entry here and counts as 0. If group 8
            // has 3 available spots and just 801 and 803 are placed, the count is 2 and the group
            // is reported.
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

    /// The reach of a spot once the model that it shows is in place: the largest side of the model's collider, as
    /// the spot stands. A model without a collider leaves the spot's own, which counts only where a collider of the
    /// spot's own takes the taps; else nothing can be tapped while that model shows. The smallest over the models that
    /// it may show.
    float ReachOf(MonoInteractableSpot& spot) {
        const SceneObject& object = *spot.GetSceneObject();
        // A gather spot, or any other kind not named below, leaves this list empty and so gets its
        // own distance as its reach.
        std::vector<std::string> models;
        if (const auto building = object.GetComponent<MonoBuildingConversion>()) {
            models = {building->LockedModelRef(), building->UnlockedModelRef()};
        } else if (const auto field = object.GetComponent<MonoFarmFieldSpot>()) {
            models = {field->LockedFieldRef(), field->RawFieldRef(), field->PlowFieldRef(), field->WaterFieldRef()};
        } else if (const auto treasure = object.GetComponent<MonoTreasureSpot>()) {
            models = {treasure->ModelGuid()};
        }
        // The value is a squared distance, so its root is taken to compare it with plain
        // distances.
        const float own = std::sqrt(spot.InteractionDistanceSqrt());
        const bool isTappedItself = !object.GetComponentsInChildren<Collider>(Search::IncludeInactive).empty();
        std::optional<float> reach;
        for (const std::string& model : models) {
            if (model.empty()) continue;
            const Ref<Collider> collider = ColliderOf(model);
            // This model leaves nothing to tap while it shows, so it must not lower or raise the
            // reach.
            if (!collider && !isTappedItself) continue;
            // The model was loaded by itself, so its bounds are moved and scaled by the spot's
            // matrix first. Without a collider the spot's own distance takes part in the
            // comparison as if it were a side.
            const Vector3 size =
                collider ? collider->WorldBounds().Transformed(object.LocalToWorld()).Size() : Vector3(own);
            const float side = std::max({size.x, size.y, size.z});
            // The smallest side wins, as the spot must be reachable in each of its states. Models
            // with largest sides of 3 and 1.5 give a reach of 1.5, even if the spot's own distance
            // is 2.
            reach = reach ? std::min(*reach, side) : side;
        }
        return reach.value_or(own);
    }

    /// The collider on a model's own object, as its template stands; null without one. The template is kept.
    Ref<Collider> ColliderOf(const std::string& guid) {
        // A null result is remembered as well, so a model without a collider is loaded once and
        // not again for each spot that shows it.
        const auto known = _colliderOf.find(guid);
        if (known != _colliderOf.end()) return known->second;
        Ref<Collider> collider;
        const auto name = _nameByGuid.find(guid);
        if (name != _nameByGuid.end()) {
            // The trees are stored before the collider is taken from them: it belongs to an object
            // in them, and would be lost with a local list.
            std::vector<Owned<SceneObject>>& trees = _models[guid] = _context.LoadTrees(Data(name->second));
            if (!trees.empty()) collider = trees.front()->GetComponent<Collider>();
        }
        return _colliderOf[guid] = collider;
    }

    /// A tap sends the player from where it stands to the nearest destination point of a spot (the spot itself when
    /// it has none), to the end of the path there, and the spot acts once within its reach of that end. The player
    /// starts at each entry of the scene.
    void CheckReach(const PlacedScene& scene, const Characters& characters) {
        // The first surface that has a mesh serves the whole scene. Where none has one there is no
        // ground to test, and the check ends without a fault.
        std::shared_ptr<const NavigationMesh> mesh;
        for (const Ref<NavigationSurface>& surface : scene.All<NavigationSurface>()) {
            if ((mesh = surface->Mesh())) break;
        }
        if (!mesh) return;
        NavigationQuery query(mesh, kSearchNodes);

        std::vector<Vector3> entries;
        for (const Ref<SceneEntrySpotConversion>& entry : scene.All<SceneEntrySpotConversion>()) {
            const Vector3 at = entry->GetSceneObject()->Position();
            // Polygon 0 means that no ground was found around the entry. Such an entry is reported
            // and then left out, or else each spot of the scene would be reported as out of reach
            // from it.
            if (query.MapLocation(at, Vector3(1)).polygon == 0) {
                Fail(scene.PlaceOf(*entry),
                     "The player enters the scene here, off the ground that it can walk on; "
                     "move the entry onto the ground");
            } else {
                entries.push_back(at);
            }
        }
        if (entries.empty()) return;
        // Tests one spot from each entry in turn. `points` must hold at least one element, since
        // the first one is the starting choice.
        const auto check = [&](const Origin& at, const std::string& what, Vector3 position,
                               const std::vector<Vector3>& points, float reach) {
            for (const Vector3& entry : entries) {
                // An earlier point is kept on a tie; a walk that finds no path leaves the player where it is.
                Vector3 goal = points.front();
                for (const Vector3& point : points) {
                    // Squared distances are enough to compare. With the entry at 0 and points at 4
                    // and -4 on one axis, the two are equally far and the first one listed stays.
                    if (glm::dot(point - entry, point - entry) < glm::dot(goal - entry, goal - entry)) goal = point;
                }
                // The player may stop short of the goal, so what counts is the distance from the
                // end of the walk to the spot, not to the destination point.
                const Vector3 end = query.FindReachablePoint(entry, goal, Vector3(kPathReach)).value_or(entry);
                if (glm::distance(end, position) <= reach) continue;
                // The second search aims at the spot itself and tells the two causes apart. If it
                // also ends out of reach, there is no ground near the spot and the spot has to
                // move; if it gets near enough, the destination point is what is misplaced.
                const std::optional<Vector3> nearest = query.FindReachablePoint(entry, position, Vector3(reach));
                if (!nearest || glm::distance(*nearest, position) > reach) {
                    Fail(at,
                         fmt::format("The player cannot walk to this {} from where it enters the scene: no walkable "
                                     "ground lies within {} of it; move it onto the ground that the player walks "
                                     "on",
                                     what, Shown(reach)));
                } else {
                    Fail(at, fmt::format("The player walks to the destination point of this {0} nearest to where it "
                                         "enters the scene and stops {1:.1f} from the {0}, beyond its reach of {2}; "
                                         "move that point onto the ground within {2} of the {0}",
                                         what, glm::distance(end, position), Shown(reach)));
                }
                // One fault for a spot is enough, so the remaining entries are not tried.
                return;
            }
        };

        for (const Ref<MonoInteractableSpot>& spot : scene.All<MonoInteractableSpot>()) {
            // A spot that acts from any distance needs no path to it.
            if (!spot->NeedsToBeNearby()) continue;
            const bool isTreasure = static_cast<bool>(spot->GetSceneObject()->GetComponent<MonoTreasureSpot>());
            check(scene.PlaceOf(*spot), isTreasure ? "treasure" : "spot", spot->GetSceneObject()->Position(),
                  spot->PlayerDestinationPoints(), ReachOf(*spot));
        }
        for (const Resident& character : characters) {
            if (!character.spot || !character.spot->NeedsToBeNearby()) continue;
            // The character stands under the place as its template stands.
            const Vector3 own = character.spot->GetSceneObject()->Position();
            const std::vector<Vector3>& points = character.spot->PlayerDestinationPoints();
            for (const Ref<MonoNpcLocation>& place : character.places) {
                // Spot and destination points are given as in the character's template, so both go
                // through the matrix of the place. Each place is tested by itself, since a
                // character may be reachable at one and not at another.
                const Matrix4& placed = place->ModelParent()->LocalToWorld();
                std::vector<Vector3> standing;
                for (const Vector3& point : points) standing.push_back(TransformPoint(placed, point));
                check(scene.PlaceOf(*place), "character", TransformPoint(placed, own), standing,
                      std::sqrt(character.spot->InteractionDistanceSqrt()));
            }
        }
    }

    /// Where a spot takes taps: the shapes of its colliders, and of those of the models that it shows, as it stands.
    std::vector<CollisionShape> TapShapesOf(MonoInteractableSpot& spot) {
        const SceneObject& object = *spot.GetSceneObject();
        std::vector<CollisionShape> shapes;
        // These colliders are part of the scene, so their shapes are already where the spot
        // stands. Those of the models further down are not, and need the spot's matrix.
        for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>(Search::IncludeInactive))
            shapes.push_back(collider->WorldShape());
        std::vector<std::string> models;
        // A model set on the spot itself takes the place of those of the group's resources, so the
        // resources are not looked at then.
        if (const auto gather = object.GetComponent<MonoGatherSpot>(); gather && !gather->VisualOverride().empty()) {
            models = {gather->VisualOverride()};
        } else if (gather && _tables) {
            const auto group = _tables->GetBalancingDataWithId<gatherGroupType>(gather->BalancingGatherGroupId());
            // Each resource of the group may turn up on the spot, so the models of all of them
            // count. An unknown group gives an empty list.
            for (const gatherItemType& item : group ? group->gatherItem : std::vector<gatherItemType>{}) {
                if (const auto model = _gatherModelOf.find(item.resourceId); model != _gatherModelOf.end())
                    models.push_back(model->second);
            }
        } else if (const auto field = object.GetComponent<MonoFarmFieldSpot>()) {
            models = {field->LockedFieldRef(), field->RawFieldRef(), field->PlowFieldRef(), field->WaterFieldRef()};
        } else if (const auto building = object.GetComponent<MonoBuildingConversion>()) {
            models = {building->LockedModelRef(), building->UnlockedModelRef()};
        } else if (const auto treasure = object.GetComponent<MonoTreasureSpot>()) {
            models = {treasure->ModelGuid()};
        }
        for (const std::string& model : models) {
            // A model without a collider adds no shape. A spot left without any shape meets
            // nothing in `CheckGatherTaps`.
            if (const Ref<Collider> collider = model.empty() ? nullptr : ColliderOf(model))
                shapes.push_back(collider->WorldShape().Transformed(object.LocalToWorld()));
        }
        return shapes;
    }

    /// A tap acts on the spot whose collider the ray meets first, so where a gather spot's model meets another spot's
    /// collider, the one in front takes the taps of both: a field there can no longer be tapped, and a character
    /// talks instead.
    void CheckGatherTaps(const PlacedScene& scene, const Characters& characters) {
        // One thing that takes taps, as it stands at one place. `isGather` stays false for
        // characters, which are added without giving it.
        struct Tapped {
            std::string what;
            Origin at;
            std::vector<CollisionShape> shapes;
            bool isGather = false;
        };
        std::vector<Tapped> spots;
        for (const Ref<MonoInteractableSpot>& spot : scene.All<MonoInteractableSpot>()) {
            const bool isGather = static_cast<bool>(spot->GetSceneObject()->GetComponent<MonoGatherSpot>());
            spots.push_back({KindOf(*spot, false), scene.PlaceOf(*spot), TapShapesOf(*spot), isGather});
        }
        for (const Resident& character : characters) {
            if (!character.spot) continue;
            for (const Ref<MonoNpcLocation>& place : character.places) {
                std::vector<CollisionShape> shapes;
                // The shapes are first taken as the template stands and then moved to the place. A
                // character with two places gives two entries, each with its own shapes.
                for (const CollisionShape& shape : TapShapesOf(*character.spot))
                    shapes.push_back(shape.Transformed(place->ModelParent()->LocalToWorld()));
                spots.push_back({fmt::format("{} {}", TypeNameOf<characterType>(), character.id), scene.PlaceOf(*place),
                                 std::move(shapes)});
            }
        }
        // Of two gather spots that meet, the later one written is where the author placed a spot onto the other.
        const auto isLater = [](const Origin& a, const Origin& b) {
            // Compares the file names first and the lines within one file after that; an origin
            // without a file counts as an empty name and sorts first.
            const std::string& aFile = a.file ? *a.file : std::string();
            const std::string& bFile = b.file ? *b.file : std::string();
            return std::tie(aFile, a.line) > std::tie(bFile, b.line);
        };
        for (std::size_t i = 0; i < spots.size(); ++i) {
            for (std::size_t j = 0; j < spots.size(); ++j) {
                const Tapped& gather = spots[i];
                const Tapped& other = spots[j];
                if (i == j || !gather.isGather || (other.isGather && !isLater(gather.at, other.at))) continue;
                const bool meets = std::ranges::any_of(gather.shapes, [&](const CollisionShape& shape) {
                    // One pair of shapes that meet is enough. Shapes that reach into each other by
                    // no more than `kTouch` count as neighbours, so spots may be placed side by
                    // side.
                    return std::ranges::any_of(
                        other.shapes, [&](const CollisionShape& near) { return shape.Overlaps(near, kTouch); });
                });
                if (!meets) continue;
                Fail(gather.at,
                     fmt::format("The model of {} here meets the collider of {} at {}, and a tap acts on the "
                                 "one that it meets first, so that one of them takes the other's taps; "
                                 "move the spot away until their colliders no longer meet",
                                 gather.what, other.what, Place(other.at)));
            }
        }
    }

    BakeContext& _context;
    // Compares guids without regard to case, so a reference written in other letter case still
    // finds its asset.
    std::map<std::string, std::string, LessIgnoringCase> _nameByGuid;
    // Null where no balancing container is packed; `TapShapesOf` then looks at no models of a
    // group's resources.
    Ref<BalancingDataContainer> _tables;
    /// The model of a filled gather spot, by the resource on it.
    std::map<int, std::string> _gatherModelOf;
    std::map<int, Ref<CharacterBalancingAsset>> _characters;
    std::vector<Ref<PreferredNpcLocationContainer>> _preferences;
    std::vector<Ref<QuestTaskBalancingAsset>> _tasks;
    // Holds null for a model that was looked up and has no collider, which differs from having no
    // entry yet.
    std::map<std::string, Ref<Collider>> _colliderOf;
    /// The models that `_colliderOf` reads, kept for their colliders.
    std::map<std::string, std::vector<Owned<SceneObject>>> _models;
    std::vector<PlacedScene> _scenes;
    // Filled by `Fail` and read once, at the end of `Run`.
    std::vector<std::string> _faults;
};

}  // namespace

void AddPlaceChecks(AssetKinds& kinds) {
    // A new `PlaceCheck` is made for each run, so the loaded scenes and cached models are released
    // when the check is done.
    kinds.checks.push_back([](BakeContext& context) { PlaceCheck(context).Run(); });
}

}  // namespace Pack
