/*
 * Keeps one typed table per record kind and offers three ways into each: by enum id, by text id,
 * or as the whole row list. The enum form turns the id into its name and runs the same Find as the
 * text form. Init fills the tables in one pass, and a table's own Init method can fill it again
 * later, so what the lookups return should not be held across a reload.
 */
#pragma once
// The static data tables and the player's wallet. Wallet amounts are save keys read and written
// on every access (no cache), and every change tells the interface to refresh.
#include <string_view>
#include <vector>

#include "core/DataTable.h"
#include "core/Ids.h"
#include "core/Records.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

// Callers reach table rows only through const pointers and references, so static data cannot be
// edited by way of a lookup.
class DataManager : public sw::Singleton<DataManager> {
public:
    // Tables, loaded in this order when the manager is made ------------------------------
    const AdsData* GetAdsData(AdsID id) const { return ads_.Find(EnumName(id), "AdsData"); }
    // Takes an id already held as text and skips the enum conversion.
    const AdsData* GetAdsData(std::string_view id) const { return ads_.Find(id, "AdsData"); }
    // Refers to the live rows: another InitAdsData clears and refills them, which invalidates
    // element pointers and iterators taken from here.
    const std::vector<AdsData>& GetAllAdsData() const { return ads_.rows(); }
    // False when the file could not be loaded, and the table is then empty. The answer goes to the
    // caller alone; loaded() does not follow a single reload.
    bool InitAdsData();
    const CounterData* GetCounterData(CounterID id) const {
        return counter_.Find(EnumName(id), "CounterData");
    }
    const CounterData* GetCounterData(std::string_view id) const {
        return counter_.Find(id, "CounterData");
    }
    // After a failed load this is an empty list, so a loop over it needs no separate check.
    const std::vector<CounterData>& GetAllCounterData() const { return counter_.rows(); }
    bool InitCounterData();
    const EquipmentData* GetEquipmentData(EquipmentID id) const {
        return equipment_.Find(EnumName(id), "EquipmentData");
    }
    const EquipmentData* GetEquipmentData(std::string_view id) const {
        return equipment_.Find(id, "EquipmentData");
    }
    const std::vector<EquipmentData>& GetAllEquipmentData() const { return equipment_.rows(); }
    bool InitEquipmentData();
    const FoodData* GetFoodData(FoodID id) const { return food_.Find(EnumName(id), "FoodData"); }
    const FoodData* GetFoodData(std::string_view id) const { return food_.Find(id, "FoodData"); }
    const std::vector<FoodData>& GetAllFoodData() const { return food_.rows(); }
    bool InitFoodData();
    // The enumerator's name is the search key, so renaming one means renaming the matching id in
    // the LottoStage data as well.
    const LottoStageData* GetLottoStageData(LottoStageID id) const {
        return lottoStage_.Find(EnumName(id), "LottoStageData");
    }
    const LottoStageData* GetLottoStageData(std::string_view id) const {
        return lottoStage_.Find(id, "LottoStageData");
    }
    const std::vector<LottoStageData>& GetAllLottoStageData() const { return lottoStage_.rows(); }
    bool InitLottoStageData();
    const OfficeData* GetOfficeData(OfficeID id) const {
        return office_.Find(EnumName(id), "OfficeData");
    }
    const OfficeData* GetOfficeData(std::string_view id) const {
        return office_.Find(id, "OfficeData");
    }
    const std::vector<OfficeData>& GetAllOfficeData() const { return office_.rows(); }
    bool InitOfficeData();
    const PipelineData* GetPipelineData(PipelineID id) const {
        return pipeline_.Find(EnumName(id), "PipelineData");
    }
    const PipelineData* GetPipelineData(std::string_view id) const {
        return pipeline_.Find(id, "PipelineData");
    }
    const std::vector<PipelineData>& GetAllPipelineData() const { return pipeline_.rows(); }
    bool InitPipelineData();
    const PlayerInfoData* GetPlayerInfoData(PlayerInfoID id) const {
        return playerInfo_.Find(EnumName(id), "PlayerInfoData");
    }
    const PlayerInfoData* GetPlayerInfoData(std::string_view id) const {
        return playerInfo_.Find(id, "PlayerInfoData");
    }
    const std::vector<PlayerInfoData>& GetAllPlayerInfoData() const { return playerInfo_.rows(); }
    bool InitPlayerInfoData();
    const ResearchData* GetResearchData(ResearchID id) const {
        return research_.Find(EnumName(id), "ResearchData");
    }
    const ResearchData* GetResearchData(std::string_view id) const {
        return research_.Find(id, "ResearchData");
    }
    const std::vector<ResearchData>& GetAllResearchData() const { return research_.rows(); }
    bool InitResearchData();
    // Finds one item by its own id; the research lookups below select by building, kind or index
    // instead.
    const ResearchItemData* GetResearchItemData(ResearchItemID id) const {
        return researchItem_.Find(EnumName(id), "ResearchItemData");
    }
    const ResearchItemData* GetResearchItemData(std::string_view id) const {
        return researchItem_.Find(id, "ResearchItemData");
    }
    const std::vector<ResearchItemData>& GetAllResearchItemData() const {
        return researchItem_.rows();
    }
    bool InitResearchItemData();
    const ResearchUIData* GetResearchUIData(ResearchUIID id) const {
        return researchUI_.Find(EnumName(id), "ResearchUIData");
    }
    const ResearchUIData* GetResearchUIData(std::string_view id) const {
        return researchUI_.Find(id, "ResearchUIData");
    }
    const std::vector<ResearchUIData>& GetAllResearchUIData() const { return researchUI_.rows(); }
    bool InitResearchUIData();
    const ScratchcardData* GetScratchcardData(ScratchcardID id) const {
        return scratchcard_.Find(EnumName(id), "ScratchcardData");
    }
    const ScratchcardData* GetScratchcardData(std::string_view id) const {
        return scratchcard_.Find(id, "ScratchcardData");
    }
    const std::vector<ScratchcardData>& GetAllScratchcardData() const {
        return scratchcard_.rows();
    }
    bool InitScratchcardData();
    const TaskData* GetTaskData(TaskID id) const { return task_.Find(EnumName(id), "TaskData"); }
    const TaskData* GetTaskData(std::string_view id) const { return task_.Find(id, "TaskData"); }
    const std::vector<TaskData>& GetAllTaskData() const { return task_.rows(); }
    bool InitTaskData();

    // Research lookups.
    // Every research item of a building, in file order.
    std::vector<const ResearchItemData*> GetResearchItemDatasByID(int id) const;
    // The first item of the building with this kind; null when there is none.
    const ResearchItemData* GetResearchItemDataByType(std::string_view buildingId, int type) const;
    // True when a single research item carries both this StudyID and this Index. With rows (3, 1)
    // and (4, 2), asking for id 3 and index 2 gives false, because no one row matches both.
    bool CheckHasIndex(int id, int index) const;
    // True when every table read cleanly.
    bool loaded() const { return loaded_; }

    // Wallet -----------------------------------------------------------------------------
    double Money() const;
    void SetMoney(double value);
    double Diamond() const;
    void SetDiamond(double value);
    double Prestige() const;
    void SetPrestige(double value);
    double MoneyLimit() const;
    // Reaching the limit already counts as full: with a limit of 1000, a balance of 1000 gives
    // true and 999.5 gives false.
    bool IsFullMoney() const { return Money() >= MoneyLimit(); }

    // No operation checks the balance: callers test affordability first.
    void AddMoney(double value, bool needRefreshUI = true, bool canBreak = false);
    void UseMoney(double value);
    void AddDiamond(double value);
    void UseDiamond(double value);
    void AddPrestige(double value);

protected:
    // Being protected, it cannot be called from outside to reload the whole set; the public
    // methods reload one table at a time.
    void Init() override;

private:
    // Each table is cleared and filled by its own Init method, so a bad file empties that table
    // and leaves the others as they were.
    DataTable<AdsData> ads_;
    DataTable<CounterData> counter_;
    DataTable<EquipmentData> equipment_;
    DataTable<FoodData> food_;
    DataTable<LottoStageData> lottoStage_;
    DataTable<OfficeData> office_;
    DataTable<PipelineData> pipeline_;
    DataTable<PlayerInfoData> playerInfo_;
    DataTable<ResearchData> research_;
    // The three research lookups scan these rows from the start, by StudyID, by BuildingID with
    // StudyType, or by StudyID with Index.
    DataTable<ResearchItemData> researchItem_;
    DataTable<ResearchUIData> researchUI_;
    DataTable<ScratchcardData> scratchcard_;
    DataTable<TaskData> task_;
    // False until Init runs. Init starts it at true and combines it with each table's answer, so
    // one failed table is enough to leave it false.
    bool loaded_ = false;
};

}  // namespace Mirvane
