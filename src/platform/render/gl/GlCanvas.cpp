/*
 * Replays a canvas's commands in order as indexed quads over one vertex upload. Every quad uses
 * the same index pattern, so the index buffer is shared between canvases and only grows. Masks
 * live in the stencil buffer as a nesting count: drawing a mask shape raises it, popping the mask
 * lowers it, and normal drawing passes where it equals the current depth. Draw expects the target
 * framebuffer and viewport to be set already.
 */
#include "platform/render/gl/GlCanvas.h"

#include <cstddef>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlVertexLayout.h"

namespace sw::gl {
namespace {
constexpr float kNoCut = -1.0f;   // keep every pixel
constexpr float kMaskCut = 0.5f;  // a mask shape is where its alpha passes a half
}  // namespace

GlCanvas::GlCanvas() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    EnableAttributes(sizeof(CanvasVertex),
                     {{kAttrPosition, 2, GL_FLOAT, false, offsetof(CanvasVertex, position)},
                      {kAttrUv, 2, GL_FLOAT, false, offsetof(CanvasVertex, uv)},
                      {kAttrColor, 4, GL_UNSIGNED_BYTE, true, offsetof(CanvasVertex, color)}});
    // The vertex array remembers this binding, so EnsureIndices and Draw need to bind just vao_ to
    // reach ibo_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
}

GlCanvas::~GlCanvas() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GlCanvas::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_)
        return;
    // Half as much again plus 64 keeps small increases from rebuilding the buffer each time: 100
    // quads make room for 214.
    indexQuads_ = quads + quads / 2 + 64;
    std::vector<uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    for (uint32_t q = 0; q < indexQuads_; ++q) {
        uint32_t b = q * 4;
        // Two triangles per quad sharing a diagonal: quad 1 gives 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
}

void GlCanvas::Draw(const Canvas2D& canvas, int width, int height, Program& program, GLuint white,
                    int& drawCalls) {
    const auto& vertices = canvas.vertices();
    if (vertices.empty() && canvas.commands().empty())
        return;
    EnsureIndices(vertices.size() / 4);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CanvasVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glUseProgram(program.id());
    glUniform2f(program.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    const GLint cut = program.Uniform("uAlphaCut");
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The window keeps an opaque alpha whatever is blended over it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const bool masks = canvas.maxMaskDepth() > 0;
    if (masks) {
        // Each canvas counts its masks from 0, and glClear obeys the stencil mask, so that is
        // opened first.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    glActiveTexture(GL_TEXTURE0);

    auto drawQuads = [&](const Texture* texture, uint32_t first, uint32_t count) {
        if (count == 0)
            return;
        glBindTexture(GL_TEXTURE_2D, texture && texture->handle() ? texture->handle() : white);
        // Six indices of 4 bytes per quad: first = 3 starts at byte 72, and count = 2 draws 12
        // indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                       Offset(static_cast<size_t>(first) * 6 * 4));
        ++drawCalls;
    };
    auto scissor = [&](const std::optional<Rect>& r) {
        if (!r) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        // In a window 600 high, a rectangle whose yMax is 150 starts at GL row 450.
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom.
        glScissor(static_cast<GLint>(r->x),
                  static_cast<GLint>(static_cast<float>(height) - r->yMax()),
                  static_cast<GLsizei>(r->width), static_cast<GLsizei>(r->height));
    };
    auto normal = [&](int depth) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glUniform1f(cut, kNoCut);
        if (masks) {
            glStencilFunc(GL_EQUAL, depth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        }
    };
    auto shaping = [&](int level, GLenum op) {
        // Only pixels already inside every outer mask move a level.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glUniform1f(cut, kMaskCut);
        // Going into level 2 raises pixels that hold 1; leaving it lowers those that hold 2.
        // Pixels outside the outer mask match neither and stay put.
        glStencilFunc(GL_EQUAL, op == GL_INCR ? level - 1 : level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, op);
    };

    // While set, Draw commands shape the stencil and leave the colours alone.
    bool makingMask = false;
    normal(0);
    for (const auto& c : canvas.commands()) {
        switch (c.kind) {
            case Canvas2D::CommandKind::BeginMask:
                makingMask = true;
                shaping(c.maskDepth, GL_INCR);
                break;
            case Canvas2D::CommandKind::EndMask:
                makingMask = false;
                normal(c.maskDepth);
                break;
            case Canvas2D::CommandKind::PopMask:
                // A scissor left from an earlier draw would keep part of the mask from being
                // undone.
                scissor(std::nullopt);
                shaping(c.maskDepth, GL_DECR);
                drawQuads(nullptr, c.firstQuad, c.quadCount);
                normal(c.maskDepth - 1);
                break;
            case Canvas2D::CommandKind::Draw:
                scissor(c.scissor);
                if (!makingMask)
                    normal(c.maskDepth);
                drawQuads(c.texture, c.firstQuad, c.quadCount);
                break;
        }
    }
    // A scissor or colour mask left on would also limit the next glClear. Depth writes stay off;
    // Render turns them on again.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace sw::gl
