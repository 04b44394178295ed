#pragma once
// A food store with its rules: it opens once its research is done and it is bought, then it is
// upgraded level by level; every level adds to the extra amount each customer pays. Progress
// lives in save keys; the record only points at its static row.
#include <string>

#include "core/Ids.h"
#include "core/Records.h"

namespace Mirvane {

class FoodRecord {
public:
    // Goods stages a store shows as it grows.
    static constexpr int kModelStages = 15;

    explicit FoodRecord(const FoodData& data);
    // The store's row; null after the table's warning when it is missing.
    static const FoodData* Find(FoodID id);

    const FoodData& data() const { return *data_; }
    FoodID id() const { return id_; }
    // N of "Food_N".
    int Number() const { return number_; }

    // Bought stores: "FoodStoreLevel" read with default 0 ...
    static int StoreLevel();
    // ... and with default 1; the two differ only until the key is first written.
    static int GetFoodStoreLevel();
    static void SetFoodStoreLevel(int level);
    // Only the next store in order can be bought.
    bool CanUnlock() const;
    // True once, when this store is the most recently bought one.
    bool IsJustUnlock();
    bool RecordJustUnlock() const;
    void SetRecordJustUnlock(bool shown);
    // Its research is done (or it needs none: ResearchId "null").
    bool IsUnLock() const;
    bool IsUnlock() const { return IsUnLock(); }
    // The player owns the unlock price.
    bool CanLock() const;

    int GetLevel() const;
    void SetLevel(int level);
    int CurLevel() const { return GetLevel(); }
    bool IsMaxLevel() const;
    // DefaultNum + level x AddNum, added to every bill.
    float ExtraInCome() const;
    // UpgradePrice x multipleUpgrade ^ level, whole.
    int GetUpgradePrice() const;
    bool CanUpgradeLevel() const;
    // Index of the last goods model to show, 0..kModelStages - 1.
    int GetModleLevel() const;
    // Buys one level; silently nothing when it cannot be paid or is at the top.
    void UpgradeLevel();

    double CurPrice() const { return data_->UnlockPrice; }
    std::string ObjId() const { return data_->ID; }
    // Buys the store: the camera flies there first, the purchase lands on arrival. Silently
    // nothing when it cannot be paid.
    void UnLock();
    void DoLevelUp() { UnLock(); }

private:
    const FoodData* data_;
    FoodID id_;
    int number_;
};

}  // namespace Mirvane
