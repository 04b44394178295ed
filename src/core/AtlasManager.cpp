/*
 * Parses the atlas files into a list and answers sprite lookups by scanning it. A sprite carries
 * raw pointers into its atlas, so it is valid only while that atlas lives; LoadAll drops the
 * list's hold on the old ones.
 */
#include "core/AtlasManager.h"

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"

namespace Mirvane {

void AtlasManager::LoadAll() {
    AtlasDatas.clear();
    for (const auto& entry : EnumNames<AtlasType>::kEntries) {
        std::string name(entry.name);
        std::string path = "Atlases/" + name + ".json";
        if (!sw::Resources::Exists(path)) {
            sw::log::Warning("图集未生成: " + path);
            continue;
        }
        auto text = sw::Resources::LoadText(path);
        std::string error;
        // Unreadable text and a failed parse both end as null here, so one bad atlas is skipped
        // and the rest still load.
        auto atlas = text ? sw::SpriteAtlas::Parse(name, *text, &error) : nullptr;
        if (!atlas) {
            sw::log::Error("图集加载失败: " + error);
            continue;
        }
        AtlasDatas.push_back({entry.value, std::move(atlas)});
    }
}

Sprite AtlasManager::LoadSprite(AtlasType atlas, std::string_view name) const {
    for (const AtlasData& data : AtlasDatas)
        if (data.Type == atlas)
            return {data.Atlas.get(), data.Atlas->Find(name)};
    sw::log::Error("找不到图集:" + EnumString(atlas) + "或者名为:" + std::string(name) + "的图片");
    return {};
}

}  // namespace Mirvane
