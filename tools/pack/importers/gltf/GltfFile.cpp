/*
 * Parses a glTF or GLB file held in memory and hands out its accessors and images with their
 * ranges checked. The constructor tells text from binary by the first bytes, has tinygltf parse
 * them, and refuses skins and required extensions that the importer cannot honour. Afterwards
 * `ReadAccessor` and `ImageBytes` go through `ViewBytes`, where a buffer view is measured against
 * its buffer. Parser errors are reworded before they leave as exceptions. The `Import` is held by
 * reference, so it must outlive the object, as the object must outlive the views it returns.
 */
#include "pack/importers/gltf/GltfFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <regex>

#include "engine/core/Strings.h"
#include "pack/AssetKinds.h"
#include "pack/importers/MediaBytes.h"

namespace Pack {
namespace {

/// Images stay encoded. One inside a buffer is not even touched, since the parser has not checked its range.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*) {
    // An image with a view is left empty here; `ImageBytes` fetches it through `ViewBytes`, which
    // does check the range.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// The parser sees the sources, not the disk.
bool ReadNeighbour(std::vector<unsigned char>* bytes, std::string*, const std::string& path, void* import) {
    // `import` is the `user_data` that the constructor sets. Its const was cast away only to fit
    // the callback's signature, and comes back here.
    const std::string& neighbour = static_cast<const Import*>(import)->ReadNeighbour(path);
    bytes->assign(neighbour.begin(), neighbour.end());
    return true;
}

// Copies the bytes out with `memcpy`, since a number in a buffer need not be aligned for its type.
// A normalized integer is divided by its type's maximum: an unsigned 255 becomes 1, a signed -127
// becomes -1. A signed -128 would give about -1.008, so the result is held at -1. Floats pass
// unchanged, whatever the flag says.
template <class T>
double ReadNumber(const char* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (!isNormalized || std::is_floating_point_v<T>) return value;
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

using NumberReader = double (*)(const char*, bool);

// Lets the type be chosen once for a whole accessor. Null stands for a component type that is not
// supported, such as a double, and `ReadAccessor` turns it into a failure.
NumberReader ReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
        default: return nullptr;
    }
}

// Copies nothing: the view is good only while the vector lives and keeps its size.
std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The parser says no more of a cut file than that it is invalid.
void CheckBinary(const Import& import) {
    const std::string_view bytes = import.bytes;
    const std::string damaged = "the file is damaged: its parts do not add up to its length; export it again";
    // The file header takes 12 bytes and the first chunk's header 8, so the reads up to there need
    // 20.
    if (bytes.size() < 20) {
        import.Fail("the file ends after " + Grouped(bytes.size()) + " bytes, before its header does; export it again");
    }
    const std::uint32_t whole = Little32(bytes, 8);
    if (whole > bytes.size()) import.Fail(EndsAfter(bytes.size(), whole));
    // Also keeps `whole - at` from wrapping in the loop, where `at` starts at 12.
    if (whole < 20) import.Fail(damaged);
    // Steps from chunk to chunk, each a length, a type and that many bytes. With `whole` at 40, a
    // first chunk of length 12 leads from 12 to 32, and an empty second one to exactly 40.
    for (std::size_t at = 12; at != whole;) {
        const std::uint32_t length = Little32(bytes, at);
        // The order matters: `whole - at - 8` would wrap if fewer than 8 bytes were left. A length
        // that passes cannot carry `at` beyond `whole`, so the loop ends exactly there.
        if (whole - at < 8 || length > whole - at - 8 || (at == 12 && bytes.substr(at + 4, 4) != "JSON"))
            import.Fail(damaged);
        at += 8 + length;
    }
}

// Skips a UTF-8 byte order mark first, since it would hide the brace. Only an object counts, not a
// list.
bool StartsLikeJson(std::string_view text) {
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    return Engine::Trim(text).starts_with('{');
}

/// Whether line and column, counted from 1, are where the text ends.
bool IsAtTheEnd(std::string_view text, std::size_t line, std::size_t column) {
    std::size_t lineStart = 0;
    for (std::size_t lines = 1; lines < line; ++lines) {
        const std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) return true;
        lineStart = lineEnd + 1;
    }
    // As the column counts from 1, the left side is the offset just after the reported character.
    // In `{"a": tr`, column 8 gives 8, and the last character that is not blank ends at 8, so this
    // is the end. Blanks after it do not matter, and a text of nothing but blanks wraps to 0 and
    // counts as ended.
    return lineStart + column >= text.find_last_not_of(" \t\r\n") + 1;
}

/// The parser's words, put so that an author can act on them.
[[noreturn]] void FailToParse(const Import& import, const std::string& error, bool isBinary) {
    // Captures the line, the column and the reason up to the next semicolon, without the words on
    // what was being parsed.
    static const std::regex json(R"(at line (\d+), column (\d+): (?:syntax error while parsing [^-]*- )?([^;]*))");
    static const std::regex size(R"(File size mismatch : (.*), requestedBytes (\d+), but got (\d+))");
    std::smatch found;
    if (std::regex_search(error, found, json)) {
        const std::string line = found[1];
        // In a binary file the line counts within the JSON chunk, so it goes into the sentence
        // instead of after the file's name. `IsAtTheEnd` is not asked for the same reason:
        // `import.bytes` is the whole container there.
        const std::string place = isBinary ? "line " + line + ", column " + found[2].str() : "column " + found[2].str();
        const std::string what = found[3];
        // A cut inside a word or a string is said as what that word or string lacks.
        const bool isCut = what.starts_with("unexpected end of input") ||
                           (!isBinary && !what.starts_with("unexpected") &&
                            IsAtTheEnd(import.bytes, std::stoul(line), std::stoul(found[2])));
        if (isBinary) import.Fail("the JSON inside it is broken at " + place + " (" + what + "); export it again");
        throw Engine::ContentError(import.file + ":" + line + ": " +
                                   (isCut ? "the file ends in the middle of its JSON; export it again"
                                          : "the JSON is broken at " + place + " (" + what + "); export it again"));
    }
    // Here a buffer beside the model has another length than the model states. The error is thrown
    // directly, not through `import.Fail`, so that it opens with the neighbour's name. With 1000
    // bytes wanted and 600 present the neighbour is reported as cut; with more present than
    // wanted, the two files do not belong together.
    if (std::regex_search(error, found, size)) {
        const std::string neighbour =
            (std::filesystem::path(import.file).parent_path() / found[1].str()).lexically_normal();
        const std::uint64_t wanted = std::stoull(found[2]);
        const std::uint64_t present = std::stoull(found[3]);
        throw Engine::ContentError(neighbour + ": " +
                                   (present < wanted
                                        ? EndsAfter(present, wanted)
                                        : "the file holds " + Grouped(present) + " bytes, but " + import.file +
                                              " says " + Grouped(wanted) + "; export the model again"));
    }
    import.Fail("this is no valid glTF: " + std::string(Engine::Trim(error)) + "; export it again");
}

}  // namespace

GltfFile::GltfFile(const Import& import) : _import(import) {
    const std::string& bytes = import.bytes;
    const auto size = static_cast<unsigned>(bytes.size());

    tinygltf::TinyGLTF parser;
    // Every file is said to exist, so the parser goes straight on to `ReadNeighbour`, and a
    // missing one comes to light there.
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return true; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = ReadNeighbour,
                           .user_data = const_cast<Import*>(&import)});
    parser.SetImageLoader(KeepImageEncoded, nullptr);
    const bool isBinary = bytes.starts_with("glTF");
    // Has to come before the parser, whose own error would say less.
    if (isBinary) CheckBinary(import);
    if (!isBinary && !StartsLikeJson(bytes)) Fail(NotA("a glTF model", bytes, "export it as glTF or GLB"));
    std::string error;
    std::string warning;
    const bool isParsed =
        isBinary ? parser.LoadBinaryFromMemory(&_model, &error, &warning,
                                               reinterpret_cast<const unsigned char*>(bytes.data()), size, "")
                 : parser.LoadASCIIFromString(&_model, &error, &warning, bytes.data(), size, "");
    if (!isParsed) FailToParse(import, error, isBinary);

    if (!_model.skins.empty()) Fail("skinned models are not supported; animate the nodes instead");
    // Only required extensions are refused. One that the file merely uses is passed over, as glTF
    // lets a reader do.
    for (const std::string& extension : _model.extensionsRequired) {
        if (extension != "KHR_materials_unlit") Fail("the extension " + extension + " is not supported");
    }
}

// Reads through the view's stride and widens each number to a double, which holds every supported
// component type exactly. Matrices of more than four components and sparse accessors are refused.
std::vector<glm::dvec4> GltfFile::ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = At(_model.accessors, index, "accessor");
    const std::string name = "accessor " + std::to_string(index);
    const NumberReader read = ReaderFor(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    if (!read || components < 1 || components > 4 || accessor.sparse.isSparse)
        Fail(name + " is of a kind that is not supported");

    const std::string_view bytes = ViewBytes(accessor.bufferView);
    const size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t elementSize = numberSize * components;
    // A stride of 0 means tightly packed, so the element's own size takes over. Indexing without
    // `At` is fine here because `ViewBytes` has already checked the view's index.
    const size_t stride = std::max(_model.bufferViews[accessor.bufferView].byteStride, elementSize);
    // The `min` keeps the unsigned subtraction from wrapping when the offset lies beyond the view.
    const size_t available = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    // The last element needs only its own size, not a whole stride. Elements of 12 bytes at a
    // stride of 32 fit three times into 76 bytes, since (76 + 20) / 32 is 3; with 75 bytes it is
    // 2. Dividing also avoids a product with `count` that could overflow.
    if (accessor.count > (available + stride - elementSize) / stride) Fail(name + " reaches beyond its buffer view");

    std::vector<glm::dvec4> elements(accessor.count, {0, 0, 0, 1});
    for (size_t i = 0; i < elements.size(); ++i) {
        for (int component = 0; component < components; ++component) {
            elements[i][component] =
                read(&bytes[accessor.byteOffset + i * stride + component * numberSize], accessor.normalized);
            // Stops infinities as well as NaN before they reach geometry.
            if (!std::isfinite(elements[i][component])) Fail(name + " holds something that is not a number");
        }
    }
    return elements;
}

std::string_view GltfFile::ImageBytes(int index) const {
    const tinygltf::Image& image = At(_model.images, index, "image");
    if (image.bufferView >= 0) return ViewBytes(image.bufferView);
    // The loader stored no bytes, so there is nothing to decode.
    if (image.image.empty()) Fail("the image '" + image.uri + "' cannot be read");
    return AsText(image.image);
}

std::string GltfFile::ImageSource(int index) const {
    const tinygltf::Image& image = At(_model.images, index, "image");
    // A URI with escapes names its file only once decoded; then the number does.
    if (image.bufferView >= 0 || image.uri.empty() || image.uri.starts_with("data:") ||
        image.uri.find('%') != std::string::npos)
        return Path() + ": image " + std::to_string(index);
    // Relative to the model's folder: `../wood.png` beside `props/chair.gltf` becomes `wood.png`.
    return (std::filesystem::path(Path()).parent_path() / image.uri).lexically_normal();
}

void GltfFile::Fail(const std::string& message) const {
    _import.Fail(message);
}

const std::string& GltfFile::Path() const {
    return _import.file;
}

std::string_view GltfFile::ViewBytes(int index) const {
    const tinygltf::BufferView& view = At(_model.bufferViews, index, "buffer view");
    const std::string_view buffer = AsText(At(_model.buffers, view.buffer, "buffer").data);
    // The offset is tested first, so the subtraction cannot wrap, while adding offset and length
    // could. In a buffer of 100 bytes, an offset of 90 leaves 10, and a length of 20 fails.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        Fail("buffer view " + std::to_string(index) + " reaches beyond its buffer");
    }
    return buffer.substr(view.byteOffset, view.byteLength);
}

Engine::Color FromLinear(const glm::dvec4& color) {
    const auto encode = [](double value) {
        return static_cast<float>(value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055);
    };
    return {encode(color.r), encode(color.g), encode(color.b), static_cast<float>(color.a)};
}

// A value of another type, such as 1 or "true", counts as absent.
bool ExtraFlag(const tinygltf::Value& extras, const char* name, bool whenAbsent) {
    return extras.Has(name) && extras.Get(name).IsBool() ? extras.Get(name).Get<bool>() : whenAbsent;
}

}  // namespace Pack
