/*
 * Loads the whole library into one store and checks it in passes, collecting faults instead of
 * stopping at the first. The data assets are read first, then each asset is read again by a
 * CheckingReader, which runs the checks of its values and components, and last come the checks
 * that look across assets. A later pass starts only if the earlier ones leave it something sound
 * to look at. All of them share one Surroundings, which holds the store, the GUIDs and the names
 * of unbaked assets. Reading also records the references of each asset, which the bundling needs
 * afterwards.
 */
#include "pack/Checking.h"

#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "pack/Baking.h"
#include "pack/Kinds.h"

namespace Pack {
namespace {

using namespace Engine;

/// Thrown by a check that would read an asset which could not be baked, to end the check unsaid.
struct OfAnUnbakedAsset {};

/// The whole content, loaded without checks, for references and checks to look at.
struct Surroundings {
    explicit Surroundings(const Library& library) : library(library) {
        // As one bundle, so that a reference finds its target whichever bundle that will be packed
        // into.
        store.Open(library.AsOneBundle());
        for (const SourceAsset& asset : library.Assets()) {
            nameByGuid[GuidOf(asset.packed.name)] = asset.packed.name;
            // Its baker left the key where it failed.
            if (asset.packed.kind == AssetKind::DataAsset && asset.packed.data.Find("bake"))
                unbaked.insert(asset.packed.name);
        }
    }

    // Checks load assets through this and not straight from the store, so that none blames an
    // asset for what its baking left undone. What it throws is no std::exception, so it passes the
    // handlers for those and ends only where it is caught by name.
    Ref<Object> Find(const std::string& name) {
        if (unbaked.contains(name)) throw OfAnUnbakedAsset();
        return store.Find(name);
    }

    const Library& library;
    AssetStore store{AssetStore::Hooks::Skip};
    // From GUID to asset name, with letter case ignored, so that a GUID typed in capitals is found
    // too.
    std::map<std::string, std::string, LessIgnoringCase> nameByGuid;
    // Filled by CheckAt::AllOf on the first question for a type, so that later checks need not go
    // through the library again.
    std::map<std::string, std::vector<Ref<Object>>> assetsByType;
    std::set<std::string> unbaked;
};

// Ties a check to the place in the source that its value was read from: whatever the check refuses
// through Fail is reported there.
class CheckAt : public ContentCheck {
public:
    CheckAt(Surroundings& surroundings, const Data& where) : _surroundings(surroundings), _where(where) {}

    void Run(const TypeInfo& type, void* value) {
        // Comes before the type's own checks, and a refusal ends the run, so those checks do not
        // meet a GUID that names an asset of another kind.
        RefuseGuidsOfOtherKinds(type, _where, _surroundings.library, _surroundings.nameByGuid,
                                [this](const std::string& name) { return _surroundings.Find(name); });
        for (const auto& check : type.checks) check(value, *this);
    }

    void RunAcross(const TypeInfo& type, void* value) {
        for (const auto& check : type.acrossChecks) check(value, *this);
    }

    void Fail(const std::string& message) const override { _where.Fail(message); }

private:
    std::vector<Ref<Object>> AllOf(const std::type_info& type) const override {
        if (const auto known = _surroundings.assetsByType.find(type.name());
            known != _surroundings.assetsByType.end()) {
            return known->second;
        }
        std::vector<Ref<Object>> assets;
        for (const SourceAsset& asset : _surroundings.library.Assets()) {
            const TypeInfo* assetType = TypeRegistry::Get().Find(asset.packed.type);
            if (assetType && assetType->IsA(type)) assets.push_back(_surroundings.Find(asset.packed.name));
        }
        // Stored only when the list is complete, since an unbaked asset throws out of the loop
        // above.
        return _surroundings.assetsByType[type.name()] = assets;
    }

    // A GUID that names no asset gives null, while one that names an unbaked asset throws and so
    // ends the check.
    Ref<Object> FindByGuid(const std::string& guid) const override {
        const auto found = _surroundings.nameByGuid.find(guid);
        return found == _surroundings.nameByGuid.end() ? nullptr : _surroundings.Find(found->second);
    }

    Surroundings& _surroundings;
    const Data& _where;
};

class CheckingReader : public AssetReader {
public:
    CheckingReader(Surroundings& surroundings, SourceAsset& asset)
        : AssetReader(surroundings.store), _surroundings(surroundings), _asset(asset) {}

    /// Says the fault of each value and component that a check refuses, and that of reading, which ends it.
    void Run() {
        try {
            _faults.Collect([this] {
                const PackedAsset& packed = _asset.packed;
                if (packed.kind == AssetKind::DataAsset) {
                    ReadAsset(packed);
                    return;
                }
                // A scene is a list of trees and a template a single one, which is passed as a
                // span of one. The result is held in a variable so that it lives until the
                // components have been checked.
                const auto trees =
                    ReadTrees(packed.kind == AssetKind::Scene ? packed.data.Items() : std::span(&packed.data, 1));
                CheckComponents();
            });
        } catch (const OfAnUnbakedAsset&) {
            // Faults found before the unbaked asset was met belong to this asset and are said.
            // Without any, the exception goes on to the caller, which drops it, as the fault of
            // baking is known already.
            _faults.ThrowIfAny();
            throw;
        }
        _faults.ThrowIfAny();
    }

    bool IsChecking() const override { return true; }

    void Check(const TypeInfo& type, void* value, const Data& data) override {
        // A component is known by the address of its data, not by its content. It is left for
        // CheckComponents, and would otherwise be checked twice, the first time with its tree half
        // read.
        const auto isThis = [&](const TreeBuilder::Entry& entry) { return entry.fields == &data; };
        if (std::ranges::any_of(_trees.Components(), isThis)) return;
        // Each value is collected on its own, so that a refused one does not keep the rest of the
        // asset from being read.
        _faults.Collect([&] { CheckAt(_surroundings, data).Run(type, value); });
    }

private:
    Detail::Link ResolvePath(const Data& path, WantedType wanted) override {
        const SourceAsset& source = _surroundings.library.Named(path);
        const std::string& name = source.packed.name;
        const Ref<Object> asset = _surroundings.Find(name);
        if (!asset) path.Fail("the scene '" + name + "' can be named only by !guid");
        if (!Holds(*asset, wanted)) RefuseKind(path, "this field", wanted, source, _surroundings.library);
        // Recorded only once the reference is accepted. RefuseBarePaths tells by it which paths
        // were read as references, and the Bundler derives the built-in store and the dependencies
        // of bundles from it.
        _asset.references.insert(name);
        const auto [object, target] = Match(*asset, wanted, path);
        return {target, Detail::LifetimeOf(object)};
    }

    /// Components are checked once their whole tree is read, and may prepare its text fields.
    void CheckComponents() {
        // `text` refers to the string inside the live component and `asWritten` is a copy of it,
        // so comparing the two later shows whether a check has changed it.
        struct TextField {
            Data* fields;
            const std::string& name;
            const std::string& text;
            std::string asWritten;
        };
        std::vector<TextField> texts;
        // Finishes before the first check runs, since a copy taken later could already hold a
        // change and hide it.
        for (const auto [component, fields] : _trees.Components()) {
            const auto* address = static_cast<const char*>(TypeInfo::AddressOf(*component));
            for (const FieldInfo& field : TypeRegistry::Get().Of(*component).fields) {
                if (*field.ops->type != typeid(std::string)) continue;
                // The offset counts from the address that TypeInfo gives for the object, and the
                // test of the type above is what makes the cast valid.
                const auto& text = *reinterpret_cast<const std::string*>(address + field.offset);
                texts.push_back({const_cast<Data*>(fields), field.name, text, text});
            }
        }
        for (const auto [component, fields] : _trees.Components()) {
            _faults.Collect([&] {
                CheckAt(_surroundings, *fields)
                    .Run(TypeRegistry::Get().Of(*component), TypeInfo::AddressOf(*component));
            });
        }
        for (const TextField& field : texts) {
            // Puts a prepared text into the data that the tree was read from, so that it is packed
            // as prepared. Texts that no check has changed are not written, so defaults do not
            // appear in the data.
            if (field.text != field.asWritten) field.fields->Set(field.name, field.text);
        }
    }

    Surroundings& _surroundings;
    SourceAsset& _asset;
    ContentFaults _faults;
};

/// A path that was read as a mere text was meant as a GUID.
void RefuseBarePaths(const Data& data, const SourceAsset& asset, const Surroundings& surroundings) {
    for (const Data& child : data.Children()) RefuseBarePaths(child, asset, surroundings);
    const std::string& text = data.Scalar();
    // Only a plain scalar with a "/" or "#" is suspected, so a text in quotes passes, and so does
    // a plain word that happens to be the name of an asset.
    if (data.GetKind() != Data::Kind::Plain || text.find_first_of("/#") == std::string::npos) return;
    // Needs the references that CheckingReader::Run has recorded. If "art/ui/logo" is an asset but
    // not among them, the field took it as a text, and it is refused.
    if (!asset.references.contains(text) && surroundings.nameByGuid.contains(GuidOf(text))) {
        data.Fail("this field takes a text; write '!guid " + text + "', or put the name in quotes");
    }
}

/// Reads a data asset, with each fault that it meets worded as `kinds` explains it.
void ReadExplained(Surroundings& surroundings, const SourceAsset& asset, const AssetKinds& kinds) {
    try {
        surroundings.Find(asset.packed.name);
    } catch (const ContentError& error) {
        if (!kinds.explainReading) throw;
        ContentFaults explained;
        // One error can carry several faults, and each is explained separately, so that none is
        // lost.
        for (const std::string& fault : error.Faults())
            explained.Add(ContentError(kinds.explainReading(fault, surroundings.library.Assets())));
        explained.ThrowIfAny();
    }
}

}  // namespace

void Check(Library& library, const AssetKinds& kinds, ContentFaults baking) {
    const OriginBook origins;  // for the checks across records, which read other assets than the one checked
    Surroundings surroundings(library);
    ContentFaults faults = std::move(baking);
    bool isRead = true;
    const auto collect = [&](const SourceAsset& asset, const auto& step) {
        try {
            // The step has to stand left of the &&: the other way round, the first failure would
            // keep all later steps from running, and their faults would go unsaid.
            isRead = faults.Collect(step) && isRead;
        } catch (const OfAnUnbakedAsset&) {
        } catch (const std::exception& error) {
            // An error of another kind brings no place in the source, so the asset's name is put
            // before it.
            faults.Add(ContentError(asset.packed.name + ": " + error.what()));
            isRead = false;
        }
    };
    // A check that follows a reference into an asset which cannot be read would find it empty and report a fault of
    // its own. So the data assets are read first, and a fault there stops the packer before the checks.
    for (const SourceAsset& asset : library.Assets()) {
        if (asset.packed.kind == AssetKind::DataAsset)
            collect(asset, [&] { ReadExplained(surroundings, asset, kinds); });
    }
    // Asks whether reading went well and not whether there are no faults, so that a fault of
    // baking does not hold up the checks of the other assets.
    if (isRead) {
        for (SourceAsset& asset : library.Assets()) {
            if (surroundings.unbaked.contains(asset.packed.name)) continue;
            collect(asset, [&] {
                CheckingReader(surroundings, asset).Run();
                RefuseBarePaths(asset.packed.data, asset, surroundings);
            });
        }
    }
    // These read other assets than their own, as a whole, which are now known to be sound.
    if (faults.Empty()) {
        for (const SourceAsset& asset : library.Assets()) {
            if (asset.packed.kind != AssetKind::DataAsset) continue;
            collect(asset, [&] {
                const Ref<Object> object = surroundings.store.Find(asset.packed.name);
                if (!object) return;
                CheckAt(surroundings, asset.packed.data)
                    .RunAcross(TypeRegistry::Get().Of(*object), TypeInfo::AddressOf(*object));
            });
        }
    }
    if (faults.Empty() && !kinds.checks.empty()) {
        const std::unique_ptr<BakeContext> context = ReadLibrary(library, &surroundings.store);
        for (const auto& check : kinds.checks) {
            // Each check has its own handler, so that one that breaks off does not keep the next
            // from running.
            try {
                faults.Collect([&] { check(*context); });
            } catch (const std::exception& error) {
                faults.Add(ContentError(std::string("A check across the content failed: ") + error.what()));
            }
        }
    }
    faults.ThrowIfAny();
}

}  // namespace Pack
