/*
 * Writes one minute of play as compact JSON text and reads it back, giving up on the whole text at
 * the first field that breaks a rule. Both directions go through kIncomeSourceNames by index, so a
 * source's enum value, its name and its slot in the income array must stay in step. A refused text
 * yields no record, only a reason in the error string.
 */
#include "core/IncomeRecord.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Mirvane {
namespace {

bool IsAmount(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0;
}

// The upper limit keeps a count inside the int fields of CounterTally. A number written as 3.0 is
// refused, being no JSON integer.
bool IsCount(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<int64_t>() >= 0 &&
           value.get<int64_t>() <= 1'000'000'000;
}

}  // namespace

double MinuteRecord::Total() const {
    double total = 0;
    for (double amount : income)
        total += amount;
    return total;
}

std::string ToText(const MinuteRecord& record) {
    nlohmann::json out;
    out["played"] = record.played;
    nlohmann::json& income = out["income"];
    for (int i = 0; i < kIncomeSources; ++i)
        income[std::string(kIncomeSourceNames[i])] = record.income[i];
    nlohmann::json& counters = out["counters"];
    // Without this a minute with no sales would be written as null, which RecordFromText refuses.
    counters = nlohmann::json::object();
    for (const auto& [counter, tally] : record.counters)
        counters[std::to_string(counter)] = {{"visits", tally.visits}, {"sold", tally.sold}};
    return out.dump();
}

std::optional<MinuteRecord> RecordFromText(const std::string& text, std::string& error) {
    // With exceptions off, bad JSON gives a discarded value, which the object test below catches
    // too.
    nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    if (!in.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    MinuteRecord record;
    const auto played = in.find("played");
    if (played == in.end() || !IsAmount(*played) || played->get<double>() > kSecondsPerMinute) {
        error = "played is not 0 to 60 seconds";
        return std::nullopt;
    }
    record.played = played->get<double>();
    // Income may be absent, and so may single sources; what is left out stays 0.
    if (auto income = in.find("income"); income != in.end()) {
        if (!income->is_object()) {
            error = "income is not an object";
            return std::nullopt;
        }
        for (const auto& [name, amount] : income->items()) {
            int source = 0;
            // "lotto" stops at 2; an unknown name runs on to 5, which is no valid index.
            while (source < kIncomeSources && kIncomeSourceNames[source] != name)
                ++source;
            if (source == kIncomeSources || !IsAmount(amount)) {
                error = "income " + name + " is not a known source with an amount";
                return std::nullopt;
            }
            record.income[source] = amount.get<double>();
        }
    }
    if (auto counters = in.find("counters"); counters != in.end()) {
        if (!counters->is_object()) {
            error = "counters is not an object";
            return std::nullopt;
        }
        for (const auto& [name, tally] : counters->items()) {
            char* end = nullptr;
            long counter = std::strtol(name.c_str(), &end, 10);
            // "12a" leaves end on the "a" and is refused. The object test must precede value(),
            // which throws on other types; a missing visits or sold counts as 0.
            if (name.empty() || *end != '\0' || counter < 1 || counter > 1000 ||
                !tally.is_object() || !IsCount(tally.value("visits", nlohmann::json(0))) ||
                !IsCount(tally.value("sold", nlohmann::json(0)))) {
                error = "counter " + name + " is not a counter with visits and cards sold";
                return std::nullopt;
            }
            record.counters[static_cast<int>(counter)] = {tally.value("visits", 0),
                                                          tally.value("sold", 0)};
        }
    }
    return record;
}

}  // namespace Mirvane
