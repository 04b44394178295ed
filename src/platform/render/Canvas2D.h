#pragma once
// Screen-space drawing on top of the 3D scene, in drawable pixels from the top-left corner:
// textured, tinted quads with nested scissor rectangles and masks. The UI layer and the debug
// overlay record into a canvas each frame; the back end draws it after the scene.
//
//     canvas.PushScissor({0, 0, 300, 200});
//     canvas.BeginMask();  canvas.DrawImage(rect, roundedCorners);  canvas.EndMask();
//     canvas.DrawImage(rect, picture);     // only where the mask shape was drawn
//     canvas.PopMask();  canvas.PopScissor();
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace sw {

class Texture;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    static Rect Intersect(const Rect& a, const Rect& b);
};

struct CanvasVertex {
    Vector2 position;
    Vector2 uv;
    uint32_t color;
};

class Canvas2D {
public:
    enum class CommandKind : uint8_t { Draw, BeginMask, EndMask, PopMask };
    struct Command {
        CommandKind kind;
        const Texture* texture;         // Draw: null = plain colour
        uint32_t firstQuad, quadCount;  // Draw, and the shape a PopMask undoes
        std::optional<Rect> scissor;    // in effect for this command
        int maskDepth;                  // masks in effect (Draw) / the level being made or undone
    };

    void Clear();
    void DrawRect(const Rect& rect, Color color) { DrawImage(rect, nullptr, {0, 0, 1, 1}, color); }
    // uv: the part of the texture, in 0..1 with v going down the picture.
    void DrawImage(const Rect& rect, const Texture* texture, const Rect& uv = {0, 0, 1, 1},
                   Color tint = Color::White());
    // Any four corners (rotated or skewed), in order round the quad.
    void DrawQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Texture* texture,
                  Color tint);
    // Debug-quality text (a built-in vector font); scale 1 is about 10 px tall per line.
    void DrawText(Vector2 topLeft, std::string_view text, Color color, float scale = 2);
    static Vector2 MeasureText(std::string_view text, float scale = 2);

    // Clips everything after it to the rectangle (inside any outer scissor) until the pop.
    void PushScissor(const Rect& rect);
    void PopScissor();
    // Draws between BeginMask and EndMask make the mask shape (pixels with alpha above a
    // half); later draws show only inside it, until PopMask. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    const std::vector<CanvasVertex>& vertices() const { return vertices_; }  // four per quad
    const std::vector<Command>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    int maxMaskDepth() const { return maxMaskDepth_; }

private:
    void AddQuadVertices(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], uint32_t color,
                         const Texture* texture);

    std::vector<CanvasVertex> vertices_;
    std::vector<Command> commands_;
    std::vector<Rect> scissors_;
    struct MaskRecord {
        uint32_t firstQuad;
        uint32_t endQuad;
    };
    std::vector<MaskRecord> masks_;
    bool recordingMask_ = false;
    int maxMaskDepth_ = 0;
};

}  // namespace sw
