#pragma once

#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// An off-screen picture to draw into.
class Target {
public:
    enum class Kind {
        ColorOnly,
        /// Has depth, and several samples a pixel for smooth edges.
        Scene,
    };

    /// `colorFormat` is a sized format with 8 bits a channel, with or without alpha.
    Target(Kind kind, GLenum colorFormat) : _kind(kind), _colorFormat(colorFormat) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Loses the picture when the size changes. Throws when the device cannot hold it.
    void SetSize(int width, int height);

    void Bind() const;
    /// Stretches to fit, except from a scene target, whose size must match.
    void CopyTo(const Target& other) const { CopyTo(other._framebuffer.Name(), other._width, other._height); }
    void CopyToWindow() const { CopyTo(0, _width, _height); }
    /// Opaque, bottom row first.
    void Read(std::span<Color32> pixels) const;

private:
    void CopyTo(GLuint framebuffer, int width, int height) const;

    Kind _kind;
    GLenum _colorFormat;
    int _width = 0;
    int _height = 0;
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
};

/// The depth texture in which the sun sees the shadow casters.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }
    void BindForDrawing() const;
    void BindForReading() const;

private:
    int _size;
    TextureObject _texture;
    Framebuffer _framebuffer;
};

}  // namespace Engine::Gl
