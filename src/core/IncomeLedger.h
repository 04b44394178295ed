#pragma once
// Where the money comes in, by source. Each place that credits the wallet says what the money
// was for; the statistics (stats/IncomeStats.h) serve the ledger and keep the history of play.
// Without it (a rules test's world) the money still arrives and nothing is counted.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/Served.h"

namespace Mirvane {

enum class IncomeSource : uint8_t {
    Cards,   // the scratch cards of a bill at a counter
    Food,    // the food charge of a bill
    Lotto,   // the lotto stage's draw
    Offers,  // cash offers and adverts
    Other,   // task rewards, the earnings of a night away
};
inline constexpr int kIncomeSources = 5;

// The names in a history record and in the localization keys ("Stats_Income_cards").
inline constexpr std::array<std::string_view, kIncomeSources> kIncomeSourceNames = {
    "cards", "food", "lotto", "offers", "other"};

class IncomeLedger {
public:
    virtual ~IncomeLedger() = default;
    virtual void Earned(IncomeSource source, double amount) = 0;
    // A customer paid at a counter (1, 2, ...) for this many cards.
    virtual void CounterSale(int counter, int cards) = 0;
};
using IncomeLedgerSlot = sw::Served<IncomeLedger>;

inline void ReportIncome(IncomeSource source, double amount) {
    if (amount <= 0)
        return;
    if (IncomeLedger* ledger = IncomeLedgerSlot::Find("收入不计入统计"))
        ledger->Earned(source, amount);
}

inline void ReportCounterSale(int counter, int cards) {
    if (IncomeLedger* ledger = IncomeLedgerSlot::Find("收入不计入统计"))
        ledger->CounterSale(counter, cards);
}

}  // namespace Mirvane
