/*
 * Draws a sprite by walking its JSON layers onto a float canvas. Draw starts DrawLayers, which
 * hands each layer to DrawLayer; that picks the routine for the kind of layer, and groups and
 * templates lead back into DrawLayers one level deeper. A Frame carries the scale and offset from
 * layer units to canvas pixels, and DrawUse builds a new one for each template. Faults are passed
 * up as false, with the text in error_; bad values are noted by read_, which is checked after a
 * batch of reads.
 */
#include "atlasgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "atlasgen/Shape.h"

namespace atlasgen {
namespace {

// The sprite's own layers are depth 0, and groups as well as templates add one. This is what ends
// a template that uses itself.
constexpr int kMaxDepth = 8;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Pixel Premultiply(const Color& c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

Pixel Lerp(const Pixel& a, const Pixel& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The "over" rule for one pixel, where coverage is the part of the pixel the shape fills, 0 to 1.
// Both pixels are premultiplied, so the source colour is scaled by coverage and not by alpha
// again.
void Blend(Pixel& d, const Pixel& s, float coverage) {
    if (coverage <= 0.0f)
        return;
    float a = s.a * coverage;
    float k = 1.0f - a;
    d.r = s.r * coverage + d.r * k;
    d.g = s.g * coverage + d.g * k;
    d.b = s.b * coverage + d.b * k;
    d.a = a + d.a * k;
}

// A fill: one colour or a gradient over the shape's bounding box.
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    std::vector<Pixel> stops;
    float dx = 0, dy = 1;        // linear direction
    float fx = 0.5f, fy = 0.5f;  // radial centre, fraction of the box
    Box box;

    // Takes a point in the shape's own units, the same as box. There must be at least one stop.
    Pixel At(float x, float y) const {
        if (kind == Kind::Solid || stops.size() == 1)
            return stops.front();
        float w = box.x1 - box.x0, h = box.y1 - box.y0;
        float t = 0;
        if (kind == Kind::Linear) {
            // This is the length of the box measured along the direction, so t goes from 0 to 1
            // between its outermost corners. For a 100 x 50 box and direction (0, 1) it is 50: the
            // top edge gets 0, the middle 0.5 and the bottom 1.
            float extent = std::abs(w * dx) + std::abs(h * dy);
            float cx = (box.x0 + box.x1) * 0.5f, cy = (box.y0 + box.y1) * 0.5f;
            t = extent > 0 ? ((x - cx) * dx + (y - cy) * dy) / extent + 0.5f : 0;
        } else {
            float cx = box.x0 + w * fx, cy = box.y0 + h * fy;
            // The radius reaches the corner farthest from the centre, so the last colour arrives
            // there and not earlier. The lower bound avoids dividing by zero for a box without
            // size.
            float r = std::max(
                std::hypot(std::max(cx - box.x0, box.x1 - cx), std::max(cy - box.y0, box.y1 - cy)),
                1e-3f);
            t = std::hypot(x - cx, y - cy) / r;
        }
        t = Clamp01(t) * static_cast<float>(stops.size() - 1);
        // With three stops, t = 0.75 becomes 1.5, halfway between stops 1 and 2. At t = 1 the
        // index is held at the last pair, which then yields its second colour.
        size_t i = std::min(static_cast<size_t>(t), stops.size() - 2);
        return Lerp(stops[i], stops[i + 1], t - static_cast<float>(i));
    }
};

}  // namespace

// Keeps the first message, since that is closest to the cause. Returning false lets callers write
// "return Fail(...)".
bool Painter::Fail(const std::string& why) {
    if (error_.empty())
        error_ = why;
    return false;
}

std::optional<Color> Painter::ColorOf(const json& v) {
    if (!v.is_string()) {
        Fail("a colour must be text, not " + v.dump());
        return std::nullopt;
    }
    // A fresh string per colour, because ParseColor does not replace a message that is already
    // there.
    std::string why;
    auto c = ParseColor(v.get<std::string>(), library_.palette, &why);
    if (!c)
        Fail(why);
    return c;
}

Image Painter::Draw(const SpriteSpec& sprite, std::string* error) {
    // Clears what an earlier sprite left behind, so one painter can go on after a failed draw.
    error_.clear();
    read_.Clear();
    Image canvas(sprite.width, sprite.height);
    if (!DrawLayers(sprite.layers, Frame{}, canvas, 0)) {
        *error = "sprite '" + sprite.name + "': " + error_;
        return {};
    }
    float grey = read_.Number(sprite.filter, "grey", 0.0f);
    if (!read_.ok()) {
        *error = "sprite '" + sprite.name + "': " + read_.problem();
        return {};
    }
    // Applied to the finished canvas, so it greys all the layers together, unlike "grey" on a
    // single layer.
    if (grey > 0.0f)
        canvas.Desaturate(grey);
    return canvas;
}

bool Painter::DrawLayers(const json& layers, const Frame& frame, Image& canvas, int depth) {
    if (!layers.is_array())
        return Fail("\"layers\" must be an array");
    if (depth > kMaxDepth)
        return Fail("templates nest too deeply (a template using itself?)");
    for (const json& layer : layers)
        if (!DrawLayer(layer, frame, canvas, depth))
            return false;
    return true;
}

bool Painter::DrawLayer(const json& layer, const Frame& frame, Image& canvas, int depth) {
    if (!layer.is_object())
        return Fail("a layer must be an object: " + layer.dump());
    float opacity = read_.Number(layer, "opacity", 1.0f);
    float grey = read_.Number(layer, "grey", 0.0f);
    bool shadow = layer.contains("shadow");
    // A plain layer is drawn straight onto the canvas. Otherwise it goes to a scratch image first,
    // so that opacity, grey and shadow act on the layer as a whole: overlapping parts of a faded
    // group do not show through each other.
    bool direct = opacity >= 1.0f && grey <= 0.0f && !shadow;
    Image scratch = direct ? Image{} : Image(canvas.width(), canvas.height());
    Image& target = direct ? canvas : scratch;

    // "op" may be left out for a layer that Shape recognises.
    std::string op = read_.Text(layer, "op", Shape::Describes(layer) ? "shape" : "");
    if (!read_.ok())
        return Fail(read_.problem());
    bool ok = false;
    if (op == "shape")
        ok = DrawShape(layer, frame, target);
    else if (op == "text")
        ok = DrawText(layer, frame, target);
    else if (op == "emoji")
        ok = DrawEmoji(layer, frame, target);
    else if (op == "use")
        ok = DrawUse(layer, frame, target, depth);
    else if (op == "group")
        ok = DrawLayers(read_.Value(layer, "layers", json::array()), frame, target, depth + 1);
    else
        return Fail("unknown layer " + layer.dump());
    // Catches bad values that a drawing routine read after its own last check.
    if (ok && !read_.ok())
        return Fail(read_.problem());
    if (!ok || direct)
        return ok;

    if (grey > 0.0f)
        scratch.Desaturate(grey);
    if (shadow) {
        const json& sh = layer["shadow"];
        auto color = ColorOf(read_.Value(sh, "color", json("#00000055")));
        if (!color)
            return false;
        // The shadow uses the alpha of the whole layer, so a group casts one joint shadow, and
        // greying the layer does not change the shadow's colour.
        Image cast = scratch.Silhouette(*color);
        // Blur and offset are given in layer units: at scale 0.5 a blur of 6 becomes 3 pixels.
        cast.Blur(read_.Number(sh, "blur", 6.0f) * frame.scale);
        json offset = read_.Value(sh, "offset", json::array({0, 4}));
        int dx = static_cast<int>(std::lround(read_.At(offset, 0, "offset") * frame.scale));
        int dy = static_cast<int>(std::lround(read_.At(offset, 1, "offset") * frame.scale));
        if (!read_.ok())
            return Fail(read_.problem());
        // The shadow goes down before the layer so that it lies beneath it, and fades with the
        // same opacity.
        canvas.Over(cast, dx, dy, opacity);
    }
    canvas.Over(scratch, 0, 0, opacity);
    return true;
}

bool Painter::DrawShape(const json& layer, const Frame& frame, Image& target) {
    std::string why;
    auto shape = Shape::Parse(layer, &why);
    if (!shape)
        return Fail(why + " in " + layer.dump());

    Paint fill;
    bool hasFill = layer.contains("fill");
    Box box = shape->Bounds();
    if (hasFill) {
        const json& f = layer["fill"];
        // Gradients run over the shape's bounding box, in the shape's units, so they scale along
        // with it.
        fill.box = box;
        if (f.is_string()) {
            auto c = ColorOf(f);
            if (!c)
                return false;
            fill.stops = {Premultiply(*c)};
        } else if (f.is_object() && (f.contains("linear") || f.contains("radial"))) {
            bool linear = f.contains("linear");
            fill.kind = linear ? Paint::Kind::Linear : Paint::Kind::Radial;
            const json& stops = linear ? f["linear"] : f["radial"];
            if (!stops.is_array() || stops.empty())
                return Fail("a gradient needs a list of colours");
            for (const json& s : stops) {
                auto c = ColorOf(s);
                if (!c)
                    return false;
                fill.stops.push_back(Premultiply(*c));
            }
            float angle = read_.Number(f, "angle", 0.0f) * std::numbers::pi_v<float> / 180.0f;
            // Angle 0 runs from top to bottom, as y grows downwards; 90 gives (1, 0), from left to
            // right.
            fill.dx = std::sin(angle);
            fill.dy = std::cos(angle);
            if (f.contains("center")) {
                fill.fx = read_.At(f["center"], 0, "center");
                fill.fy = read_.At(f["center"], 1, "center");
            }
        } else {
            return Fail("bad fill " + f.dump());
        }
    }
    Pixel stroke;
    float strokeWidth = 0;
    std::string align = "inside";
    if (layer.contains("stroke")) {
        const json& s = layer["stroke"];
        auto c = ColorOf(read_.Value(s, "color", json("#000000")));
        if (!c)
            return false;
        stroke = Premultiply(*c);
        strokeWidth = read_.Number(s, "width", 2.0f) * frame.scale;
        align = read_.Text(s, "align", "inside");
    }
    if (!hasFill && strokeWidth <= 0)
        return Fail("a shape needs a fill or a stroke: " + layer.dump());

    // How far past the bounds, in pixels, the loop must look. An inside stroke adds nothing; for
    // the others the full width is added, and 2 more pixels leave room for the soft edge.
    float grow = (align == "inside" ? 0.0f : strokeWidth) + 2.0f;
    int x0 = std::max(0, static_cast<int>(std::floor(frame.ox + box.x0 * frame.scale - grow)));
    int y0 = std::max(0, static_cast<int>(std::floor(frame.oy + box.y0 * frame.scale - grow)));
    int x1 = std::min(target.width(),
                      static_cast<int>(std::ceil(frame.ox + box.x1 * frame.scale + grow)));
    int y1 = std::min(target.height(),
                      static_cast<int>(std::ceil(frame.oy + box.y1 * frame.scale + grow)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Maps the pixel's centre back into shape units, the reverse of ox + x * scale.
            float lx = (static_cast<float>(x) + 0.5f - frame.ox) / frame.scale;
            float ly = (static_cast<float>(y) + 0.5f - frame.oy) / frame.scale;
            // Negative inside the shape. Scaling it to pixels keeps the soft edge one pixel wide
            // at any template size.
            float d = shape->Distance(lx, ly) * frame.scale;  // in pixels
            Pixel& px = target.at(x, y);
            // Coverage is 1 from half a pixel inside, 0.5 on the edge itself and 0 from half a
            // pixel outside.
            if (hasFill)
                Blend(px, fill.At(lx, ly), Clamp01(0.5f - d));
            if (strokeWidth > 0) {
                // A stroke is a band of distances: -width/2..width/2 for "center", 0..width for
                // "outside" and -width..0 for any other value. The last two multiply the coverage
                // of both borders; with width 4 outside, d = 2 gives 1 while d = 0 and d = 4 give
                // 0.5.
                float cover = 0;
                if (align == "center")
                    cover = Clamp01(0.5f - (std::abs(d) - strokeWidth * 0.5f));
                else if (align == "outside")
                    cover = Clamp01(0.5f - (d - strokeWidth)) * Clamp01(0.5f + d);
                else
                    cover = Clamp01(0.5f - d) * Clamp01(0.5f + d + strokeWidth);
                // Comes after the fill, so the stroke covers the fill's soft edge.
                Blend(px, stroke, cover);
            }
        }
    return true;
}

bool Painter::DrawText(const json& layer, const Frame& frame, Image& target) {
    if (!layer.contains("text") || !layer.contains("rect"))
        return Fail("a text layer needs \"text\" and \"rect\"");
    // Values that are not strings are written out as JSON, so the number 5 draws as "5".
    std::string text =
        layer["text"].is_string() ? layer["text"].get<std::string>() : layer["text"].dump();
    const json& r = layer["rect"];
    float rx = frame.ox + read_.At(r, 0, "rect") * frame.scale;
    float ry = frame.oy + read_.At(r, 1, "rect") * frame.scale;
    float rw = read_.At(r, 2, "rect") * frame.scale, rh = read_.At(r, 3, "rect") * frame.scale;
    TextStyle style;
    // The scale goes into the font size, so glyphs are rendered at their final size and not
    // resampled.
    style.size = read_.Number(layer, "size", 32.0f) * frame.scale;
    style.bold = read_.Flag(layer, "bold", false);
    auto color = ColorOf(read_.Value(layer, "color", json("#FFFFFF")));
    if (!color)
        return false;
    style.color = *color;
    if (layer.contains("outline")) {
        auto oc = ColorOf(read_.Value(layer["outline"], "color", json("#000000")));
        if (!oc)
            return false;
        style.outlineColor = *oc;
        style.outline = read_.Number(layer["outline"], "width", 2.0f) * frame.scale;
    }
    if (!read_.ok())
        return Fail(read_.problem());
    Image img = glyphs_.Text(text, style);
    if (img.empty())
        return Fail(glyphs_.error());
    if (read_.Flag(layer, "fit", true) && static_cast<float>(img.width()) > rw && img.width() > 0) {
        // Too wide for its box: draw it again smaller rather than squash it.
        float k = rw / static_cast<float>(img.width());
        style.size *= k;
        style.outline *= k;
        img = glyphs_.Text(text, style);
        if (img.empty())
            return Fail(glyphs_.error());
    }
    std::string align = read_.Text(layer, "align", "center");
    // Any value other than "left" and "right" centres the text. Text left wider than the box
    // sticks out evenly on both sides then.
    float x = align == "left"    ? rx
              : align == "right" ? rx + rw - img.width()
                                 : rx + (rw - img.width()) * 0.5f;
    float y = ry + (rh - img.height()) * 0.5f + read_.Number(layer, "dy", 0.0f) * frame.scale;
    target.Over(img, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    return true;
}

bool Painter::DrawEmoji(const json& layer, const Frame& frame, Image& target) {
    if (!layer.contains("text") || !layer.contains("rect"))
        return Fail("an emoji layer needs \"text\" and \"rect\"");
    std::string text = read_.Text(layer, "text", "");
    const json& r = layer["rect"];
    float rw = read_.At(r, 2, "rect") * frame.scale, rh = read_.At(r, 3, "rect") * frame.scale;
    float rx = read_.At(r, 0, "rect"), ry = read_.At(r, 1, "rect");
    if (!read_.ok())
        return Fail(read_.problem());
    Image glyph = glyphs_.Emoji(text);
    if (glyph.empty())
        return Fail(glyphs_.error());
    // The smaller ratio keeps the proportions and fits both sides: a 100 x 50 glyph in a 50 x 50
    // box gives k = 0.5, so 50 x 25, centred with 12.5 above.
    float k = std::min(rw / glyph.width(), rh / glyph.height());
    // At least one pixel, because Resized returns an empty image for a zero side.
    int w = std::max(1, static_cast<int>(std::lround(glyph.width() * k)));
    int h = std::max(1, static_cast<int>(std::lround(glyph.height() * k)));
    Image fitted = glyph.Resized(w, h);
    float x = frame.ox + rx * frame.scale + (rw - w) * 0.5f;
    float y = frame.oy + ry * frame.scale + (rh - h) * 0.5f;
    target.Over(fitted, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    return true;
}

bool Painter::DrawUse(const json& layer, const Frame& frame, Image& target, int depth) {
    std::string name = read_.Text(layer, "template", "");
    if (!library_.templates.contains(name))
        return Fail("unknown template '" + name + "'");
    const json& tpl = library_.templates[name];
    json params = read_.Value(tpl, "params", json::object());
    json with = read_.Value(layer, "with", json::object());
    if (!params.is_object() || !with.is_object())
        return Fail("template '" + name + "': \"params\" and \"with\" must be objects");
    // The layer's "with" values replace the template's defaults of the same name, and new names
    // are added.
    params.update(with);
    std::string why;
    // Parameters are filled in before lookups are resolved, so a lookup can be built from a
    // parameter.
    json layers = SubstituteParams(read_.Value(tpl, "layers", json::array()), params, &why);
    if (why.empty())
        layers = ResolveLookups(layers, &why);
    if (!why.empty())
        return Fail("template '" + name + "': " + why);
    json size = read_.Value(tpl, "size", json());
    float tw = read_.At(size, 0, "size"), th = read_.At(size, 1, "size");
    // The size is needed for the divisions below, so zero is refused along with a missing value.
    if (!read_.ok() || tw <= 0 || th <= 0)
        return Fail("template '" + name + "' needs a \"size\": [w, h]");
    // Without a "rect" the template is drawn at its own size at the frame's origin.
    json rect = read_.Value(layer, "rect", json::array({0, 0, tw, th}));
    float x = read_.At(rect, 0, "rect"), y = read_.At(rect, 1, "rect");
    float w = read_.At(rect, 2, "rect"), h = read_.At(rect, 3, "rect");
    if (!read_.ok())
        return Fail(read_.problem());
    // Fits the template whole and centres it: 100 x 50 in a 200 x 200 rect gives 2, a drawn size
    // of 200 x 100 and 50 left above and below.
    float fit = std::min(w / tw, h / th);
    Frame inner;
    inner.scale = frame.scale * fit;
    // The rect is in the outer frame's units, so its position is multiplied by the outer scale
    // only, while the inner scale is the product of both.
    inner.ox = frame.ox + frame.scale * (x + (w - tw * fit) * 0.5f);
    inner.oy = frame.oy + frame.scale * (y + (h - th * fit) * 0.5f);
    if (!DrawLayers(layers, inner, target, depth + 1)) {
        // Set directly, since Fail would keep the old text. Each level adds its name on the way
        // out, so the outermost template is named first.
        error_ = "in template '" + name + "': " + error_;
        return false;
    }
    return true;
}

}  // namespace atlasgen
