/*
 * Moves a line's two lists between the save store and memory as JSON text. Both loads share one
 * template, so they treat empty and unreadable text alike, and each save replaces the whole stored
 * list.
 */
#include "production/ProductionLists.h"

#include "core/Save.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace Mirvane {
namespace {

template <class List, keys::Ids N>
List Load(const keys::Key<keys::Kind::Record, N>& key, std::string_view lineId) {
    List list;
    std::string text = Save::Get(key, lineId);
    if (text.empty())
        return list;
    std::string name = Save::Name(key.info, lineId);
    if (sw::json::Result r = sw::json::Read(text, name, list); !r) {
        sw::log::Warning("存档数据" + name + "无法读取:" + r.error);
        // Returns a fresh list because a read that fails partway may already have put entries into
        // the other one.
        return List{};
    }
    return list;
}

}  // namespace

CardMake LoadCardMake(std::string_view lineId) {
    return Load<CardMake>(keys::GetCardMake, lineId);
}

NeedPut LoadNeedPut(std::string_view lineId) {
    return Load<NeedPut>(keys::GetNeedPut, lineId);
}

void SaveCardMake(std::string_view lineId, const CardMake& list) {
    Save::Set(keys::GetCardMake, lineId, sw::json::Write(list));
}

void SaveNeedPut(std::string_view lineId, const NeedPut& list) {
    Save::Set(keys::GetNeedPut, lineId, sw::json::Write(list));
}

}  // namespace Mirvane
