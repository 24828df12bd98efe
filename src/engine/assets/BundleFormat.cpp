/*
 * Turns bundles into bytes and back. `Encoder` appends to a string and `Decoder` takes the same
 * items off the front of a view, so a change to one needs the matching change in the other. Lazy
 * decoding checks the digest and the outline of the file, but leaves most trees as bytes in
 * `packedData`; `PackedAsset::Expand` parses those later. `DecodeBundle` is the lazy way followed
 * by expanding every asset.
 */
#include "engine/assets/BundleFormat.h"

#include <zstd.h>

#include "engine/core/Strings.h"

// A file is the magic, a digest of the body, and the body: the bundle's name and its assets. Counts are base-128
// numbers, and texts are a count and that many bytes. The tree of a large asset is a text that holds it
// as a Zstandard frame.
namespace Engine {
namespace {

constexpr std::string_view kMagic = "PELB\x02";
constexpr std::size_t kSmallestCompressedTree = 2048;
// Bounds both what is compressed and what a frame may ask to have allocated: 268,435,456 bytes.
constexpr std::size_t kLargestTree = 256 << 20;
constexpr int kCompressionLevel = 3;
constexpr std::size_t kDigestSize = 16;
// Limits the recursion of `Tree` and `Skip`, so that nested data cannot use up the stack. The root
// is at depth 0.
constexpr int kDeepestNesting = 200;

std::string Digest(std::string_view bytes) {
    return Sha256(bytes).substr(0, kDigestSize);
}

std::string Compress(std::string_view bytes) {
    if (bytes.size() > kLargestTree) throw ContentError("An asset is too large for a bundle");
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), kCompressionLevel));
    return frame;
}

struct Encoder {
    std::string bytes;

    // Writes seven bits at a time, the lowest first, and sets the top bit of each byte that has
    // another after it. 300 becomes 172 (its low bits 44, plus 128) and then 2, which reads back
    // as 44 + 2 * 128.
    void Count(std::size_t count) {
        for (; count >= 128; count >>= 7) bytes += static_cast<char>(count | 128);
        bytes += static_cast<char>(count);
    }

    void Text(std::string_view text) {
        Count(text.size());
        bytes += text;
    }

    void Tree(const Data& data) {
        Count(static_cast<std::size_t>(data.GetKind()));
        if (!data.IsList() && !data.IsMap()) return Text(data.Scalar());
        Count(data.Children().size());
        for (std::size_t i = 0; i < data.Children().size(); ++i) {
            if (data.IsMap()) Text(data.Keys()[i]);
            Tree(data.Children()[i]);
        }
    }

    // The tree is encoded on its own first, because its size decides the form: 2047 bytes stay
    // plain and 2048 are compressed. A plain tree is written without its length, since its own
    // counts show where it ends.
    void AssetTree(const Data& data) {
        Encoder tree;
        tree.Tree(data);
        const bool isCompressed = tree.bytes.size() >= kSmallestCompressedTree;
        Count(isCompressed);
        if (isCompressed) return Text(Compress(tree.bytes));
        bytes += tree.bytes;
    }
};

/// Allocates only for what it has read, so a wrong count cannot ask for memory.
struct Decoder {
    std::string_view rest;

    [[noreturn]] static void Fail() { throw ContentError("The bundle is damaged"); }

    // Reads at most eight bytes, so the shift stays below 56 bits. Fails when the bytes run out,
    // when the eighth still announces another, or when the number is above `most`.
    std::size_t Count(std::size_t most) {
        std::size_t count = 0;
        for (int shift = 0; shift < 56 && !rest.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(rest.front());
            rest.remove_prefix(1);
            count |= static_cast<std::size_t>(byte & 127) << shift;
            if (byte >= 128) continue;
            if (count <= most) return count;
            break;
        }
        Fail();
    }

    std::string_view TextView() {
        const std::size_t size = Count(rest.size());
        // `Count` compared with the bytes left before the number itself was read. With a single
        // byte 1 left, the count 1 passes there, but no byte remains for the text.
        if (size > rest.size()) Fail();
        const std::string_view text = rest.substr(0, size);
        rest.remove_prefix(size);
        return text;
    }

    std::string Text() { return std::string(TextView()); }

    Data Tree(int depth) {
        if (depth > kDeepestNesting) Fail();
        const auto kind = static_cast<Data::Kind>(Count(static_cast<std::size_t>(Data::Kind::Map)));
        if (kind != Data::Kind::List && kind != Data::Kind::Map) return Data(kind, Text());
        Data data(kind);
        // Every child takes at least one byte, so a count above the bytes left is already wrong.
        for (std::size_t left = Count(rest.size()); left > 0; --left) {
            if (kind == Data::Kind::List) {
                data.Append(Tree(depth + 1));
            } else {
                // The key is read in a statement of its own because C++ does not fix the order in
                // which arguments are evaluated, and in the bytes the key comes before its value.
                std::string key = Text();
                data.Set(std::move(key), Tree(depth + 1));
            }
        }
        return data;
    }

    /// Steps over a tree, with the checks of `Tree` that need no memory.
    void Skip(int depth) {
        if (depth > kDeepestNesting) Fail();
        const auto kind = static_cast<Data::Kind>(Count(static_cast<std::size_t>(Data::Kind::Map)));
        if (kind != Data::Kind::List && kind != Data::Kind::Map) {
            TextView();
            return;
        }
        for (std::size_t left = Count(rest.size()); left > 0; --left) {
            if (kind == Data::Kind::Map) TextView();
            Skip(depth + 1);
        }
    }
};

}  // namespace

void PackedAsset::Expand() {
    // Nothing is packed in an asset that is already expanded, so a second call does nothing.
    if (packedData.empty()) return;
    // Declared out here because `bytes` points into it until the tree is parsed.
    std::unique_ptr<char[]> expanded;
    std::string_view bytes = packedData;
    if (isCompressed) {
        // The values that stand for "unknown" and "error" are too large as well.
        const auto size = ZSTD_getFrameContentSize(packedData.data(), packedData.size());
        if (size > kLargestTree) Decoder::Fail();
        expanded = std::make_unique_for_overwrite<char[]>(size);
        // An error code is a very large number too, so this one comparison catches both a failure
        // and a wrong length.
        if (ZSTD_decompress(expanded.get(), size, packedData.data(), packedData.size()) != size) Decoder::Fail();
        bytes = {expanded.get(), size};
    }
    Decoder tree{bytes};
    data = tree.Tree(0);
    if (!tree.rest.empty()) Decoder::Fail();
    // Swapping with an empty string gives the memory back, which `clear` need not do.
    std::string().swap(packedData);
}

// Writes `data` and ignores `packedData`, so assets from `DecodeBundleLazily` must be expanded
// before they are encoded again.
std::string EncodeBundle(const PackedBundle& bundle) {
    Encoder body;
    body.Text(bundle.name);
    body.Count(bundle.assets.size());
    for (const PackedAsset& asset : bundle.assets) {
        body.Text(asset.name);
        body.Count(static_cast<std::size_t>(asset.kind));
        body.Text(asset.type);
        body.AssetTree(asset.data);
    }
    return SealBundle(body.bytes);
}

std::string SealBundle(std::string_view body) {
    return std::string(kMagic).append(Digest(body)).append(body);
}

PackedBundle DecodeBundle(std::string_view file) {
    PackedBundle bundle = DecodeBundleLazily(file);
    for (PackedAsset& asset : bundle.assets) asset.Expand();
    return bundle;
}

PackedBundle DecodeBundleLazily(std::string_view file) {
    // The body starts at byte 21, after 5 bytes of magic and 16 of digest. The size check keeps
    // the `substr` calls below within the file.
    if (!file.starts_with(kMagic) || file.size() < kMagic.size() + kDigestSize) throw ContentError("This is no bundle");
    Decoder body{file.substr(kMagic.size() + kDigestSize)};
    // Compared before anything in the body is parsed, so a changed byte is found here.
    if (file.substr(kMagic.size(), kDigestSize) != Digest(body.rest)) Decoder::Fail();

    PackedBundle bundle{body.Text()};
    for (std::size_t left = body.Count(body.rest.size()); left > 0; --left) {
        // Items in braces are evaluated from left to right, which keeps the reads in the order of
        // the file: name, kind, type.
        PackedAsset asset{body.Text(), static_cast<AssetKind>(body.Count(static_cast<std::size_t>(AssetKind::Alias))),
                          body.Text()};
        asset.isCompressed = body.Count(1) != 0;
        if (asset.isCompressed) {
            asset.packedData = body.Text();
        } else if (asset.kind == AssetKind::Alias) {
            asset.data = body.Tree(0);  // the bundle follows it without loading it
        } else {
            const std::string_view tree = body.rest;
            // `Skip` must use up exactly the bytes that `Tree` would, as the tree's length is what
            // it took: with 100 bytes left before and 60 after, the tree is the first 40.
            body.Skip(0);
            asset.packedData = tree.substr(0, tree.size() - body.rest.size());
        }
        bundle.assets.push_back(std::move(asset));
    }
    if (!body.rest.empty()) Decoder::Fail();
    return bundle;
}

std::string BundleHash(std::string_view file) {
    return ToHex(Digest(file));
}

// Depends on the name alone, so a renamed asset gets another GUID.
std::string GuidOf(std::string_view assetName) {
    return ToHex(Digest(assetName));
}

std::string BuiltInSceneName(int buildIndex) {
    return "#scene" + std::to_string(buildIndex);
}

}  // namespace Engine
