/*
 * Ties the names a tutorial step uses to the member functions they run: a row's unlock and
 * upgrade, and the panel's close.
 */
#include "foodpanel/FoodGuideOperations.h"

#include "core/GuideOperations.h"
#include "foodpanel/UIFood.h"
#include "foodpanel/UIFoodItem.h"

namespace Mirvane {

void RegisterFoodGuideOperations() {
    GuideOperations::Add<UIFoodItem>("UIFoodItem", "Unlock", &UIFoodItem::Unlock);
    GuideOperations::Add<UIFoodItem>("UIFoodItem", "UngradeLevel", &UIFoodItem::UngradeLevel);
    GuideOperations::Add<UIFood>("UIFood", "Close", &UIFood::Close);
}

}  // namespace Mirvane
