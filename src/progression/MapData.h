#pragma once
// The buildings a research condition or a research topic can name: sales counters, production
// lines and food stores, each read through one small interface. The system that owns a kind of
// building registers the lookup of its records, so research can read a line's level without
// knowing how lines work.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Mirvane {

// Numbered as research conditions (Type) and research topics (UnlockID) number them.
enum class MapDataKind : int { Counter = 1, Pipeline = 2, Food = 3 };

class IMapData {
public:
    virtual ~IMapData() = default;
    virtual std::string ObjId() const = 0;
    virtual bool IsUnlock() const = 0;
    virtual int CurLevel() const = 0;
    virtual double CurPrice() const = 0;
    // Buys the next level (for a line: unlocks it).
    virtual void DoLevelUp() = 0;
};

// Answers the record with that ID, or null (after the table's own warning) when there is none.
using MapDataLookup = std::function<std::unique_ptr<IMapData>(std::string_view id)>;

// Owners register once per process, from a static initialiser of their library; the lookup
// reads the current world's tables when asked.
void RegisterMapData(MapDataKind kind, MapDataLookup lookup);

// The building of that kind (a condition's Type or a topic's UnlockID) and ID. Null for any
// other kind, a kind whose owner has not registered, or an unknown ID.
std::unique_ptr<IMapData> FindMapData(int kind, std::string_view id);

}  // namespace Mirvane
