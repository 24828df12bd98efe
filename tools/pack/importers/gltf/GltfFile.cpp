#include "pack/importers/gltf/GltfFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Strings.h"
#include "pack/AssetKinds.h"

namespace Pack {
namespace {

/// Images stay encoded. One inside a buffer is not even touched, since the parser has not checked its range.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// The parser sees the sources, not the disk.
bool ReadNeighbour(std::vector<unsigned char>* bytes, std::string*, const std::string& path, void* import) {
    const std::string& neighbour = static_cast<const Import*>(import)->ReadNeighbour(path);
    bytes->assign(neighbour.begin(), neighbour.end());
    return true;
}

template <class T>
double ReadNumber(const char* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (!isNormalized || std::is_floating_point_v<T>) return value;
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

using NumberReader = double (*)(const char*, bool);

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

std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

GltfFile::GltfFile(const Import& import) : _import(import) {
    const std::string& bytes = import.bytes;
    const auto size = static_cast<unsigned>(bytes.size());

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return true; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = ReadNeighbour,
                           .user_data = const_cast<Import*>(&import)});
    parser.SetImageLoader(KeepImageEncoded, nullptr);
    std::string error;
    std::string warning;
    const bool isParsed =
        bytes.starts_with("glTF")
            ? parser.LoadBinaryFromMemory(&_model, &error, &warning,
                                          reinterpret_cast<const unsigned char*>(bytes.data()), size, "")
            : parser.LoadASCIIFromString(&_model, &error, &warning, bytes.data(), size, "");
    if (!isParsed) Fail("this is no valid glTF: " + std::string(Engine::Trim(error)));

    if (!_model.skins.empty()) Fail("skinned models are not supported; animate the nodes instead");
    for (const std::string& extension : _model.extensionsRequired) {
        if (extension != "KHR_materials_unlit") Fail("the extension " + extension + " is not supported");
    }
}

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
    const size_t stride = std::max(_model.bufferViews[accessor.bufferView].byteStride, elementSize);
    const size_t available = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    if (accessor.count > (available + stride - elementSize) / stride) Fail(name + " reaches beyond its buffer view");

    std::vector<glm::dvec4> elements(accessor.count, {0, 0, 0, 1});
    for (size_t i = 0; i < elements.size(); ++i) {
        for (int component = 0; component < components; ++component) {
            elements[i][component] =
                read(&bytes[accessor.byteOffset + i * stride + component * numberSize], accessor.normalized);
            if (!std::isfinite(elements[i][component])) Fail(name + " holds something that is not a number");
        }
    }
    return elements;
}

std::string_view GltfFile::ImageBytes(int index) const {
    const tinygltf::Image& image = At(_model.images, index, "image");
    if (image.bufferView >= 0) return ViewBytes(image.bufferView);
    if (image.image.empty()) Fail("the image '" + image.uri + "' cannot be read");
    return AsText(image.image);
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

bool ExtraFlag(const tinygltf::Value& extras, const char* name, bool whenAbsent) {
    return extras.Has(name) && extras.Get(name).IsBool() ? extras.Get(name).Get<bool>() : whenAbsent;
}

}  // namespace Pack
