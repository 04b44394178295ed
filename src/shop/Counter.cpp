/*
 * Keeps one counter's scene object in step with the saved progress. Init asks CounterRecord
 * whether to show the buy marker or the model, then CounterRefresh picks the level model. A
 * research event repeats only that last step.
 */
#include "shop/Counter.h"

#include "platform/scene/Transform.h"
#include "shop/CounterRecord.h"
#include "shop/PopIn.h"

using namespace Mirvane;

void Counter::Awake() {
    Bind();
}

void Counter::Bind() {
    // Awake and Init both call this, so the parts are found whichever comes first.
    if (bound_)
        return;
    bound_ = true;
    sw::Transform& t = gameObject().transform();
    if (sw::Transform* found = t.Find("Box"))
        box = &found->gameObject();
    if (sw::Transform* found = t.Find("Model"))
        counter = &found->gameObject();
    if (sw::Transform* levels = t.Find("Model/Levels")) {
        counterLevel.clear();
        for (int i = 0; i < levels->childCount(); ++i)
            counterLevel.push_back(&levels->GetChild(i)->gameObject());
    }
}

void Counter::Init() {
    Bind();
    const CounterData* data = CounterRecord::Find(counterID);
    if (!data)
        return;
    CounterRecord record(*data);
    if (box)
        box->SetActive(record.CanUnlock());
    if (counter) {
        // Asking also marks the pop-in as shown, so ask once per pass: a second call would give
        // false.
        if (record.IsJustUnlock())
            PopIn(*counter);
        else
            counter->SetActive(record.IsUnLock());
    }
    CounterRefresh();
}

void Counter::CounterRefresh() {
    const CounterData* data = CounterRecord::Find(counterID);
    if (!data)
        return;
    int level = CounterRecord(*data).GetLevel();
    // Level 0 shows the first model. Level -1, with no kind researched, matches no index and hides
    // them all.
    for (size_t i = 0; i < counterLevel.size(); ++i)
        if (counterLevel[i])
            counterLevel[i]->SetActive(static_cast<int>(i) == level);
}

void Counter::DoEvent(EventID eventID, const EventArgs& param) {
    Component_Ex::DoEvent(eventID, param);
    if (eventID == EventID::RefreshResearchItemUI)
        CounterRefresh();
}
