#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"

namespace Engine {

enum class AssetKind { DataAsset, Template, Scene, Alias };

struct PackedAsset {
    /// Its source path without the extension; `path#Name` for one of several in a file.
    std::string name;
    AssetKind kind = AssetKind::DataAsset;
    /// The class of a data asset.
    std::string type;
    /// Its fields, its root object, the list of its root objects, or the name in the built-in store that it stands for.
    Data data;
    /// Holds the place of `data` in an asset that is not expanded yet: its encoded tree, which is far smaller.
    std::string packedData;
    /// Whether `packedData` is compressed, as it is for a large asset.
    bool isCompressed = false;

    /// Fills `data` if it is still compressed. Throws `ContentError` when it is damaged.
    void Expand();
};

struct PackedBundle {
    std::string name;
    std::vector<PackedAsset> assets;
};

/// The same bundle always gives the same bytes.
std::string EncodeBundle(const PackedBundle& bundle);
/// Throws `ContentError` for anything but a whole, unchanged bundle file.
PackedBundle DecodeBundle(std::string_view file);
/// The same, but the assets other than aliases stay encoded, and large ones compressed, which spares the time and
/// memory of those that are never loaded.
PackedBundle DecodeBundleLazily(std::string_view file);

/// Puts the header, with a digest of `body`, in front of it.
std::string SealBundle(std::string_view body);

/// A file's 128-bit hash as the manifest gives it: 32 hexadecimal digits.
std::string BundleHash(std::string_view file);
/// The GUID that the packer derives from an asset's name.
std::string GuidOf(std::string_view assetName);

/// The file in the app's folder that holds the built-in store.
inline constexpr const char* kBuiltInStoreName = "BuiltIn";
/// The name under which that store lists a scene.
std::string BuiltInSceneName(int buildIndex);

}  // namespace Engine
