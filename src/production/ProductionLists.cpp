#include "production/ProductionLists.h"

#include "core/GameDataManager.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace Mirvane {
namespace {

template <class List>
List Load(const std::string& key) {
    List list;
    std::string text = GameDataManager::Instance().GetString(key, "");
    if (text.empty())
        return list;
    if (sw::json::Result r = sw::json::Read(text, key, list); !r) {
        sw::log::Warning("存档数据" + key + "无法读取:" + r.error);
        return List{};
    }
    return list;
}

}  // namespace

CardMake LoadCardMake(const std::string& key) {
    return Load<CardMake>(key);
}

NeedPut LoadNeedPut(const std::string& key) {
    return Load<NeedPut>(key);
}

void SaveCardMake(const std::string& key, const CardMake& list) {
    GameDataManager::Instance().SetString(key, sw::json::Write(list));
}

void SaveNeedPut(const std::string& key, const NeedPut& list) {
    GameDataManager::Instance().SetString(key, sw::json::Write(list));
}

}  // namespace Mirvane
