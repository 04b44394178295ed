#pragma once
// Draws Canvas2D layers into the window: batched quads, scissors, stencil masks.
#include <epoxy/gl.h>

#include "platform/render/Canvas2D.h"
#include "platform/render/gl/GlProgram.h"

namespace sw::gl {

class GlCanvas {
public:
    GlCanvas();
    ~GlCanvas();
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    // Draws into the bound framebuffer (the window) of the given size; counts draw calls.
    void Draw(const Canvas2D& canvas, int width, int height, Program& program, GLuint whiteTexture,
              int& drawCalls);

private:
    void EnsureIndices(size_t quads);

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexQuads_ = 0;
};

}  // namespace sw::gl
