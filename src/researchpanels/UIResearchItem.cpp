/*
 * A pooled row for one upgradable research record, with its level, bonus, price and buy button.
 * Awake finds the widgets and adds the listeners, Init ties the row to a record, and RefreshUI
 * draws whatever can change. Buy pays and raises the level, while redrawing is left to the events
 * DoEvent receives. Data is null before Init and after OnRecycle, and the methods that depend on
 * it then do nothing.
 */
#include "researchpanels/UIResearchItem.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LongClickButton.h"
#include "core/NumberFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchRecord.h"
#include "researchpanels/ResearchTexts.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIResearchItem);

namespace {
// Common rows carry their number up to the sixth (the six goods cabinets).
constexpr int kNumberedRows = 7;
// The one record whose bonus is minutes, not a percentage.
constexpr std::string_view kMinutesRecord = "双倍时间";
}  // namespace

void UIResearchItem::Awake() {
    const sw::GameObject& row = gameObject();
    imgIcon = sw::FindWidget<sw::UiImage>(row, "imgIcon");
    texNum = sw::FindWidget<sw::UiText>(row, "imgIcon/texNum");
    texName = sw::FindWidget<sw::UiText>(row, "texName");
    texDes = sw::FindWidget<sw::UiText>(row, "texDes");
    texLevel = sw::FindWidget<sw::UiText>(row, "texLevel");
    imgFill = sw::FindWidget<sw::UiImage>(row, "Bar/imgFill");
    texBuff = sw::FindWidget<sw::UiText>(row, "texBuff");
    if (sw::Transform* t = row.transform().Find("imgMax"))
        imgMax = &t->gameObject();
    btnBuy = sw::FindWidget<LongClickButton>(row, "btnBuy");
    imgCurrency = sw::FindWidget<sw::UiImage>(row, "btnBuy/imgCurrency");
    texPrice = sw::FindWidget<sw::UiText>(row, "btnBuy/texPrice");
    btnUnBuy = sw::FindWidget<sw::Button>(row, "btnUnBuy");
    texUnPrice = sw::FindWidget<sw::UiText>(row, "btnUnBuy/texUnPrice");
    if (sw::Transform* t = row.transform().Find("objAd"))
        objAd = &t->gameObject();
    // Added once for the life of the object and kept through recycling. The handler reads Data at
    // the tap, so it acts on the record the row shows at that time.
    if (btnBuy)
        btnBuy->AddListener(std::function<void()>([this] { Buy(); }));
    if (btnUnBuy)
        btnUnBuy->AddListener([] { OpenDiamondBonusPanel(); });
    for (const char* path : {"objAd/btnAd", "objAd/btnAdMore"})
        if (auto* ad = sw::FindWidget<sw::Button>(row, path))
            ad->AddListener([] { AudioManager::Instance().PlaySound("YX_button"); });
}

void UIResearchItem::Init(const ResearchData& record, int number) {
    Data = &record;
    if (imgIcon)
        imgIcon->SetSprite("ResearchAtlas", record.Icon);
    if (texNum) {
        // Numbers 1 to 6 are shown; 0 and 7 hide the label. Its text is set either way, so a
        // reused row never keeps an old number.
        texNum->gameObject().SetActive(number > 0 && number < kNumberedRows);
        texNum->SetText(std::to_string(number));
    }
    if (texName)
        texName->SetKey(record.Name);
    if (texDes)
        texDes->SetKey(record.Describe);
    // Comes last because it needs Data, and because a reused row still shows the level and price
    // of its former record.
    RefreshUI();
}

void UIResearchItem::RefreshUI() {
    // An event can reach a row that has no record yet or has lost it to recycling.
    if (!Data)
        return;
    ResearchRecord record(*Data);
    SetLabel(texLevel, "Lv." + std::to_string(record.GetLevel()));
    // Level 5 of 20 fills a quarter of the bar. A MaxLevel of 0 gives an empty bar instead of a
    // division by zero.
    if (imgFill)
        imgFill->SetFillAmount(Data->MaxLevel > 0 ? static_cast<float>(record.GetLevel()) /
                                                        static_cast<float>(Data->MaxLevel)
                                                  : 0.f);
    SetLabel(texBuff, "+" + NumberFormat::float2String(record.CurBuffValue()) +
                          (Data->ID == kMinutesRecord ? "" : "%"));
    const bool top = record.IsMaxLevel();
    ShowObject(imgMax, top);
    const std::string price = NumberFormat::Num2String(record.CurPrice());
    SetLabel(texPrice, price);
    SetLabel(texUnPrice, price);
    const DataManager& wallet = DataManager::Instance();
    // Epic records are paid in diamonds and the others in money. Buy makes the same choice, so the
    // two must be changed together.
    const bool enough = (Data->IsEpic ? wallet.Diamond() : wallet.Money()) >= record.CurPrice();
    if (imgCurrency)
        imgCurrency->SetSprite("ResearchAtlas", Data->IsEpic ? "Img_ty_diamond" : "Img_ty_cash2");
    // Together with imgMax these conditions leave one widget on. At the top level it is imgMax,
    // and below it btnBuy if the purse suffices. Otherwise an epic record shows btnUnBuy and any
    // other shows objAd.
    ShowWidget(btnBuy, !top && enough);
    ShowWidget(btnUnBuy, !top && !enough && Data->IsEpic);
    ShowObject(objAd, !top && !enough && !Data->IsEpic);
}

void UIResearchItem::Buy() {
    AudioManager::Instance().PlaySound("YX_button");
    if (!Data)
        return;
    ResearchRecord record(*Data);
    // Checked on each call, since a held button can reach the last level before the row is
    // redrawn.
    if (record.IsMaxLevel())
        return;
    DataManager& wallet = DataManager::Instance();
    // Read once before paying, so the amount tested and the amount charged are the same.
    const int price = record.CurPrice();
    // A held button repeats: each step pays only what the purse holds.
    if (Data->IsEpic) {
        if (wallet.Diamond() < price)
            return;
        wallet.UseDiamond(price);
    } else {
        if (wallet.Money() < price)
            return;
        wallet.UseMoney(price);
    }
    // Comes after the payment, so each way out above leaves the level untouched.
    record.UpgradeLevel();
}

void UIResearchItem::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    // One row's purchase can change what another can afford, so rows also redraw on the general
    // data event.
    if (eventID == EventID::RefreshResearchUI || eventID == EventID::RefreshDataUI)
        RefreshUI();
}

void UIResearchItem::OnRecycle() {
    // From here until the next Init, a late event or tap finds no record and changes nothing.
    Data = nullptr;
}

}  // namespace Mirvane
