/*
 * Checks that what a gather group yields can be seen and tapped on its spots. For each packed
 * `ServerRules` asset with balancing, the check indexes the packed assets by guid and the resource
 * presentations by resource id, then goes through the groups' items. For each resource it follows
 * the presentation to its model, loads that template and looks for a `GatheringResource` on a
 * root.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/ContentFaults.h"
#include "engine/core/Origins.h"
#include "farming/gathering/GatheringResource.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

constexpr const char* kModels = "farming/gathering/models/";

// Comes with its own leading space and brackets, so that it can be put straight after a name, and
// adds nothing where the origin has no file.
std::string Written(const Origin& origin) {
    return origin.file ? " (" + origin.Where() + ")" : "";
}

/// A filled gather spot shows the model that its resource's presentation names, with a `GatheringResource` at its
/// root, which takes the spot's taps; without one the spot stays empty and cannot be gathered.
class GatherModelCheck {
public:
    GatherModelCheck(BakeContext& context, const Design& design) : _context(context), _design(design) {
        // Both maps point into the context's list of assets, so that list must not change while
        // the check lives. Of two presentations with one resource id, the first is kept.
        for (const PackedAsset& asset : context.Assets()) {
            _byGuid[GuidOf(asset.name)] = &asset;
            const Data* id = asset.type == "ResourceBalancingAsset" ? asset.data.Find("_id") : nullptr;
            if (id && id->IsScalar()) _presentationOf.emplace(static_cast<int>(id->AsInteger()), &asset);
        }
    }

    void Run() {
        ContentFaults faults;
        std::set<int> checked;
        for (const gatherGroupType& group : _design.gatherGroups) {
            for (const gatherItemType& item : group.gatherItem) {
                // A resource that several groups yield is checked once, so a fault names the first
                // group that yields it.
                if (!checked.insert(item.resourceId).second) continue;
                faults.Collect([&] { Check(group, item); });
            }
        }
        faults.ThrowIfAny();
    }

private:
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
            // The item's own place is the more exact one; the group's stands in where the item has
            // none.
            const Origin at = OriginOf(item).file ? OriginOf(item) : OriginOf(group);
            at.Fail(
                fmt::format("gatherGroupType {} yields {}, but its presentation {}{} names no "
                            "_worldVisualTemplateRef, so the group's spots stay empty and cannot be tapped; give "
                            "it the model of a filled spot, one of {}, or let the group yield another resource",
                            group.id, named, presentation->second->name, Written(asset.origin), kModels));
        }
        // The reference is a guid, which must lead to a packed template before its trees are
        // loaded. A guid that is not packed, or that belongs to an asset of another kind, gets the
        // message "names no template" instead.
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
            fmt::format("the model of {} on a filled gather spot of gatherGroupType {}{} {}, so the spot "
                        "stays empty and cannot be tapped; name one of {}, or make a model from {}resource",
                        named, group.id, Written(OriginOf(group)), what, kModels, kModels));
    }

    BakeContext& _context;
    const Design& _design;
    std::map<std::string, const PackedAsset*> _byGuid;
    std::map<int, const PackedAsset*> _presentationOf;
};

}  // namespace

void AddGatherModelChecks(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) {
        for (const PackedAsset& asset : context.Assets()) {
            if (asset.type != "ServerRules") continue;
            const auto rules = context.LoadAsset(Data(asset.name)).As<ServerRules>();
            if (!rules || !rules->balancing) continue;
            // The `Design` is a temporary that the check holds by reference. It lives to the end
            // of this statement, so `Run` has to be called here; a check stored in a variable
            // would be left with a dangling reference.
            GatherModelCheck(context, Design(*rules)).Run();
        }
    });
}

}  // namespace Pack
