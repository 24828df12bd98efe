#pragma once

#include <map>
#include <string_view>

#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// What a shader source is compiled with; each bit is a `#define`.
enum Feature : uint32_t {
    kLit = 1 << 0,
    kShadowed = 1 << 1,
    kFoliage = 1 << 2,
    kWater = 1 << 3,
    kTextured = 1 << 4,
    kCutout = 1 << 5,
    kShine = 1 << 6,
    kBlended = 1 << 7,
    kAdditive = 1 << 8,
    kDepthOnly = 1 << 9,
};
/// Every bit that `Feature` names.
inline constexpr uint32_t kAllFeatures = (kDepthOnly << 1) - 1;

inline constexpr GLuint kPictureBinding = 0;
inline constexpr GLint kBaseMapUnit = 0;
inline constexpr GLint kShadowMapUnit = 1;

/// A linked shader program.
class Program {
public:
    /// Where each uniform is. OpenGL ignores writes to those that the program lacks.
    struct Locations {
        GLint baseColor, emission, textureTransform, cutoff, skyBlend, highlight, transform, opacity;
    };

    /// Throws with the compiler's message.
    Program(std::string_view source, uint32_t features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    const Locations& Use() const;

private:
    GLuint _name = 0;
    Locations _locations{};
};

/// The programs of one source, each compiled when it is first used.
class ProgramVariants {
public:
    explicit ProgramVariants(std::string_view source) : _source(source) {}

    const Program::Locations& Use(uint32_t features) {
        return _programs.try_emplace(features, _source, features).first->second.Use();
    }

private:
    std::string_view _source;
    std::map<uint32_t, Program> _programs;
};

}  // namespace Engine::Gl
