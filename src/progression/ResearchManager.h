#pragma once
// The research that is running: at most one item at a time, timed on the player's wall clock
// so it also runs while the game is closed. Each frame the first item whose time is up is
// finished; at start-up the item that was running is tracked again.
#include <string_view>
#include <vector>

#include "core/Records.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

// What came of asking to start an item; the caller shows the panel that fits.
enum class ResearchStart {
    Started,
    Busy,            // another item is running: show the busy panel for GetShortestItem()
    NotEnoughMoney,  // offer the VIP bonus panel
};

class ResearchManager : public sw::SingletonComponent<ResearchManager> {
public:
    static constexpr int kCapacity = 1;

    // The start rule of the topic panel: busy, free for the tutorial's first item, else paid
    // with the item's price once it has started.
    ResearchStart StartResearch(const ResearchItemData& item);

    // Tracks the item; false when another item runs. Unless isInit (start-up re-registering
    // an item already in research), marks it in research from now. Takes no money.
    bool DoResearch(const ResearchItemData& item, bool isInit);
    bool SetItem(const ResearchItemData& item);
    void RecycleItem(const ResearchItemData& item);
    int GetItemCount() const { return static_cast<int>(_doingItems.size()); }

    // Finishes the item now for one diamond per started minute left (the tutorial's first item
    // is free). Does not check the balance: the panels do.
    void CompleteByDiamond(const ResearchItemData& item);
    // The running item with the least time left (the first on ties); null when none runs.
    const ResearchItemData* GetShortestItem() const;

    // Opens the research panels at a topic with an item preselected.
    void OnUnlockClick(std::string_view topicId, std::string_view itemId);

    const std::vector<const ResearchItemData*>& doingItems() const { return _doingItems; }

protected:
    void Init() override;
    void Update() override;

private:
    std::vector<const ResearchItemData*> _doingItems;
};

// The item the tutorial starts: free to start and free to finish early.
inline constexpr std::string_view kTutorialResearchItem = "柜台1研究新刮刮乐1";

}  // namespace Mirvane
