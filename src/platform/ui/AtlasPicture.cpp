#include "platform/ui/AtlasPicture.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace sw {
namespace {

void Greyen(Image& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        // Luma, lifted a little so grey buttons do not read as black.
        float l =
            0.299f * image.pixels[i] + 0.587f * image.pixels[i + 1] + 0.114f * image.pixels[i + 2];
        auto v = static_cast<uint8_t>(std::min(255.0f, l * 0.8f + 40));
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = v;
    }
}

}  // namespace

void AtlasPicture::DecodeAhead(std::vector<uint8_t> bytes) {
    if (colour_ || grey_ || ahead_.valid())
        return;
    ahead_ = std::async(std::launch::async,
                        [bytes = std::move(bytes)] { return Image::DecodePng(bytes); });
}

const Texture* AtlasPicture::Made(std::shared_ptr<Texture>& slot, bool grey) {
    if (slot || failed_)
        return slot.get();
    std::optional<Image> image;
    if (ahead_.valid()) {
        image = ahead_.get();  // waits only if the first draw came sooner than the decoding
    } else {
        auto bytes = Resources::LoadBytes(path_);
        image = bytes ? Image::DecodePng(*bytes) : std::nullopt;
    }
    // The sprites' places were read against the recorded size: another size would misplace them.
    if (!image || image->width != width_ || image->height != height_) {
        log::Error("ui: atlas picture " + path_ + " cannot be read");
        failed_ = true;
        return nullptr;
    }
    if (grey)
        Greyen(*image);
    slot = Renderer::Instance().CreateTexture(*image);
    return slot.get();
}

}  // namespace sw
