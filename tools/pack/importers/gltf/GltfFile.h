#pragma once

#include <tiny_gltf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Pack {

struct Import;

/// A parsed glTF file. The parser checks little, so everything in it is reached through these checked accessors, which
/// throw `ContentError` with the file's name.
class GltfFile {
public:
    explicit GltfFile(const Import& import);

    const std::string& Path() const;
    const tinygltf::Model& Model() const { return _model; }

    template <class T>
    const T& At(const std::vector<T>& items, int index, const char* kind) const {
        if (index < 0 || index >= std::ssize(items))
            Fail(std::string("there is no ") + kind + " " + std::to_string(index));
        return items[index];
    }

    /// The elements of an accessor as numbers. Components that it lacks are 0, and the fourth 1.
    std::vector<glm::dvec4> ReadAccessor(int index) const;
    /// The encoded bytes of an image.
    std::string_view ImageBytes(int index) const;
    /// The file of an image that lies beside the model, or "model.gltf: image 2" for one inside it.
    std::string ImageSource(int index) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string_view ViewBytes(int index) const;

    const Import& _import;
    tinygltf::Model _model;
};

/// glTF is right-handed and the engine left-handed; X is the axis that is mirrored.
inline Engine::Vector3 MirrorVector(const glm::dvec4& vector) {
    return {-vector.x, vector.y, vector.z};
}

/// From glTF's (x, y, z, w).
inline Engine::Quaternion MirrorRotation(const Engine::Vector4& rotation) {
    return glm::normalize(Engine::Quaternion{rotation.w, rotation.x, -rotation.y, -rotation.z});
}

/// glTF's colours are linear, the engine's sRGB.
Engine::Color FromLinear(const glm::dvec4& color);

/// A truth value from the `extras` of a node, material or animation.
bool ExtraFlag(const tinygltf::Value& extras, const char* name, bool whenAbsent);

}  // namespace Pack
