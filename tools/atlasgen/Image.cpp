/*
 * Composites, filters, resizes and converts float images. Pixels stay premultiplied throughout,
 * which lets blending, blurring and resizing work on the four channels alike without colour
 * leaking from transparent pixels; FromRgba8 multiplies alpha in and ToRgba8 divides it out again.
 * Blur runs BoxPass along rows and columns in turn, and Resized applies the weights from Spans
 * first across and then down.
 */
#include "atlasgen/Image.h"

#include <algorithm>
#include <cmath>

namespace atlasgen {
namespace {

// One box pass of radius r over the region [x0, x1) x [y0, y1), along rows or columns.
void BoxPass(std::vector<Pixel>& px, int w, int x0, int y0, int x1, int y1, int r,
             bool horizontal) {
    int n = horizontal ? x1 - x0 : y1 - y0;
    int lines = horizontal ? y1 - y0 : x1 - x0;
    // The window still needs original values to the left of the pixel being written, so each line
    // is copied before it is overwritten.
    std::vector<Pixel> line(static_cast<size_t>(n));
    float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto index = [&](int i) {
            return horizontal ? static_cast<size_t>(y0 + l) * w + (x0 + i)
                              : static_cast<size_t>(y0 + i) * w + (x0 + l);
        };
        for (int i = 0; i < n; ++i)
            line[i] = px[index(i)];
        Pixel sum;
        auto add = [&](int i, float sign) {
            if (i < 0 || i >= n)
                return;  // outside is transparent
            sum.r += sign * line[i].r, sum.g += sign * line[i].g;
            sum.b += sign * line[i].b, sum.a += sign * line[i].a;
        };
        for (int i = -r; i <= r; ++i)
            add(i, 1);
        for (int i = 0; i < n; ++i) {
            // Repeated adding and subtracting leaves rounding errors, which could push alpha
            // slightly below zero.
            px[index(i)] = {sum.r * inv, sum.g * inv, sum.b * inv, std::max(0.0f, sum.a * inv)};
            add(i + r + 1, 1);
            add(i - r, -1);
        }
    }
}

// Weights of source samples covering destination sample d when n source samples map onto m.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Both counts must be above zero; Resized checks this. The weights of each span add up to 1, apart
// from rounding, so brightness is kept.
std::vector<Span> Spans(int n, int m) {
    std::vector<Span> spans(static_cast<size_t>(m));
    double scale = static_cast<double>(n) / m;
    for (int d = 0; d < m; ++d) {
        Span& s = spans[d];
        if (scale >= 1.0) {  // shrinking: average the covered source interval
            // Going from 3 samples to 2, the first span covers 0..1.5 and gets the weights 2/3 and
            // 1/3, the second covers 1.5..3 and gets 1/3 and 2/3.
            double lo = d * scale, hi = (d + 1) * scale;
            s.first = static_cast<int>(std::floor(lo));
            for (int i = s.first; i < n && i < hi; ++i) {
                double cover = std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i));
                s.weights.push_back(static_cast<float>(cover / scale));
            }
        } else {  // growing: linear between the two nearest source centres
            // The halves line up sample centres, not edges. Going from 2 samples to 4, d = 1 lands
            // at 0.25 and gets the weights 0.75 and 0.25; d = 0 lands at -0.25, outside the
            // centres, and takes sample 0 alone.
            double c = (d + 0.5) * scale - 0.5;
            int i0 = static_cast<int>(std::floor(c));
            float t = static_cast<float>(c - i0);
            s.first = std::clamp(i0, 0, n - 1);
            int i1 = std::clamp(i0 + 1, 0, n - 1);
            if (i1 == s.first)
                s.weights = {1.0f};
            else
                s.weights = {1.0f - t, t};
        }
    }
    return spans;
}

}  // namespace

void Image::Over(const Image& src, int dx, int dy, float opacity) {
    // Clips the source rectangle to this image, so offsets may be negative or reach past the edge;
    // with no overlap the loops do not run.
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(width_, dx + src.width_), y1 = std::min(height_, dy + src.height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Pixel& s = src.at(x - dx, y - dy);
            if (s.a <= 0.0f)
                continue;
            Pixel& d = at(x, y);
            // Source colour already includes its alpha, so it is scaled by opacity alone. Alpha
            // 0.5 at opacity 0.5 keeps 0.75 of what lies below.
            float k = 1.0f - s.a * opacity;
            d.r = s.r * opacity + d.r * k;
            d.g = s.g * opacity + d.g * k;
            d.b = s.b * opacity + d.b * k;
            d.a = s.a * opacity + d.a * k;
        }
}

void Image::Desaturate(float amount) {
    for (Pixel& p : pixels_) {
        // Luma of the premultiplied colour stays premultiplied; lift it so greys read as "off".
        float y = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        // For an opaque pixel black becomes 0.22 and white 0.97. Since luma is at most alpha, the
        // result stays below alpha and the pixel remains validly premultiplied.
        float lifted = y * 0.75f + 0.22f * p.a;
        p.r += (lifted - p.r) * amount;
        p.g += (lifted - p.g) * amount;
        p.b += (lifted - p.b) * amount;
    }
}

Image Image::Silhouette(const Color& tint) const {
    Image out(width_, height_);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // The two alphas multiply: a half-transparent pixel under a tint of alpha 0.5 gives 0.25.
        float a = pixels_[i].a * tint.a;
        out.pixels_[i] = {tint.r * a, tint.g * a, tint.b * a, a};
    }
    return out;
}

void Image::Blur(float radius) {
    // Radius 6 gives r = 4; a radius below about 0.85 rounds to 0 and leaves the image as it is.
    int r = static_cast<int>(std::lround(radius / 1.7f));  // three passes of r ~ one Gaussian
    if (r < 1 || empty())
        return;
    // Only the drawn part and the margin the blur spreads into need the work.
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).a > 0.0f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
    if (x0 >= x1)
        return;
    // Each of the three rounds spreads the drawn part by r pixels, so r = 4 needs 12, plus one
    // spare. BoxPass counts everything outside the region as transparent, so a smaller margin
    // would cut the blur off.
    int margin = 3 * r + 1;
    x0 = std::max(0, x0 - margin), y0 = std::max(0, y0 - margin);
    x1 = std::min(width_, x1 + margin), y1 = std::min(height_, y1 + margin);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(pixels_, width_, x0, y0, x1, y1, r, true);
        BoxPass(pixels_, width_, x0, y0, x1, y1, r, false);
    }
}

Image Image::Resized(int width, int height) const {
    if (width <= 0 || height <= 0 || empty())
        return {};
    std::vector<Span> xs = Spans(width_, width), ys = Spans(height_, height);
    // Splitting the work into two passes costs the sum of the two span lengths per pixel, not
    // their product. The middle image has the new width and the old height.
    Image rows(width, height_);  // horizontal pass
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width; ++x) {
            Pixel acc;
            const Span& s = xs[x];
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Pixel& p = at(s.first + static_cast<int>(k), y);
                float w = s.weights[k];
                acc.r += p.r * w, acc.g += p.g * w, acc.b += p.b * w, acc.a += p.a * w;
            }
            rows.at(x, y) = acc;
        }
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Pixel acc;
            const Span& s = ys[y];
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Pixel& p = rows.at(x, s.first + static_cast<int>(k));
                float w = s.weights[k];
                acc.r += p.r * w, acc.g += p.g * w, acc.b += p.b * w, acc.a += p.a * w;
            }
            out.at(x, y) = acc;
        }
    return out;
}

std::vector<uint8_t> Image::ToRgba8() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        // Nearly transparent pixels get black instead of a division by almost zero. A pixel with
        // red 0.25 and alpha 0.5 is stored as red 128, alpha 128.
        float inv = p.a > 1e-6f ? 1.0f / p.a : 0.0f;
        out[i * 4 + 0] = byte(p.r * inv);
        out[i * 4 + 1] = byte(p.g * inv);
        out[i * 4 + 2] = byte(p.b * inv);
        out[i * 4 + 3] = byte(p.a);
    }
    return out;
}

// stride is the length of a source row in bytes and may be more than width * 4.
Image Image::FromRgba8(const uint8_t* rgba, int width, int height, int stride) {
    Image img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = rgba + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
            float a = s[3] / 255.0f;
            img.at(x, y) = {s[0] / 255.0f * a, s[1] / 255.0f * a, s[2] / 255.0f * a, a};
        }
    return img;
}

}  // namespace atlasgen
