/*
 * Builds objects from packed assets and resolves the references in their fields. ReadAsset makes a
 * template's tree or a data asset; each reference met on the way goes to Resolve, which tells
 * apart a link within the trees, a path to another asset and an asset written in place. Paths
 * become late links that search the store when asked, while the other two are resolved at once.
 * Match and ResolveLink also accept a component of the object found when the field wants that
 * type.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

// A reference by path that loads nothing while the field is read, so two assets that name each
// other can both be read.
class AssetReader::LateAsset : public Detail::LateTarget {
public:
    LateAsset(AssetStore& store, Data path, WantedType wanted)
        : _store(&store), _path(std::move(path)), _wanted(wanted) {}

    std::pair<Object*, void*> Find() override {
        // Only a success is remembered: while the asset cannot be found, each request searches the
        // store again and gives an empty pair.
        if (!_found && _store) _found = _store->Find(_path.AsText());
        return _found ? Match(*_found, _wanted, _path) : std::pair<Object*, void*>();
    }

private:
    Ref<AssetStore> _store;
    Data _path;
    WantedType _wanted;
    /// Every copy of the reference asks again, and some are copied in each frame.
    Ref<Object> _found;
};

Owned<Object> AssetReader::ReadAsset(const PackedAsset& packed) {
    if (packed.kind == AssetKind::Template) return ReadTrees({&packed.data, 1}).front();
    const auto asset =
        TypeRegistry::Get().Create(packed.type, WantedType::Of<DataAsset>(), packed.data).As<DataAsset>();
    // Cuts after the last slash or hash: 'Items/Chest#Key' becomes 'Key', and a name with neither
    // stays whole. It is set before the fields are read, so a name in the content replaces it.
    asset->SetName(packed.name.substr(packed.name.find_last_of("/#") + 1));
    TypeRegistry::Get().Of(*asset).Read(TypeInfo::AddressOf(*asset), packed.data, *this);
    return asset;
}

std::vector<Owned<SceneObject>> AssetReader::ReadTrees(std::span<const Data> roots) {
    std::vector<Owned<SceneObject>> trees;
    // All trees are created before any field is read, because a link may point to an object that
    // comes later or stands in another tree.
    for (const Data& root : roots) trees.push_back(_trees.Create(root));
    // Stays set for the rest of this reader's life and sends assets written in place to the trees.
    _isReadingTrees = true;
    _trees.ReadFields(*this);
    return trees;
}

Detail::Link AssetReader::Resolve(const Data& data, WantedType wanted) {
    if (data.GetKind() == Data::Kind::Link) return ResolveLink(data, wanted);
    // A scalar is the path of another asset; anything with structure is an asset written in place.
    return data.IsScalar() ? ResolvePath(data, wanted) : ReadInPlace(data, wanted);
}

Detail::Link AssetReader::ResolvePath(const Data& path, WantedType wanted) {
    return Detail::Link::Late(new LateAsset(_store, path, wanted));
}

std::pair<Object*, void*> AssetReader::Match(Object& asset, WantedType wanted, const Data& path) {
    // The asset itself goes first, then the components on its root in their order. A field that
    // wants a component can therefore name a template.
    if (void* target = wanted.cast(&asset)) return {&asset, target};
    if (const auto* root = dynamic_cast<SceneObject*>(&asset)) {
        for (const Owned<Component>& component : root->ComponentsInPlace()) {
            if (void* target = wanted.cast(component.Get())) return {component.Get(), target};
        }
    }
    path.Fail("'" + NameOfAsset(asset) + "' is no " + SimpleTypeName(*wanted.type) + " and has none");
}

Detail::Link AssetReader::ResolveLink(const Data& link, WantedType wanted) const {
    const auto [object, typeName] = _trees.Linked(link);
    if (typeName.empty()) {
        const auto [found, target] = Match(*object, wanted, link);
        // The cast may yield an address inside the object, such as that of an interface, so the
        // lifetime is taken from the object itself.
        return {target, Detail::LifetimeOf(found)};
    }
    for (const Owned<Component>& component : object->ComponentsInPlace()) {
        void* target = wanted.cast(component.Get());
        // Both must hold: the component fits the field, and it is of the type the link names. A
        // component of the named type that does not fit is passed over.
        if (target && TypeRegistry::Get().Of(*component).IsA(typeName)) return {target, component.Life()};
    }
    link.Fail("'" + object->Name() + "' has no " + typeName + " that is a " + SimpleTypeName(*wanted.type));
}

std::pair<Ref<Object>, std::string> AssetReader::ResolveOperation(const Data& link) {
    if (link.GetKind() != Data::Kind::Link) link.Fail("expected an operation, written ^Name:Operation");
    const auto [object, operation] = _trees.Linked(link);
    // Components are asked before their object, so an operation of a component hides one of the
    // same name on the object. The names passed on the way are collected for the suggestion in the
    // error.
    std::vector<Object*> candidates;
    for (const Owned<Component>& component : object->ComponentsInPlace()) candidates.push_back(component.Get());
    candidates.push_back(object);

    std::vector<std::string> known;
    for (Object* candidate : candidates) {
        const TypeInfo& type = TypeRegistry::Get().Of(*candidate);
        if (type.FindOperation(operation)) return {candidate, operation};
        for (const OperationInfo& each : type.operations) known.push_back(each.name);
    }
    link.Fail("'" + object->Name() + "' has no operation '" + operation + "'" + SuggestNearest(operation, known));
}

Detail::Link AssetReader::ReadInPlace(const Data& data, WantedType wanted) {
    const Data* named = data.Find("asset");
    // Without an 'asset' entry, the type the field wants is the one created.
    const std::string typeName = named ? named->AsText() : SimpleTypeName(*wanted.type);
    const Owned<Object> asset = TypeRegistry::Get().Create(typeName, wanted, named ? *named : data);
    if (!asset.As<DataAsset>())
        data.Fail("only a data asset can be written in place; link a " + typeName + " with ^Name");
    TypeRegistry::Get().Of(*asset).Read(TypeInfo::AddressOf(*asset), data, *this, {"asset"});
    if (_isReadingTrees) {
        // Decides who owns the asset: the trees it was written in, or this reader until
        // AssetBundle::Load takes the list over and destroys it with the bundle.
        _trees.Keep(asset);
    } else {
        _assetsInPlace.push_back(asset);
    }
    // Comes after the fields are read, so the asset is not enabled half filled.
    _store.Enable(*asset);
    return {wanted.cast(asset.Get()), asset.Life()};
}

}  // namespace Engine
