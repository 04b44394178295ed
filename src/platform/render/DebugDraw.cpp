/*
 * Collects lines and labels while the overlay is visible. Gather lets providers add theirs through
 * the same draw calls, and the lists keep growing until Clear.
 */
#include "platform/render/DebugDraw.h"

namespace sw {

void DebugDraw::DrawLine(Vector3 a, Vector3 b, Color color) {
    if (visible_)
        lines_.push_back({a, b, color});
}

void DebugDraw::DrawBox(const Bounds& b, Color color) {
    if (!visible_ || b.IsEmpty())
        return;
    // Bits 1, 2 and 4 of i pick max over min on x, y and z, so corner 5 is (max.x, min.y, max.z).
    // Starting edges only where the bit is clear adds each once: 8 * 3 / 2 = 12.
    auto corner = [&](int i) {
        return Vector3{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                       i & 4 ? b.max.z : b.min.z};
    };
    // The twelve edges join corners that differ in one axis bit.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                lines_.push_back({corner(i), corner(i | bit), color});
}

void DebugDraw::DrawLabel(Vector3 world, std::string text, Color color) {
    if (visible_)
        labels_.push_back({world, std::move(text), color, false});
}

void DebugDraw::DrawScreenText(Vector2 pixels, std::string text, Color color) {
    if (visible_)
        labels_.push_back({{pixels.x, pixels.y, 0}, std::move(text), color, true});
}

uint64_t DebugDraw::AddProvider(Provider provider) {
    uint64_t id = nextId_++;
    providers_.emplace_back(id, std::move(provider));
    return id;
}

void DebugDraw::RemoveProvider(uint64_t id) {
    std::erase_if(providers_, [id](const auto& p) { return p.first == id; });
}

void DebugDraw::Gather() {
    if (!visible_)
        return;
    // Changing providers_ during the loop would invalidate it. A provider removed midway is still
    // called this time, from the copy.
    auto snapshot = providers_;  // a provider may remove itself
    for (auto& [id, provider] : snapshot)
        provider(*this);
}

void DebugDraw::Clear() {
    lines_.clear();
    labels_.clear();
}

}  // namespace sw
