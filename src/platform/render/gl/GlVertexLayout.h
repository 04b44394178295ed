#pragma once
// Describing a vertex buffer's layout to the bound vertex array: each attribute's slot, size,
// type and byte offset within one vertex.
//
//     EnableAttributes(sizeof(LineVertex), {{kAttrPosition, 3, GL_FLOAT, false, offsetof(...)},
//                                           {kAttrColor, 4, GL_UNSIGNED_BYTE, true,
//                                           offsetof(...)}});
#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>

namespace sw::gl {

// A byte offset into the bound buffer, as the GL pointer arguments take it.
inline const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

struct VertexAttribute {
    GLuint index;
    GLint size;
    GLenum type;
    bool normalized;  // integer data read as 0..1
    size_t offset;
};

// Enables and points each attribute at the buffer bound to GL_ARRAY_BUFFER.
inline void EnableAttributes(GLsizei stride, std::initializer_list<VertexAttribute> attributes) {
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.index);
        glVertexAttribPointer(a.index, a.size, a.type, a.normalized ? GL_TRUE : GL_FALSE, stride,
                              Offset(a.offset));
    }
}

}  // namespace sw::gl
