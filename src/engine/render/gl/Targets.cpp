/*
 * Owns the framebuffers that are drawn into off screen: colour targets, multisampled with depth
 * for scenes, and a depth map for shadows. A target has no storage until `SetSize` succeeds, so
 * that call precedes binding, copying and reading. The methods change global OpenGL bindings and
 * do not restore them, so callers must bind what they need next.
 */
#include "engine/render/gl/Targets.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/gl/Program.h"

namespace Engine::Gl {
namespace {

/// Every OpenGL ES 3 device has at least this many.
constexpr GLsizei kSceneSamples = 4;

// Makes the base map's unit active again, so that later `glBindTexture` calls do not replace the
// shadow map.
void BindToShadowUnit(GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0 + kBaseMapUnit);
}

}  // namespace

void Target::SetSize(int width, int height) {
    if (width == _width && height == _height) {
        return;
    }
    const bool isScene = _kind == Kind::Scene;
    const auto attach = [&](GLenum attachment, const Renderbuffer& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        // Zero samples means plain storage. Colour and depth need equal counts, or the framebuffer
        // is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, isScene ? kSceneSamples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
        return glGetError() == GL_NO_ERROR;
    };
    // Stays zero if the lines below throw, so that asking for the same size again is not skipped
    // as already done.
    _width = _height = 0;
    glGetError();  // an earlier error says nothing about this size
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    if (!attach(GL_COLOR_ATTACHMENT0, _color, _colorFormat) ||
        (isScene && !attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24)) ||
        glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("The graphics device cannot draw a picture of {}x{} pixels", width, height));
    }
    _width = width;
    _height = height;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _width, _height);
}

void Target::CopyTo(GLuint framebuffer, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Copying from a multisampled framebuffer also resolves it, which OpenGL ES permits only
    // between equal rectangles.
    const bool stretches = width != _width || height != _height;
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      stretches ? GL_LINEAR : GL_NEAREST);
}

// `pixels` needs room for width times height entries. OpenGL ES cannot read multisampled
// framebuffers this way, so a scene must first be copied to a `ColorOnly` target.
void Target::Read(std::span<Color32> pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (Color32& pixel : pixels) {
        pixel.a = 255;
    }
}

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes lookups return the result of a depth comparison; a `sampler2DShadow` is undefined
    // without it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Name(), 0);
}

void ShadowMap::BindForDrawing() const {
    // Sampling a texture while drawing into it is undefined, so it leaves its unit first.
    // `BindForReading` puts it back once the casters are drawn.
    BindToShadowUnit(0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _size, _size);
}

void ShadowMap::BindForReading() const {
    BindToShadowUnit(_texture.Name());
}

}  // namespace Engine::Gl
