#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/api/MerchantBalancingAsset.h"
#include "dialogue/api/ConversationActor.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Origins.h"
#include "engine/core/TypeRegistry.h"
#include "farming/api/MerchantDialog.h"
#include "farming/gathering/GatheringResource.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "pack/game/CheckedContent.h"
#include "pack/game/DesignChecks.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::Balancing;
using namespace VEK::Pelora::LocalServer;

/// A scale below this shows nothing on a screen.
constexpr double kNothing = 1e-4;
/// The sample's shop, from which others are made.
constexpr const char* kShop = "ui/merchant/shop";
/// The models of filled gather spots.
constexpr const char* kModels = "farming/gathering/models/";

/// A text field of a component or asset by its name, and where content wrote it; null when it has none of that name.
const std::string* TextField(Object& value, const std::string& name, Origin* at = nullptr) {
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    if (!field || *field->ops->type != typeid(std::string)) return nullptr;
    const char* address = static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset;
    if (at) *at = OriginBook::Find(address, typeid(std::string));
    return reinterpret_cast<const std::string*>(address);
}

Origin FieldOrigin(Object& value, const std::string& name) {
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    if (!field) return {};
    return OriginBook::Find(static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset, *field->ops->type);
}

/// Checks of what the player sees of quests, characters and shops: what packs and then shows the game wrongly.
class ShownCheck : CheckedContent {
public:
    using CheckedContent::CheckedContent;

    void Run() {
        if (_tables) CheckQuestsAreInTheirChapters();
        for (const Ref<CharacterBalancingAsset>& character : _characters) CheckSpotOf(*character);
        for (const Ref<QuestTaskBalancingAsset>& task : _tasks) {
            for (const auto& conversation : task->Conversations()) {
                CheckSpeaker(conversation.CharacterId, conversation.ConversationGuid,
                             Or(OriginOf(conversation.ConversationGuid), OriginOf(conversation)));
            }
        }
        SayMiscast();
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.kind == AssetKind::Scene) {
                for (const Data& object : asset.data.Items()) CheckScale(object, false);
            }
        }
        SayFaults();
    }

private:
    /// The journal shows a quest only on the page of the chapter asset that lists it.
    void CheckQuestsAreInTheirChapters() {
        for (const Ref<QuestBalancingAsset>& quest : _quests) {
            const Ref<questType> row = _tables->GetBalancingDataWithId<questType>(quest->Id());
            if (!row) continue;
            const auto chapter = std::ranges::find_if(
                _chapters, [&](const Ref<ChapterBalancingAsset>& each) { return each->Id() == row->chapterId; });
            if (chapter == _chapters.end()) continue;
            const auto& listed = (*chapter)->Quests();
            if (std::ranges::find(listed, quest) != listed.end()) continue;
            Fail(OriginOf(*quest),
                 fmt::format("{} {} is of chapter {}{}, but the chapter's asset{} does not list it under "
                             "_questBalancingAssets, so the journal never shows the quest; list {} there",
                             TypeNameOf<questType>(), row->id, row->chapterId, Written(OriginOf(*row)),
                             Written(OriginOf(listed)), _questNames.at(quest.Get())));
        }
    }

    /// A placed object scaled to nothing on an axis shows nothing of itself or what lies below it, and takes no tap,
    /// while the server may still fill its spots. What the game places itself, such as a resource on a spot, may grow
    /// from nothing, and layout may shrink a widget to nothing on purpose: only what a scene places is checked, and
    /// no widget.
    void CheckScale(const Data& object, bool isUi) {
        if (!object.IsMap()) return;
        const PackedAsset* from = nullptr;
        if (const Data* name = object.Find("from"); name && name->IsScalar()) {
            from = Exists(NameOf(name->Scalar())) ? Packed(NameOf(name->Scalar())) : nullptr;
            if (from && from->kind != AssetKind::Template) from = nullptr;
        }
        isUi = isUi || IsUi(object);
        const Data* scale = object.Find("scale");
        if (scale && !isUi && scale->origin.file) {
            const std::vector<Data> axes = scale->IsList() ? scale->Children() : std::vector<Data>(3, *scale);
            for (std::size_t axis = 0; axis < axes.size() && axis < 3; ++axis) {
                if (!axes[axis].IsScalar() || std::abs(axes[axis].AsNumber()) >= kNothing) continue;
                Fail(scale->origin, fmt::format("this object is scaled to nothing along {}, so neither it nor what "
                                                "lies below it can be seen or tapped; give each axis a scale above 0",
                                                "xyz"[axis]));
                break;
            }
        }
        if (from && _placedTemplates.insert({from->name, isUi}).second) CheckScale(from->data, isUi);
        if (const Data* children = object.Find("children")) {
            for (const Data& child : children->Items()) CheckScale(child, isUi);
        }
        if (const Data* overrides = object.Find("overrides"); overrides && overrides->IsMap()) {
            for (const Data& child : overrides->Children()) CheckScale(child, isUi);
        }
    }

    /// A widget is laid out in a canvas, or drawn in the UI layer.
    bool IsUi(const Data& object) const {
        if (object.Find("UiRect") || object.Find("Canvas")) return true;
        if (const Data* layer = object.Find("layer"); layer && layer->IsScalar() && layer->Scalar() == "UI")
            return true;
        const Data* name = object.Find("from");
        if (!name || !name->IsScalar() || !Exists(NameOf(name->Scalar()))) return false;
        const PackedAsset* from = Packed(NameOf(name->Scalar()));
        return from && from->kind == AssetKind::Template && IsUi(from->data);
    }

    /// The character that a conversation actor plays; 0 for the player or an actor of nobody.
    static int CharacterOf(ConversationActor* actor) {
        return actor && actor->Balancing() ? actor->Balancing()->Id() : 0;
    }

    /// The actor of a template, as the template is placed.
    ConversationActor* ActorNamed(const std::string& name) {
        if (const auto known = _actorTrees.find(name); known != _actorTrees.end())
            return known->second.empty() ? nullptr
                                         : known->second.front()
                                               ->GetComponentInChildren<ConversationActor>(Search::IncludeInactive)
                                               .Get();
        std::vector<Owned<SceneObject>>& trees = _actorTrees[name];
        if (Exists(name) && Packed(name) && Packed(name)->kind == AssetKind::Template)
            trees = _context.LoadTrees(Data(name));
        return trees.empty() ? nullptr
                             : trees.front()->GetComponentInChildren<ConversationActor>(Search::IncludeInactive).Get();
    }

    /// One actor playing another character than the one whose conversation or shop it appears in.
    struct Miscast {
        std::string place;
        Origin at;
        std::string fault;
    };

    /// Where one actor appears in several places of one character that it does not play, the actor is likely at
    /// fault; else the place that names it.
    void NoteMiscast(ConversationActor& actor, const std::string& actorName, int characterId, Miscast miscast) {
        auto& group = _miscasts[{actorName, characterId}];
        if (group.empty()) _actors[actorName] = &actor;
        if (std::ranges::count(group, miscast.place, &Miscast::place) == 0) group.push_back(std::move(miscast));
    }

    void SayMiscast() {
        for (const auto& [key, group] : _miscasts) {
            const auto& [actorName, characterId] = key;
            if (group.size() == 1) {
                Fail(group.front().at, group.front().fault);
                continue;
            }
            ConversationActor& actor = *_actors.at(actorName);
            Fail(Or(FieldOrigin(actor, "_balancing"), OriginOf(actor)),
                 fmt::format("the actor {} plays {} {}, but it stands for {} {} in {} places, such as {}; make its "
                             "_balancing the asset of {} {}, or name another actor in those places",
                             actorName, TypeNameOf<characterType>(), CharacterOf(&actor), TypeNameOf<characterType>(),
                             characterId, group.size(), group.front().place, TypeNameOf<characterType>(), characterId));
        }
    }

    /// A character's own spot opens only its own shop and conversations.
    void CheckSpotOf(const CharacterBalancingAsset& character) {
        const std::string spot = NameOf(character.CharacterNpcSpotRef());
        if (!Exists(spot)) return;
        for (const Owned<SceneObject>& root : _context.LoadTrees(Data(spot))) {
            for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
                Origin at;
                if (const std::string* shop = TextField(*component, "_merchantBalancingAssetGuid", &at))
                    CheckShop(character, NameOf(*shop), Or(at, OriginOf(*component)));
                if (const std::string* dialog = TextField(*component, "_merchantDialogRef", &at))
                    CheckShopDialog(NameOf(*dialog), Or(at, OriginOf(*component)));
                if (const std::string* talk = TextField(*component, "_conversation", &at))
                    CheckSpeaker(character.Id(), *talk, Or(at, OriginOf(*component)));
            }
        }
    }

    /// A trade action opens its dialog as a shop, which it cannot be without a `MerchantDialog` at its root.
    void CheckShopDialog(const std::string& dialog, const Origin& at) {
        // A name that no asset has is refused where it is read.
        if (!Exists(dialog) || !_saidDialogs.insert(at.Where()).second) return;
        if (Packed(dialog)->kind == AssetKind::Template) {
            for (const Owned<SceneObject>& root : _context.LoadTrees(Data(dialog))) {
                if (root->GetComponent<MerchantDialog>()) return;
            }
        }
        Fail(at, fmt::format("this trade action opens {}, which is no shop: its root has no MerchantDialog, so a tap "
                             "on the trade button opens nothing; name {}, or a template made from it",
                             dialog, kShop));
    }

    void CheckShop(const CharacterBalancingAsset& character, const std::string& shop, const Origin& at) {
        if (!Exists(shop)) return;
        const auto merchant = _context.LoadAsset(Data(shop)).As<MerchantBalancingAsset>();
        Origin actorAt;
        const std::string* actorGuid = merchant ? TextField(*merchant, "_conversationActorRef", &actorAt) : nullptr;
        if (!actorGuid || !Exists(NameOf(*actorGuid))) return;
        const std::string actorName = NameOf(*actorGuid);
        ConversationActor* actor = ActorNamed(actorName);
        const int keeper = CharacterOf(actor);
        if (keeper == 0 || keeper == character.Id()) return;
        NoteMiscast(
            *actor, actorName, character.Id(),
            {"the shop " + shop + Written(at), at,
             fmt::format(
                 "this spot of {} {} opens the shop {}, whose actor {}{} is {} {}, so that one stands in "
                 "the shop with its goods; open a shop whose _conversationActorRef is an actor of {} {}, or make that "
                 "the shop's actor",
                 TypeNameOf<characterType>(), character.Id(), shop, actorName, Written(actorAt),
                 TypeNameOf<characterType>(), keeper, TypeNameOf<characterType>(), character.Id())});
    }

    /// A conversation given to a character is spoken by that character's actor, or the player sees another face and
    /// name.
    void CheckSpeaker(int characterId, const std::string& conversationGuid, const Origin& at) {
        const std::string conversation = NameOf(conversationGuid);
        const PackedAsset* packed = Exists(conversation) ? Packed(conversation) : nullptr;
        const Data* written = packed ? packed->data.Find("actors") : nullptr;
        if (!written || !written->IsMap()) return;
        std::vector<std::string> others;
        ConversationActor* other = nullptr;
        std::string otherName;
        for (const std::string& role : written->Keys()) {
            const std::string& actorName = (*written)[role].Scalar();
            ConversationActor* played = ActorNamed(actorName);
            const int speaker = CharacterOf(played);
            if (speaker == characterId) return;
            if (speaker == 0) continue;
            others.push_back(fmt::format("{} as {} {}", role, TypeNameOf<characterType>(), speaker));
            if (!other) other = played, otherName = actorName;
        }
        if (!other) return;
        NoteMiscast(*other, otherName, characterId,
                    {"the conversation " + conversation + Written(at), at,
                     fmt::format("the conversation {} is given to {} {}, but its actors play {}, so the player sees "
                                 "another face and name; give it to that character, or name an actor of {} {} under "
                                 "its actors",
                                 conversation, TypeNameOf<characterType>(), characterId, Join(others, " and "),
                                 TypeNameOf<characterType>(), characterId)});
    }

    std::map<std::pair<std::string, int>, std::vector<Miscast>> _miscasts;
    std::map<std::string, ConversationActor*> _actors;
    std::set<std::pair<std::string, bool>> _placedTemplates;
    std::map<std::string, std::vector<Owned<SceneObject>>> _actorTrees;
    std::set<std::string> _saidDialogs;
};

/// A filled gather spot shows the model that its resource's presentation names, with a `GatheringResource` at its
/// root, which takes the spot's taps; without one the spot stays empty and cannot be gathered.
class GatherModelCheck {
public:
    GatherModelCheck(BakeContext& context, const Design& design) : _context(context), _design(design) {
        for (const PackedAsset& asset : context.Assets()) {
            _byGuid[GuidOf(asset.name)] = &asset;
            const Data* id = asset.type == "ResourceBalancingAsset" ? asset.data.Find("_id") : nullptr;
            if (id && id->IsScalar()) _presentationOf.emplace(static_cast<int>(id->AsInteger()), &asset);
            if (asset.kind == AssetKind::Scene) NoteSpots(asset);
        }
    }

    void Run() {
        ContentFaults faults;
        std::set<int> checked;
        for (const gatherGroupType& group : _design.gatherGroups) {
            for (const gatherItemType& item : group.gatherItem) {
                if (const auto own = _showsOwnModel.find(group.id); own != _showsOwnModel.end() && own->second)
                    continue;
                if (!checked.insert(item.resourceId).second) continue;
                faults.Collect([&] { Check(group, item); });
            }
        }
        faults.ThrowIfAny();
    }

private:
    /// A spot with a model of its own shows that one whatever it is filled with.
    void NoteSpots(const PackedAsset& scene) {
        for (const Owned<SceneObject>& root : _context.LoadTrees(Data(scene.name))) {
            for (const Ref<MonoGatherSpot>& spot :
                 root->GetComponentsInChildren<MonoGatherSpot>(Search::IncludeInactive)) {
                const bool hasOwn = !spot->VisualOverride().empty();
                const auto [group, isNew] = _showsOwnModel.emplace(spot->BalancingGatherGroupId(), hasOwn);
                if (!isNew) group->second = group->second && hasOwn;
            }
        }
    }

    void Check(const gatherGroupType& group, const gatherItemType& item) {
        // A resource without presentation is refused by the mapping's own check.
        const auto presentation = _presentationOf.find(item.resourceId);
        if (presentation == _presentationOf.end()) return;
        const resourceType* resource = _design.resources.Find(item.resourceId);
        const std::string named =
            fmt::format("resource {}{}", item.resourceId, resource ? " (" + resource->name + ")" : std::string());
        const Data& asset = presentation->second->data;
        const Data* model = asset.Find("_worldVisualTemplateRef");
        if (!model || model->IsNull() || model->AsText().empty()) {
            const Origin at = OriginOf(item).file ? OriginOf(item) : OriginOf(group);
            at.Fail(
                fmt::format("gatherGroupType {} yields {}, but its presentation {}{} names no "
                            "_worldVisualTemplateRef, so the group's spots stay empty and cannot be tapped; give "
                            "it the model of a filled spot, one of {}, or let the group yield another resource",
                            group.id, named, presentation->second->name, Written(asset.origin), kModels));
        }
        const auto target = _byGuid.find(model->AsText());
        const bool isTemplate = target != _byGuid.end() && target->second->kind == AssetKind::Template;
        bool isGatherModel = false;
        if (isTemplate) {
            for (const Owned<SceneObject>& root : _context.LoadTrees(Data(target->second->name))) {
                isGatherModel = isGatherModel || root->GetComponent<GatheringResource>();
            }
        }
        if (isGatherModel) return;
        const std::string what = !isTemplate ? "names no template"
                                             : "names " + target->second->name +
                                                   ", which is no gather model: its root has no GatheringResource";
        model->Fail(
            fmt::format("the model of {} on a filled gather spot of gatherGroupType {}{} {}, so the game logs "
                        "an error each time that it fills a spot with it, and adds one of its own; name one of {}, "
                        "or make a model from {}resource",
                        named, group.id, Written(OriginOf(group)), what, kModels, kModels));
    }

    BakeContext& _context;
    const Design& _design;
    std::map<std::string, const PackedAsset*> _byGuid;
    std::map<int, const PackedAsset*> _presentationOf;
    /// By gather group: whether each of its spots shows a model of its own.
    std::map<int, bool> _showsOwnModel;
};

}  // namespace

void AddShownChecks(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) { ShownCheck(context).Run(); });
    AddDesignCheck(kinds, [](BakeContext& context, const Design& design) { GatherModelCheck(context, design).Run(); });
}

}  // namespace Pack
