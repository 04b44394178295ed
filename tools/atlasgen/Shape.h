#pragma once
// Shapes as signed distance fields: negative inside, positive outside, in the recipe's units.
// Drawing samples the distance at each pixel centre, which gives anti-aliased edges, rounded
// corners and outlines of any width for free.
//
//   {"rrect": [x, y, w, h], "radius": r or [topLeft, topRight, bottomRight, bottomLeft]}
//   {"circle": [cx, cy, r]}
//   {"ellipse": [cx, cy, rx, ry]}            {"line": [x1, y1, x2, y2, width]}  (round caps)
//   {"star": [cx, cy, outer, inner, points]} {"polygon": [[x, y], ...]}
//   {"ring": [cx, cy, r, width], "arc": [from, to]}   (degrees clockwise from 12 o'clock)
// Any shape may add "rotate" (degrees, about its centre) and "round" (grows it by that much
// with rounded corners).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace atlasgen {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Shape {
public:
    enum class Kind { RoundRect, Circle, Ellipse, Line, Star, Polygon, Ring };

    // Nothing (and *error set) when the object names no shape or has bad numbers.
    static std::optional<Shape> Parse(const nlohmann::json& desc, std::string* error);
    static bool Describes(const nlohmann::json& desc);  // the object has a shape key

    float Distance(float x, float y) const;
    Box Bounds() const;  // contains every point with Distance <= 0

private:
    float LocalDistance(float x, float y) const;

    Kind kind_ = Kind::RoundRect;
    std::vector<float> v_;                       // the numbers of the shape's key
    std::vector<std::pair<float, float>> poly_;  // polygon and star corners
    float corner_[4] = {0, 0, 0, 0};  // rrect: top-left, top-right, bottom-right, bottom-left
    float round_ = 0, rotate_ = 0;    // rotate in radians
    float cx_ = 0, cy_ = 0;           // centre for rotation
    float arcFrom_ = 0, arcTo_ = 0;
    bool hasArc_ = false;
};

}  // namespace atlasgen
