#pragma once
// An office upgrade with its rules: a level bought with diamonds (one diamond dearer per
// level), an optional prestige gate per level, and the business figure the level gives. The
// level lives in the save key "GetOfficeLevel" + ID; the record only points at its static row.
#include <string>

#include "core/Ids.h"
#include "core/Records.h"

namespace Mirvane {

class OfficeRecord {
public:
    explicit OfficeRecord(const OfficeData& data) : data_(&data) {}
    // The office's row; null after the table's warning when it is missing.
    static const OfficeData* Find(OfficeID id);

    const OfficeData& data() const { return *data_; }

    int GetLevel() const;
    void SetLevel(int level);
    bool IsMaxLevel() const;
    // DeafDiamond + level.
    float UpgradeDiamond() const;
    bool CanUpradeLevel() const;
    // The office tutorial hands out its one upgrade for free: the price a panel shows then.
    static bool UpgradeIsFree();
    // The office has a prestige gate (AddPrestige is not empty).
    bool IsNeedPrestige() const;
    // Prestige the next level requires; 0 when there is no gate or no entry for the level.
    int UpgradePrestige() const;
    bool EnoughPrestige() const;
    // The displayed figure: DeafNum +/- AddNum x level by Type (1 grows, else shrinks).
    float AllNum() const;
    // Buys one level with diamonds (free during the office tutorial); nothing when it cannot
    // be paid or is at the top. The prestige gate is the panel's to enforce.
    void UpgradeLevel();

private:
    const OfficeData* data_;
};

}  // namespace Mirvane
