/*
 * Turns the JSON map of an atlas into a table of rectangles looked up by name. Parse builds the
 * whole atlas before handing it out, so one bad sprite rejects the map and no half-filled atlas
 * escapes.
 */
#include "platform/sprite/SpriteAtlas.h"

#include <nlohmann/json.hpp>

namespace sw {

// The pointer refers to the atlas's own entry, so it must not outlive the atlas.
const SpriteRect* SpriteAtlas::Find(std::string_view sprite) const {
    auto it = sprites_.find(std::string(sprite));
    return it == sprites_.end() ? nullptr : &it->second;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view name, std::string_view text,
                                                std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<SpriteAtlas> {
        if (error)
            *error = std::string(name) + ": " + why;
        return nullptr;
    };
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return fail("not a JSON object");
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::string(name);
    // These three may be missing and then stay empty or 0; only the sprites are required.
    atlas->texture = j.value("texture", std::string());
    atlas->width = j.value("width", 0);
    atlas->height = j.value("height", 0);
    auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_object())
        return fail("no \"sprites\" object");
    for (const auto& [spriteName, s] : sprites->items()) {
        if (!s.is_object())
            return fail("sprite " + spriteName + " is not an object");
        SpriteRect r;
        r.x = s.value("x", 0);
        r.y = s.value("y", 0);
        r.w = s.value("w", 0);
        r.h = s.value("h", 0);
        if (auto b = s.find("border"); b != s.end()) {
            if (!b->is_array() || b->size() != 4)
                return fail("sprite " + spriteName + ": border needs four numbers");
            r.borderLeft = (*b)[0];
            r.borderBottom = (*b)[1];
            r.borderRight = (*b)[2];
            r.borderTop = (*b)[3];
        }
        // A missing w or h reads as 0 and so fails here too.
        if (r.w <= 0 || r.h <= 0)
            return fail("sprite " + spriteName + " has no size");
        atlas->sprites_.emplace(spriteName, r);
    }
    return atlas;
}

}  // namespace sw
