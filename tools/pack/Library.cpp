/*
 * Reads the source files into a list of named assets and makes them ready to be packed. The
 * constructor does it all in order: it reads each file, looks up the paths that the parser has
 * gathered, expands the templates placed in scenes and other templates, then bakes and checks.
 * Faults of the first stages are thrown before baking starts, since later stages rely on names
 * that resolve and trees that are whole. The index by name and the progress of expansion refer to
 * assets by their position, so the list may grow while files are read but must not be reordered.
 */
#include "pack/Library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/ContentFaults.h"
#include "engine/core/Strings.h"
#include "pack/Baking.h"
#include "pack/Checking.h"
#include "pack/Kinds.h"
#include "pack/TreeExpander.h"
#include "pack/Yaml.h"

namespace Pack {
namespace {

using Engine::AssetKind;
using Engine::Data;

/// Thrown by an asset placed from a template whose own fault has been said.
struct OfAFailedTemplate {};

/// "signs.large/exit.png" is the asset "signs/exit" in the variant "large".
std::pair<std::string, std::string> NameAndVariant(const std::string& file) {
    std::vector<std::string> pieces = Engine::Split(file, '/');
    std::string variant;
    // Each step loses what follows its last dot, but only a folder's ending is a variant, as that
    // of the file is its extension. The last folder with a dot wins: "a.b/c.d/e.png" is "a/c/e" in
    // the variant "d".
    for (std::string& piece : pieces) {
        const std::size_t dot = piece.rfind('.');
        if (dot == std::string::npos) continue;
        if (&piece != &pieces.back()) variant = piece.substr(dot + 1);
        piece.resize(dot);
    }
    return {Engine::Join(pieces, "/"), variant};
}

}  // namespace

Library::Library(const Files& sources, const AssetKinds& kinds) {
    // Each file that cannot be read is said; the names that it would give are then not looked for.
    Engine::ContentFaults unread;
    for (const auto& [file, bytes] : sources) {
        // Kept for files of every kind, so that AdviceOnMissing can tell a file that lacks an
        // entry from one that does not exist.
        _fileNames.insert(NameAndVariant(file).first);
        unread.Collect([&] { ReadFile(file, sources, kinds); });
    }
    unread.ThrowIfAny();
    // A missing name or template is said for each place, and for each asset that one of them stops.
    Engine::ContentFaults faults;
    const auto collect = [&](const auto& step) {
        try {
            faults.Collect(step);
        } catch (const OfAFailedTemplate&) {
        }
    };
    // Only the lookup matters here: Named fails at the path when nothing has that name.
    for (const Data& path : _guidPaths) collect([&] { Named(path); });
    // Runs parallel to the assets, so it is sized once all files are read, and no asset may be
    // added afterwards.
    _progress.resize(_assets.size());
    for (std::size_t i = 0; i < _assets.size(); ++i) {
        collect([&] { Expand(i); });
        // Those on the way to the fault stay unexpanded, and those placed from them are not said again.
        std::ranges::replace(_progress, Progress::Expanding, Progress::Failed);
    }
    faults.ThrowIfAny();
    // Baking runs first, as an argument, so the checks see the baked data. Its faults are passed
    // on to be said together with theirs.
    Check(*this, kinds, Bake(*this, kinds));
}

void Library::ReadFile(const std::string& file, const Files& sources, const AssetKinds& kinds) {
    const auto [name, variant] = NameAndVariant(file);
    const std::string extension = std::filesystem::path(file).extension();
    if (extension == ".yaml") {
        // The layout is no asset; PackContent parses it itself.
        if (file == kLayoutFile) return;
        const Data document = ParseYaml(file, sources.at(file), _guidPaths);
        if (document.IsNull()) {
            std::vector<std::string> keys{"asset", "assets", "scene", "template"};
            for (const auto& [key, list] : kinds.lists) keys.push_back(key);
            document.Fail("the file is empty; write in it one of " + Engine::QuotedList(keys, "or") + ", or remove it");
        }
        if (!ReadList(variant, document, kinds)) ReadYaml(name, variant, document);
    } else if (const auto importer = kinds.importers.find(extension); importer != kinds.importers.end()) {
        // The settings of "exit.png" are in "exit.png.import". They are read here with their file,
        // which is why that extension is passed over below.
        const auto settings = sources.find(file + ".import");
        Import import{name, file, sources.at(file),
                      settings == sources.end() ? Data() : ParseYaml(settings->first, settings->second, _guidPaths),
                      sources};
        importer->second(import);
        for (Engine::PackedAsset& asset : import.assets) Add(std::move(asset), variant);
    } else if (extension != ".import") {
        // No fault yet, since nothing may refer to it. The name that the file would have given is
        // kept so that Named can explain why it is missing.
        _unreadFiles.emplace(name, file);
    }
}

bool Library::ReadList(const std::string& variant, const Data& document, const AssetKinds& kinds) {
    // A list is a document whose only key is one of the kinds' own. Anything else is left to
    // ReadYaml, which refuses keys that it does not know.
    const auto kind = document.Keys().size() == 1 ? kinds.lists.find(document.Keys().front()) : kinds.lists.end();
    if (kind == kinds.lists.end()) return false;
    const Data& entries = _lists[kind->first].emplace_back(document.Children().front());
    for (std::size_t i = 0; i < entries.Keys().size(); ++i) {
        for (Engine::PackedAsset& asset : kind->second(entries.Keys()[i], entries.Children()[i])) {
            // Set before Add, so that a clash of names is reported at the entry that made the
            // asset.
            asset.data.origin = entries.Children()[i].origin;
            Add(std::move(asset), variant);
        }
    }
    return true;
}

std::vector<Data> Library::Lists(const std::string& key) const {
    const auto found = _lists.find(key);
    return found == _lists.end() ? std::vector<Data>() : found->second;
}

void Library::ReadYaml(const std::string& name, const std::string& variant, const Data& document) {
    if (const Data* type = document.Find("asset")) {
        Data fields = document;
        // The type's key is taken out so that only fields remain: {asset: Icon, size: 4} becomes
        // an asset of the type Icon with the data {size: 4}.
        fields.Remove("asset");
        Add({name, AssetKind::DataAsset, type->AsText(), std::move(fields)}, variant);
        return;
    }
    document.RequireKeysAmong({"asset", "assets", "scene", "template"});
    if (document.Keys().size() != 1) document.Fail("expected one of 'asset', 'assets', 'scene' and 'template'");
    const Data& body = document.Children().front();
    if (document.Find("assets")) {
        // Each entry is read like a file of its own, so "art/icons.yaml" with an entry "star"
        // gives "art/icons#star".
        for (std::size_t i = 0; i < body.Keys().size(); ++i)
            ReadYaml(name + "#" + body.Keys()[i], variant, body.Children()[i]);
    } else {
        Add({name, document.Find("scene") ? AssetKind::Scene : AssetKind::Template, "", body}, variant);
    }
}

void Library::Add(Engine::PackedAsset packed, const std::string& variant) {
    const auto [first, last] = _indexByName.equal_range(packed.name);
    for (auto other = first; other != last; ++other) {
        const std::string& otherVariant = _assets[other->second].variant;
        // One name may stand for several assets only if each has a variant and no two have the
        // same. "signs/exit" in "large" and in "small" can live together, but a plain "signs/exit"
        // clashes with either.
        if (otherVariant == variant || otherVariant.empty() || variant.empty()) {
            const std::string otherPlace = _assets[other->second].packed.data.origin.Where();
            packed.data.Fail("another asset is named '" + packed.name + "' too" +
                             (otherPlace.empty() ? "" : ", at " + otherPlace) + "; rename one of them");
        }
    }
    // The size before the push is the position that the new asset gets.
    _indexByName.emplace(packed.name, _assets.size());
    _assets.push_back({std::move(packed), variant});
}

// Of several variants it gives the one that was added first. The result refers into the list of
// assets, and Expand works out its position from that.
const SourceAsset& Library::Named(const Data& path) const {
    const auto found = _indexByName.lower_bound(path.AsText());
    if (found != _indexByName.end() && found->first == path.AsText()) return _assets[found->second];
    // Asked before a similar name is suggested, as the author has the right name and only the file
    // is of a kind that is not read.
    if (const auto unread = _unreadFiles.find(path.AsText()); unread != _unreadFiles.end()) {
        const std::string extension = std::filesystem::path(unread->second).extension();
        path.Fail("no asset is named '" + path.AsText() + "': the file " + unread->second +
                  " would give it, but the packer reads no " + extension + " file" +
                  (extension == ".yml" ? "; rename it to " + path.AsText() + ".yaml"
                                       : "; save it in a kind that the packer reads, or name an asset that exists"));
    }
    std::vector<std::string> names;
    for (const auto& [name, index] : _indexByName) names.push_back(name);
    const std::string nearest = Engine::SuggestNearest(path.AsText(), names);
    path.Fail("no asset is named '" + path.AsText() + "'" +
              (nearest.empty() ? AdviceOnMissing(path.AsText()) : nearest));
}

std::string Library::AdviceOnMissing(const std::string& name) const {
    const std::string file = name.substr(0, name.find('#'));
    // The first name from "file#" onwards in sorted order; it is an entry of the file exactly if
    // it starts that way.
    const auto inFile = _indexByName.lower_bound(file + "#");
    const bool isOfAFile =
        _fileNames.contains(file) || (inFile != _indexByName.end() && inFile->first.starts_with(file + "#"));
    // For "art/icons#moon" the file part is "art/icons". If that is known, only the entry "moon"
    // is missing, and the advice says so.
    if (isOfAFile && file.size() < name.size()) {
        return ": " + file + " has no '" + name.substr(file.size() + 1) +
               "'; add it there, or name an asset that exists";
    }
    return (isOfAFile ? ": " : ": there is no file " + file + ".* in the content or its art; ") +
           "name an asset that exists, or add it";
}

void Library::Expand(std::size_t index) {
    Engine::PackedAsset& packed = _assets[index].packed;
    if (packed.kind == AssetKind::DataAsset || _progress[index] == Progress::Expanded) return;
    if (_progress[index] == Progress::Failed) throw OfAFailedTemplate();
    // Marked before any template is followed. If A places B and B places A, the way back finds A
    // still expanding and fails there, where it would otherwise recurse without end.
    _progress[index] = Progress::Expanding;
    const TemplateSource templates = [this](const Data& path) -> const Data& {
        const SourceAsset& source = Named(path);
        const auto sourceIndex = static_cast<std::size_t>(&source - _assets.data());
        if (source.packed.kind != AssetKind::Template) RefuseAsTemplate(path, source, *this);
        if (_progress[sourceIndex] == Progress::Expanding) path.Fail("'" + path.AsText() + "' is placed inside itself");
        // The template is expanded before its data is handed out, so the tree that is placed has
        // no templates left to expand. One that failed earlier throws here and stops this asset
        // too.
        Expand(sourceIndex);
        return source.packed.data;
    };
    if (packed.kind == AssetKind::Scene) {
        packed.data = ExpandTrees(packed.data.Items(), templates);
    } else {
        // An unnamed root takes the last step of the asset's name: "art/props/door" and
        // "art/props#door" both give "door". Without either sign, npos + 1 is 0 and the whole name
        // is taken.
        if (!packed.data.Find("name")) packed.data.Set("name", packed.name.substr(packed.name.find_last_of("/#") + 1));
        Data trees = ExpandTrees({&packed.data, 1}, templates);
        packed.data = std::move(trees.Children().front());
    }
    _progress[index] = Progress::Expanded;
}

Engine::PackedBundle Library::AsOneBundle() const {
    Engine::PackedBundle bundle{"library"};
    for (const auto& [name, index] : _indexByName) {
        // The index is sorted, so variants of one name stand side by side, and only the first of
        // them goes in: names within the bundle are unique.
        if (bundle.assets.empty() || bundle.assets.back().name != name) bundle.assets.push_back(_assets[index].packed);
    }
    return bundle;
}

}  // namespace Pack
