/*
 * Registers one check that runs over the assets of a bake and reports trade actions whose target
 * is no shop, and shop names too wide for their sign. The constructor indexes assets and texts by
 * GUID, since content refers to both that way. Run then loads the templates that write a dialog
 * reference and inspects their components, and after that measures each shop's name against a
 * label taken from a loaded shop template. Both passes gather their faults in one collection,
 * which is raised only at the end, so one bake reports them together.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/ContentFaults.h"
#include "engine/core/Origins.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "farming/api/MerchantDialog.h"
#include "farming/merchants/MerchantShopView.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;

constexpr const char* kShop = "ui/merchant/shop";

std::string Written(const Origin& origin) {
    return origin.file ? " (" + origin.Where() + ")" : "";
}

/// A field of a component by its name, and where content wrote it; null when it has none of that name and type.
template <class T>
const T* FieldOf(Object& value, const std::string& name, Origin* at = nullptr) {
    const FieldInfo* field = TypeRegistry::Get().Of(value).FindField(name);
    // The stored type must equal T exactly, since the cast below reinterprets raw memory and would
    // misread any other type.
    if (!field || *field->ops->type != typeid(T)) return nullptr;
    const char* address = static_cast<const char*>(TypeInfo::AddressOf(value)) + field->offset;
    // The lookup takes the type as well as the address because an object and its first member can
    // share one address. Without a matching field, the caller's origin stays as it was.
    if (at) *at = OriginBook::Find(address, typeid(T));
    return reinterpret_cast<const T*>(address);
}

// Searches depth first for a map key at any level; a key that occurs only as a value does not
// count. It works on the written data, so callers can skip templates before the costlier loading
// of their trees.
bool Mentions(const Data& data, const std::string& key) {
    if (data.IsMap() && data.Find(key)) return true;
    for (const Data& child : data.Children()) {
        if (Mentions(child, key)) return true;
    }
    return false;
}

/// What a trade action opens, and the sign over a shop: a tap on a merchant opens its dialog as a shop, and the shop's
/// name is drawn on the sign under its roof.
class ShopCheck {
public:
    explicit ShopCheck(BakeContext& context) : _context(context), _textLists(context.Lists("texts")) {
        for (const PackedAsset& asset : context.Assets()) _byGuid[GuidOf(asset.name)] = &asset;
        for (const Data& texts : _textLists) {
            // Keys and children run in parallel, so index i names a text and gives its
            // translations. A text with the id "greeting" is stored under the GUID of
            // "texts#greeting"; if two lists hold the same id, the later one wins.
            for (std::size_t i = 0; i < texts.Keys().size(); ++i)
                _texts[GuidOf("texts#" + texts.Keys()[i])] = {texts.Keys()[i], &texts.Children()[i]};
        }
    }

    void Run() {
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.kind != AssetKind::Template || !Mentions(asset.data, "_merchantDialogRef")) continue;
            for (const Owned<SceneObject>& root : _context.LoadTrees(Data(asset.name))) {
                for (const Ref<Component>& component :
                     root->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
                    // Collecting per component lets the remaining ones be checked after one has
                    // failed.
                    _faults.Collect([&] { CheckDialogOf(*component); });
                }
            }
        }
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.type == "MerchantBalancingAsset") _faults.Collect([&] { CheckSign(asset); });
        }
        _faults.ThrowIfAny();
    }

private:
    void CheckDialogOf(Component& action) {
        Origin at;
        const std::string* dialog = FieldOf<std::string>(action, "_merchantDialogRef", &at);
        // Components that got the reference from the same written place are checked once, so a
        // single mistake is not reported repeatedly.
        if (!dialog || dialog->empty() || !_saidAt.insert(at.Where()).second) return;
        const auto target = _byGuid.find(*dialog);
        // A name that no asset has is refused where it is read.
        if (target == _byGuid.end()) return;
        if (target->second->kind == AssetKind::Template) {
            for (const Owned<SceneObject>& root : _context.LoadTrees(Data(target->second->name))) {
                // One root that carries the dialog itself is enough; a dialog deeper in the tree
                // does not count. A target that is no template skips this loop and goes straight
                // to the fault.
                if (root->GetComponent<MerchantDialog>()) return;
            }
        }
        (at.file ? at : OriginOf(action))
            .Fail(fmt::format("this trade action opens {}, which is no shop: its root has no MerchantDialog, so a tap "
                              "on the trade button opens nothing; name {}, or a template made from it",
                              target->second->name, kShop));
    }

    /// The label on the sign, as the shop's template lays it out.
    Ref<Label> SignLabel() {
        // The first label found serves every shop, so the templates are not loaded again for each
        // one, even if they yielded no label.
        if (_signLabel || _signTrees.size() > 0) return _signLabel;
        for (const PackedAsset& asset : _context.Assets()) {
            if (asset.kind != AssetKind::Template || !Mentions(asset.data, "MerchantShopView")) continue;
            auto& trees = _signTrees.emplace_back(_context.LoadTrees(Data(asset.name)));
            for (const Owned<SceneObject>& root : trees) {
                const auto view = root->GetComponentInChildren<MerchantShopView>(Search::IncludeInactive);
                const Ref<Label>* label = view ? FieldOf<Ref<Label>>(*view, "_titleText") : nullptr;
                if (label && *label) return _signLabel = *label;
            }
        }
        return nullptr;
    }

    void CheckSign(const PackedAsset& shop) {
        const Data* nameKey = shop.data.Find("_nameLocaKeyRef");
        const auto text = nameKey && nameKey->IsScalar() ? _texts.find(nameKey->Scalar()) : _texts.end();
        // The label is looked up only once the name is known to be a text, so a shop without one
        // loads no trees.
        const Ref<Label> label = text == _texts.end() ? nullptr : SignLabel();
        if (!label || !text->second.second->IsMap()) return;
        const Data& translations = *text->second.second;
        for (const Data& translation : translations.Children()) {
            // Each translation is measured by itself, because a name may fit in one language and
            // not in another.
            if (!translation.IsScalar() || label->Shows(translation.Scalar())) continue;
            const Vector2 room = label->GetRect()->Size();
            translation.Fail(fmt::format(
                "the text '{}' is the name of the shop {}{}, but it is wider than the shop's "
                "sign shows, {:.0f} by {:.0f} at a size of {:g}, so it spills over the roof; "
                "shorten it",
                text->second.first, shop.name, Written(nameKey->origin), room.x, room.y, label->SmallestSize()));
        }
    }

    BakeContext& _context;
    std::map<std::string, const PackedAsset*> _byGuid;
    // _texts points into these lists, so they must stay unchanged after the constructor.
    std::vector<Data> _textLists;
    /// The id and the translations of each text, by its GUID.
    std::map<std::string, std::pair<std::string, const Data*>> _texts;
    // Keeps the loaded trees alive as long as the check, because _signLabel refers to an object
    // inside them.
    std::vector<std::vector<Owned<SceneObject>>> _signTrees;
    Ref<Label> _signLabel;
    std::set<std::string> _saidAt;
    ContentFaults _faults;
};

}  // namespace

void AddShopChecks(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) { ShopCheck(context).Run(); });
}

}  // namespace Pack
