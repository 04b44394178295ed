// Counters and food stores as the research conditions and panels see a building: a counter's
// level is its researched card kinds minus 1, a store's its upgrade level; buying the next
// level unlocks either.
#include "core/DataManager.h"
#include "progression/MapData.h"
#include "shop/CounterRecord.h"
#include "shop/FoodRecord.h"

namespace Mirvane {
namespace {

// Holds its CounterRecord by value. The record keeps only the static row and reads progress at
// each call, so an adapter that is kept for a while still gives the current level.
class CounterMapData final : public IMapData {
public:
    explicit CounterMapData(const CounterData& data) : counter_(data) {}
    std::string ObjId() const override { return counter_.ObjId(); }
    bool IsUnlock() const override { return counter_.IsUnlock(); }
    int CurLevel() const override { return counter_.CurLevel(); }
    double CurPrice() const override { return counter_.CurPrice(); }
    // Ends in CounterRecord::UnLock with its order and line checks. A refusal changes nothing and
    // is not reported to the caller.
    void DoLevelUp() override { counter_.DoLevelUp(); }

private:
    CounterRecord counter_;
};

class FoodMapData final : public IMapData {
public:
    explicit FoodMapData(const FoodData& data) : food_(data) {}
    std::string ObjId() const override { return food_.ObjId(); }
    bool IsUnlock() const override { return food_.IsUnlock(); }
    int CurLevel() const override { return food_.CurLevel(); }
    double CurPrice() const override { return food_.CurPrice(); }
    void DoLevelUp() override { food_.DoLevelUp(); }

private:
    FoodRecord food_;
};

struct RegisterShop {
    // Registers one factory per kind. Each gives null for an ID without a row, so callers must
    // check before use.
    RegisterShop() {
        RegisterMapData(MapDataKind::Counter, [](std::string_view id) -> std::unique_ptr<IMapData> {
            const CounterData* data = DataManager::Instance().GetCounterData(id);
            if (!data)
                return nullptr;
            return std::make_unique<CounterMapData>(*data);
        });
        RegisterMapData(MapDataKind::Food, [](std::string_view id) -> std::unique_ptr<IMapData> {
            const FoodData* data = DataManager::Instance().GetFoodData(id);
            if (!data)
                return nullptr;
            return std::make_unique<FoodMapData>(*data);
        });
    }
};
// Looks unused, but its constructor does the registering during static initialisation.
// RegisterMapData must therefore work that early, while the tables are needed only once a factory
// is called.
const RegisterShop registerShop;

}  // namespace
}  // namespace Mirvane
