#pragma once
// An atlas's picture on the graphics device, made the first time a widget draws from it: a
// panel the data checks build costs no decoding, a panel built but not shown costs no device
// memory, and the greyed copy exists only for an atlas something is drawn grey from.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace sw {

class AtlasPicture {
public:
    // path: the PNG's path in the data folder; width and height as its header gives them.
    AtlasPicture(std::string path, int width, int height)
        : path_(std::move(path)), width_(width), height_(height) {}

    // Decodes the picture from its file's bytes on a worker thread, for a picture that is
    // about to be drawn (an atlas asked for while a window shows): its first draw then finds
    // the pixels ready instead of decoding them in the frame.
    void DecodeAhead(std::vector<uint8_t> bytes);

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The picture's texture, decoded and uploaded on the first call; null (and an error
    // logged once) when the file no longer reads as a PNG of its recorded size.
    const Texture* Colour() { return Made(colour_, false); }
    // The same picture in greys, for disabled looks.
    const Texture* Grey() { return Made(grey_, true); }
    // Whether the device holds the picture yet (for the tests and the memory figures).
    bool colourMade() const { return colour_ != nullptr; }
    bool greyMade() const { return grey_ != nullptr; }

private:
    const Texture* Made(std::shared_ptr<Texture>& slot, bool grey);

    std::string path_;
    int width_, height_;
    std::shared_ptr<Texture> colour_, grey_;
    std::future<std::optional<Image>> ahead_;  // taken by the first texture made
    bool failed_ = false;
};

}  // namespace sw
