// A production line as the research conditions and panels see a building: its level is its
// number of order slots, and buying the next level unlocks it.
#include "core/DataManager.h"
#include "production/PipelineRecord.h"
#include "progression/MapData.h"

namespace Mirvane {
namespace {

class PipelineMapData final : public IMapData {
public:
    explicit PipelineMapData(const PipelineData& data) : line_(data) {}
    std::string ObjId() const override { return line_.data().ID; }
    bool IsUnlock() const override { return line_.IsUnLock(); }
    int CurLevel() const override { return line_.GetLevel(); }
    double CurPrice() const override { return line_.data().UnlockPrice; }
    void DoLevelUp() override { line_.UnLock(); }

private:
    PipelineRecord line_;
};

struct RegisterLines {
    RegisterLines() {
        RegisterMapData(MapDataKind::Pipeline,
                        [](std::string_view id) -> std::unique_ptr<IMapData> {
                            const PipelineData* data = DataManager::Instance().GetPipelineData(id);
                            if (!data)
                                return nullptr;
                            return std::make_unique<PipelineMapData>(*data);
                        });
    }
};
const RegisterLines registerLines;

}  // namespace
}  // namespace Mirvane
