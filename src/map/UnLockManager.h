#pragma once
// Which buildings carry a price button and which react to a tap. The next counter and the next
// production line (only the first of each during the first tutorial) float a button over their
// area; a tap on a bought building, a bought food store, the lotto stage or the office flies
// the camera there and opens the building's panel.
#include <vector>

#include "core/EventManager.h"
#include "platform/math/Vector.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class LayerBase;
class UnlockWorldUI;

class UnLockManager : public sw::SingletonComponent<UnLockManager> {
public:
    // Where a button sits above its building area.
    static constexpr sw::Vector3 top{0, 3, 0};

    void RefreshUnlockWorldUIS();
    void RefreshUnlockWorldUI(LayerBase& layer);
    bool CanClickPos(const LayerBase& layer) const;
    void ClickPos(LayerBase& layer);

    // The button over the area, if it has one.
    UnlockWorldUI* ButtonOf(const LayerBase& layer) const;
    const std::vector<LayerBase*>& layers() const { return layers_; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void EnsurePool();
    std::vector<LayerBase*> layers_;
    std::vector<EventManager::Registration> registrations_;
};

}  // namespace Mirvane
