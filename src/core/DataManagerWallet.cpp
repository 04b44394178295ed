/*
 * Reads and writes the player's currency balances straight through Save, keeping no copy here. The
 * Add and Use methods read the stored balance, change it, store it and then send RefreshDataUI.
 * The event is synchronous, so storing first lets its handlers read the new balance. The plain
 * setters send nothing.
 */
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"

namespace Mirvane {
namespace {
void RefreshUI() {
    EventManager::Instance().Send(EventID::RefreshDataUI);
}
}  // namespace

double DataManager::Money() const {
    return Save::Get(keys::Money);
}
void DataManager::SetMoney(double value) {
    Save::Set(keys::Money, value);
}
double DataManager::Diamond() const {
    return Save::Get(keys::Diamond);
}
void DataManager::SetDiamond(double value) {
    Save::Set(keys::Diamond, value);
}
double DataManager::Prestige() const {
    return Save::Get(keys::Prestige);
}
void DataManager::SetPrestige(double value) {
    Save::Set(keys::Prestige, value);
}
double DataManager::MoneyLimit() const {
    return Save::Get(keys::MoneyLimit);
}

// With needRefreshUI false no event goes out, so a caller can make several additions and refresh
// once.
void DataManager::AddMoney(double value, bool needRefreshUI, bool /*canBreak: no effect*/) {
    SetMoney(Money() + value);
    if (needRefreshUI)
        RefreshUI();
}

void DataManager::UseMoney(double value) {
    SetMoney(Money() - value);
    RefreshUI();
}

void DataManager::AddDiamond(double value) {
    SetDiamond(Diamond() + value);
    RefreshUI();
}

void DataManager::UseDiamond(double value) {
    SetDiamond(Diamond() - value);
    RefreshUI();
}

void DataManager::AddPrestige(double value) {
    SetPrestige(Prestige() + value);
    RefreshUI();
}

}  // namespace Mirvane
