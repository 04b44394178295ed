/*
 * Records quads into one vertex list and, beside it, a command list that says how to draw them.
 * Images, free quads and text all end in AddQuadVertices, which stamps each draw with the current
 * scissor and mask depth. Scissors live only in a stack and are copied into commands, while masks
 * also leave commands of their own. Clear resets everything, so pushes left open do not reach the
 * next recording.
 */
#include "platform/render/Canvas2D.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/ColorUtil.h"

#include <stb_easy_font.h>

namespace sw {

// Rectangles that do not overlap give zero size, never negative: x 0..10 against 20..30 gives x 20
// and width max(0, 10 - 20) = 0.
Rect Rect::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Canvas2D::Clear() {
    vertices_.clear();
    commands_.clear();
    scissors_.clear();
    masks_.clear();
    recordingMask_ = false;
    maxMaskDepth_ = 0;
}

void Canvas2D::AddQuadVertices(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], uint32_t color,
                               const Texture* texture) {
    // Quad n owns vertices 4n to 4n + 3, so vertices must be added four at a time or every later
    // index shifts.
    uint32_t quad = static_cast<uint32_t>(vertices_.size() / 4);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], uvs[i], color});
    std::optional<Rect> scissor =
        scissors_.empty() ? std::nullopt : std::optional<Rect>(scissors_.back());
    int depth = static_cast<int>(masks_.size());
    // Runs of quads with the same texture and state are one draw.
    if (!commands_.empty()) {
        // Scissor changes record no command, so the rectangles must be compared here. Mask
        // commands do enter the list, so a run cannot continue across one.
        Command& last = commands_.back();
        if (last.kind == CommandKind::Draw && last.texture == texture && last.maskDepth == depth &&
            last.firstQuad + last.quadCount == quad &&
            last.scissor.has_value() == scissor.has_value() &&
            (!scissor ||
             (last.scissor->x == scissor->x && last.scissor->y == scissor->y &&
              last.scissor->width == scissor->width && last.scissor->height == scissor->height))) {
            ++last.quadCount;
            return;
        }
    }
    commands_.push_back({CommandKind::Draw, texture, quad, 1, scissor, depth});
}

void Canvas2D::DrawImage(const Rect& r, const Texture* texture, const Rect& uv, Color tint) {
    const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    const Vector2 uvs[4] = {
        {uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    AddQuadVertices(corners, uvs, PackColor(tint), texture);
}

void Canvas2D::DrawQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                        const Texture* texture, Color tint) {
    AddQuadVertices(corners, uvs, PackColor(tint), texture);
}

void Canvas2D::DrawText(Vector2 topLeft, std::string_view text, Color color, float scale) {
    // The font writes quads of four (x, y, z, rgba) vertices; about 270 bytes a character.
    std::string s(text);
    // The copy gives stb_easy_font the terminated, writable string it takes. A quad is 4 vertices
    // of 16 bytes, so 280 bytes hold four quads a character, and passing the size makes longer
    // output stop short instead of overrunning.
    std::vector<char> buffer(s.size() * 280 + 64);
    int quads = stb_easy_font_print(0, 0, s.data(), nullptr, buffer.data(),
                                    static_cast<int>(buffer.size()));
    // The layout must match the font's output byte for byte. Its rgba is ignored; the caller's
    // colour is used.
    struct FontVertex {
        float x, y, z;
        unsigned char rgba[4];
    };
    const auto* v = reinterpret_cast<const FontVertex*>(buffer.data());
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    uint32_t packed = PackColor(color);
    for (int q = 0; q < quads; ++q) {
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i) {
            const FontVertex& fv = v[q * 4 + i];
            // Text is laid out from the origin, so scaling before adding topLeft keeps the anchor
            // in place.
            corners[i] = {topLeft.x + fv.x * scale, topLeft.y + fv.y * scale};
        }
        AddQuadVertices(corners, uvs, packed, nullptr);
    }
}

Vector2 Canvas2D::MeasureText(std::string_view text, float scale) {
    std::string s(text);
    return {static_cast<float>(stb_easy_font_width(s.data())) * scale,
            static_cast<float>(stb_easy_font_height(s.data())) * scale};
}

void Canvas2D::PushScissor(const Rect& rect) {
    // Each entry is already cut by those below it, so the top alone is the whole clip and a pop
    // brings back the outer one.
    scissors_.push_back(scissors_.empty() ? rect : Rect::Intersect(scissors_.back(), rect));
}

void Canvas2D::PopScissor() {
    if (!scissors_.empty())
        scissors_.pop_back();
}

void Canvas2D::BeginMask() {
    if (recordingMask_) {
        log::Error("Canvas2D::BeginMask while a mask shape is still being drawn");
        return;
    }
    recordingMask_ = true;
    uint32_t quad = static_cast<uint32_t>(vertices_.size() / 4);
    // The range starts empty; EndMask fills in its end. From here the new mask counts in the
    // depth.
    masks_.push_back({quad, quad});
    // The shape's quads are drawn at the level below the new one.
    commands_.push_back(
        {CommandKind::BeginMask, nullptr, quad, 0, {}, static_cast<int>(masks_.size())});
}

void Canvas2D::EndMask() {
    if (!recordingMask_)
        return;
    recordingMask_ = false;
    // endQuad is one past the last: a shape made of quads 8 and 9 is stored as 8 and 10.
    masks_.back().endQuad = static_cast<uint32_t>(vertices_.size() / 4);
    commands_.push_back({CommandKind::EndMask, nullptr, 0, 0, {}, static_cast<int>(masks_.size())});
    maxMaskDepth_ = std::max(maxMaskDepth_, static_cast<int>(masks_.size()));
}

void Canvas2D::PopMask() {
    if (masks_.empty())
        return;
    // Closing an unfinished shape sets its endQuad, which the count below relies on.
    if (recordingMask_)
        EndMask();
    MaskRecord m = masks_.back();
    std::optional<Rect> scissor =
        scissors_.empty() ? std::nullopt : std::optional<Rect>(scissors_.back());
    // Names the shape's quads again so the level can be undone, and must come before the pop so
    // that the depth is still that of the level being removed.
    commands_.push_back({CommandKind::PopMask, nullptr, m.firstQuad, m.endQuad - m.firstQuad,
                         scissor, static_cast<int>(masks_.size())});
    masks_.pop_back();
}

}  // namespace sw
