#include <limits>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/UserData.h"

namespace Mirvane {
namespace {
GameDataManager& Save() {
    return GameDataManager::Instance();
}
void RefreshUI() {
    EventManager::Instance().Send(EventID::RefreshDataUI);
}
const std::string kMoney(UserData::Money), kDiamond(UserData::Diamond),
    kPrestige(UserData::Prestige), kMoneyLimit(UserData::MoneyLimit);
}  // namespace

double DataManager::Money() const {
    return Save().GetDouble(kMoney, kDefaultMoney);
}
void DataManager::SetMoney(double value) {
    Save().SetDouble(kMoney, value);
}
double DataManager::Diamond() const {
    return Save().GetDouble(kDiamond, kDefaultDiamond);
}
void DataManager::SetDiamond(double value) {
    Save().SetDouble(kDiamond, value);
}
double DataManager::Prestige() const {
    return Save().GetDouble(kPrestige, 0);
}
void DataManager::SetPrestige(double value) {
    Save().SetDouble(kPrestige, value);
}
double DataManager::MoneyLimit() const {
    return Save().GetDouble(kMoneyLimit, std::numeric_limits<double>::max());
}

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
