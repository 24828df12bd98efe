/*
 * Tells whether an asset is of the kind that a reference wants, and words the refusal when it is
 * not. Holds judges a loaded object, while IsOfKind judges the packed record alone, which is
 * enough to tell the author where to look. Each refusal fails at the piece of data that names the
 * asset, so the fault carries its place.
 */
#include "pack/Kinds.h"

#include <algorithm>
#include <set>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Pack {
namespace {

using Engine::Data;

/// What an author calls a kind of asset: a template is loaded as its root object.
std::string KindName(const std::type_info& type) {
    return type == typeid(Engine::SceneObject) ? "Template" : Engine::SimpleTypeName(type);
}

std::string KindOf(const Engine::PackedAsset& asset) {
    if (asset.kind == Engine::AssetKind::Template) return "Template";
    return asset.kind == Engine::AssetKind::Scene ? "Scene" : asset.type;
}

std::string WithArticle(const std::string& kind) {
    // Goes by a capital vowel at the start, as type names are written: "an Icon", but "a
    // Template".
    return (kind.find_first_of("AEIOU") == 0 ? "an " : "a ") + kind;
}

// Loads nothing, so a template counts only as its root object. One whose root has the wanted
// component is not counted here, although Holds accepts it. A type that the registry does not know
// matches nothing.
bool IsOfKind(const Engine::PackedAsset& asset, const std::type_info& wanted) {
    if (asset.kind == Engine::AssetKind::Template) return Engine::TypeOf<Engine::SceneObject>().IsA(wanted);
    const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Find(asset.type);
    return asset.kind == Engine::AssetKind::DataAsset && type && type->IsA(wanted);
}

/// "art/icons/..." for the folder, or file of several, that holds the most assets of that kind.
std::string WhereKindIs(const Library& library, const std::type_info& wanted) {
    // A set, since the variants of an asset share its name and should count once.
    std::set<std::string> names;
    for (const SourceAsset& asset : library.Assets()) {
        if (IsOfKind(asset.packed, wanted)) names.insert(asset.packed.name);
    }
    std::map<std::string, int> counts;
    for (const std::string& name : names) {
        // "art/icons#star" and "art/icons#moon" both count for "art/icons#", and "art/signs/exit"
        // for "art/signs/", so the hint becomes " (art/icons#...)". A name with neither sign has
        // no folder to point to and is left out.
        const std::size_t end = name.find('#') != std::string::npos ? name.find('#') : name.rfind('/');
        if (end != std::string::npos) ++counts[name.substr(0, end + 1)];
    }
    // The map is sorted and the first of equal counts is taken, so the hint is the same on each
    // run.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; });
    return most == counts.end() ? "" : " (" + most->first + "...)";
}

}  // namespace

bool Holds(Engine::Object& asset, Engine::WantedType wanted) {
    if (wanted.cast(&asset)) return true;
    if (const auto* root = dynamic_cast<Engine::SceneObject*>(&asset)) {
        // Only the components of the root are tried, not those of objects below it.
        for (const Engine::Owned<Engine::Component>& component : root->ComponentsInPlace()) {
            if (wanted.cast(component.Get())) return true;
        }
    }
    return false;
}

void RefuseKind(const Data& reference, const std::string& field, Engine::WantedType wanted, const SourceAsset& target,
                const Library& library) {
    const std::string kind = WithArticle(KindName(*wanted.type));
    reference.Fail(field + " wants " + kind + ", but " + target.packed.name + " is " +
                   WithArticle(KindOf(target.packed)) + "; name " + kind + WhereKindIs(library, *wanted.type));
}

void RefuseAsTemplate(const Data& path, const SourceAsset& target, const Library& library) {
    path.Fail("'" + path.AsText() + "' is " + WithArticle(KindOf(target.packed)) + ", no template; place a template" +
              WhereKindIs(library, typeid(Engine::SceneObject)) +
              " instead: a model, or an asset written as template: {...} in a .yaml file");
}

void RefuseGuidsOfOtherKinds(const Engine::TypeInfo& type, const Data& data, const Library& library,
                             const std::map<std::string, std::string, Engine::LessIgnoringCase>& nameByGuid,
                             const std::function<Engine::Ref<Engine::Object>(const std::string&)>& load) {
    for (const Engine::FieldInfo& field : type.fields) {
        if (!field.guidsOf.type) continue;
        // A type with a shorthand field may be written as that field's bare value instead of a
        // map, and the whole data is then the field. A field that is not written is left alone.
        const Data* written = data.IsMap()                        ? data.Find(field.name)
                              : type.shorthandField == field.name ? &data
                                                                  : nullptr;
        if (!written) continue;
        // A single GUID is looked at as a list of one.
        for (const Data& guid : written->IsList() ? written->Items() : std::span(written, 1)) {
            const auto name = guid.IsScalar() ? nameByGuid.find(guid.Scalar()) : nameByGuid.end();
            // A GUID that names no asset of the library is not refused here.
            if (name == nameByGuid.end()) continue;
            // Exactly as the game loads it: a scene is no asset to load, and a template is its root.
            const Engine::Ref<Engine::Object> asset = load(name->second);
            if (!asset || !field.guidsOf.cast(asset.Get()))
                RefuseKind(guid, field.name, field.guidsOf, library.Named(Data(name->second)), library);
        }
    }
}

}  // namespace Pack
