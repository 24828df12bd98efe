#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <utility>

namespace Engine::Gl {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Handle() { Delete(1, &_name); }

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces its contents.
template <class T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// OpenGL takes offsets into buffers as pointers.
inline const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

inline void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

/// The `layout(location)` of each vertex input.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kFirstInstanceRow };

/// Feeds a vertex input from the bound buffer. Bytes are read as 0 to 1.
inline void SetAttribute(GLuint attribute, GLint count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          Offset(offset));
}

}  // namespace Engine::Gl
