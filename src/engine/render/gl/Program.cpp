/*
 * Builds one OpenGL program from a single source text by compiling it twice, once for each stage,
 * and linking the halves. Feature bits become `#define` lines ahead of the source, so one text
 * yields many variants. The constructor does all the lookups and fixed bindings once; drawing code
 * then calls `Use` and writes uniforms through the locations it returns. Everything here, the
 * destructor included, needs a current OpenGL context.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <string>

#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl {
namespace {

/// In the order of the bits of `Feature`.
constexpr std::array kFeatureNames{"LIT",    "SHADOWED", "FOLIAGE", "WATER",    "TEXTURED",
                                   "CUTOUT", "SHINE",    "BLENDED", "ADDITIVE", "DEPTH_ONLY"};
// Ten bits and ten names: this catches a missing name, but not two that are swapped.
static_assert(std::bit_width(kAllFeatures) == kFeatureNames.size());

// Shader and program logs have the same signature, so `read` picks which one is fetched. Longer
// logs are cut to 2047 characters.
std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog)& read) {
    std::array<char, 2048> log{};
    read(object, log.size(), nullptr, log.data());
    return log.data();
}

/// Answers the compiler's remarks.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source, uint32_t features) {
    // GLSL demands `#version` before all else, hence the defines follow it. Features of 17, bits 0
    // and 4, add LIT and TEXTURED.
    std::string text = stage == GL_VERTEX_SHADER ? "#version 300 es\n#define VERTEX\n" : "#version 300 es\n";
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if ((features >> bit & 1) != 0) {
            text.append("#define ").append(kFeatureNames[bit]).append("\n");
        }
    }
    text.append(kCommonSource).append(source);

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    std::string log = InfoLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(std::string_view source, uint32_t features) : _name(glCreateProgram()) {
    std::string log = AttachStage(_name, GL_VERTEX_SHADER, source, features);
    log += AttachStage(_name, GL_FRAGMENT_SHADER, source, features);
    glLinkProgram(_name);
    GLint isLinked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile also fails the link, so this one check covers both.
    if (isLinked == 0) {
        log += InfoLog(_name, glGetProgramInfoLog);
        // A constructor that throws never reaches its destructor, so the name is released here,
        // after its log was read.
        glDeleteProgram(_name);
        throw std::runtime_error("The graphics driver refused a shader: " + log);
    }

    const auto locate = [this](const char* uniform) { return glGetUniformLocation(_name, uniform); };
    _locations = {.baseColor = locate("baseColor"),
                  .emission = locate("emission"),
                  .textureTransform = locate("textureTransform"),
                  .cutoff = locate("cutoff"),
                  .skyBlend = locate("skyBlend"),
                  .highlight = locate("highlight"),
                  .transform = locate("transform"),
                  .opacity = locate("opacity")};
    // `glUniform1i` writes to the current program, so this has to come first.
    glUseProgram(_name);
    glUniform1i(locate("baseMap"), kBaseMapUnit);
    glUniform1i(locate("shadowMap"), kShadowMapUnit);
    if (const GLuint block = glGetUniformBlockIndex(_name, "Picture"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(_name, block, kPictureBinding);
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

const Program::Locations& Program::Use() const {
    glUseProgram(_name);
    return _locations;
}

}  // namespace Engine::Gl
