#pragma once
// The sales counters as a whole: how many are bought, whether customers may come at all, the
// average face price of what is on sale, and the counter whose card panel is open with the
// panel's arrows that switch between the bought counters.
#include "core/Ids.h"
#include "platform/scene/Singleton.h"

class Counter;

class CounterManager : public sw::SingletonComponent<CounterManager> {
public:
    using CounterID = Mirvane::CounterID;

    // "CounterUnlockLevel".
    static int GetCounterLevel();
    // A counter is bought and the first card kind is researched.
    static bool CanCreateNpc();
    // Mean face price of the kinds on sale at bought counters; 0 when none is.
    static float GetAvg();

    // The counter whose card panel is open (set by the panel; None when the manager starts).
    void SetCounter(const Counter& counter);
    void SetCounter(CounterID counter) { curCounter = counter; }
    CounterID CurCounter() const { return curCounter; }
    // Arrows of the card panel: the previous / next bought counter, wrapping around. The camera
    // flies there and the panel shows that counter on arrival.
    void LeftClick();
    void RightClick();

    // The scene counter of that ID (inactive ones too); null (logged) when the scene has none.
    static Counter* GetCounter(CounterID id);

protected:
    void Init() override;

private:
    void SwitchCounter(int number);

    CounterID curCounter = CounterID::None;
};
