/*
 * Drives a pooled row for one research topic. Awake binds the widgets, Init attaches a topic, and
 * RefreshUI then picks one of two faces, build or research, from the state of the topic's
 * building. Events redraw the row when money or research changes, while Update handles only the
 * countdown and the button's height. OnRecycle drops the topic, which leaves the other methods
 * idle until the next Init.
 */
#include "researchpanels/DoResearchItemUI.h"

#include <algorithm>

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LocalizationManager.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchItemRecord.h"
#include "researchpanels/ResearchTexts.h"
#include "researchpanels/UIResearch.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(DoResearchItemUI);

namespace {
constexpr std::string_view kLottoTopic = "乐透台";
// Topics up to the last production line carry the number of their building.
constexpr int kNumberedTopics = 13;
// Topics above this number restart their count at 1.
constexpr int kCounterTopics = 6;
// The research button rises a little to make room for the time left under it.
constexpr sw::Vector2 kButtonWithTime{0, 6};
constexpr sw::Vector2 kButtonAlone{0, -4};

// Replaces only the first mark; a text without it comes back unchanged.
std::string Replace(std::string text, std::string_view mark, const std::string& with) {
    if (size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), with);
    return text;
}
}  // namespace

// Listeners are added here and not in Init, so a row reused from the pool doesn't gather a second
// set. Init tests each widget before using it, since a path may find nothing.
void DoResearchItemUI::Awake() {
    const sw::GameObject& row = gameObject();
    imgIcon = sw::FindWidget<sw::UiImage>(row, "imgIcon");
    texName = sw::FindWidget<sw::UiText>(row, "texName");
    texDes = sw::FindWidget<sw::UiText>(row, "texDes");
    texNum = sw::FindWidget<sw::UiText>(row, "imgIcon/texNum/Label");
    texCondition = sw::FindWidget<sw::UiText>(row, "texCondition");
    btnBuild = sw::FindWidget<sw::Button>(row, "Action/btnBuild");
    btnUnBuild = sw::FindWidget<sw::Button>(row, "Action/btnBuild/btnUnBuild");
    texPrice = sw::FindWidget<sw::UiText>(row, "Action/btnBuild/texPrice");
    texUnPrice = sw::FindWidget<sw::UiText>(row, "Action/btnBuild/btnUnBuild/texUnPrice");
    btnResearch = sw::FindWidget<sw::Button>(row, "Action/btnResearch");
    texTime = sw::FindWidget<sw::UiText>(row, "Action/texTime");
    if (sw::Transform* t = row.transform().Find("objProgress"))
        objProgress = &t->gameObject();
    imgProgress = sw::FindWidget<sw::UiImage>(row, "objProgress/imgFill");
    texProgress = sw::FindWidget<sw::UiText>(row, "objProgress/texProgress");
    if (sw::Transform* t = row.transform().Find("Action/btnResearch/objTips"))
        objTips = &t->gameObject();
    if (btnBuild)
        btnBuild->AddListener([this] { OnBuild(); });
    if (btnUnBuild)
        btnUnBuild->AddListener([this] { OnUnBuild(); });
    if (btnResearch)
        btnResearch->AddListener([this] { OnResearch(); });
}

bool DoResearchItemUI::Init(const ResearchUIData& topic) {
    // The row is handed back before a topic is attached, so the caller must drop it when this
    // returns false.
    if (topic.ID == kLottoTopic && !Save::Get(keys::LottoGuidance)) {
        RecycleSelf();
        return false;
    }
    _uiData = &topic;
    // May be null when no building matches; the row then shows its research face straight away.
    _mapData = FindMapData(topic.UnlockID, topic.Conditions.ID);
    _ResearchItemDatas = DataManager::Instance().GetResearchItemDatasByID(topic.StudyID);
    if (imgIcon)
        imgIcon->SetSprite("IconAtlas", topic.IconName);
    if (texName)
        texName->SetKey(topic.Name);
    if (texDes)
        texDes->SetKey(topic.Des);
    if (texNum) {
        // StudyID 6 shows 6, 7 shows 1 and 12 shows 6. From 13 on the badge around the label is
        // hidden, so the number still written to it isn't seen.
        const bool numbered = topic.StudyID < kNumberedTopics;
        if (sw::Transform* badge = texNum->transform().parent())
            badge->gameObject().SetActive(numbered);
        const int number =
            topic.StudyID > kCounterTopics ? topic.StudyID - kCounterTopics : topic.StudyID;
        texNum->SetText(std::to_string(number));
    }
    RefreshUI();
    return true;
}

bool DoResearchItemUI::WaitsForBuilding() const {
    return _mapData && !_mapData->IsUnlock();
}

void DoResearchItemUI::RefreshUI() {
    if (!_uiData)
        return;
    const bool build = WaitsForBuilding();
    // The two faces exclude each other. btnUnBuild and texUnPrice sit under btnBuild, and objTips
    // under btnResearch, so they vanish with their parent and need no reset of their own.
    ShowWidget(btnBuild, build);
    ShowWidget(texCondition, build);
    ShowWidget(btnResearch, !build);
    ShowObject(objProgress, !build);
    const double money = DataManager::Instance().Money();
    if (build) {
        const std::string price = NumberFormat::Num2String(_mapData->CurPrice());
        SetLabel(texPrice, price);
        SetLabel(texUnPrice, price);
        SetLabel(texCondition,
                 Replace(AsLocalization("建造**来解锁相关研究"), "**", BuildingName(*_uiData)));
        // Strictly less: a balance equal to the price still leaves btnBuild open to the press.
        ShowWidget(btnUnBuild, money < _mapData->CurPrice());
        ShowWidget(texTime, false);
        return;
    }
    // An item being researched counts in the total but not as done, and it doesn't light the dot.
    // With five items, two of them levelled, the bar fills to 0.4 and the label reads 2/5.
    int done = 0;
    bool affordable = false;
    for (const ResearchItemData* item : _ResearchItemDatas) {
        ResearchItemRecord record(*item);
        if (record.Level() > 0)
            ++done;
        else if (!record.InBuilding() && record.IsConditionMet())
            affordable = money >= item->Price;  // the last such item decides
    }
    const int total = static_cast<int>(_ResearchItemDatas.size());
    // The test for total avoids dividing by zero in a topic without items.
    if (imgProgress)
        imgProgress->SetFillAmount(total ? static_cast<float>(done) / total : 0.f);
    SetLabel(texProgress, std::to_string(done) + "/" + std::to_string(total));
    ShowObject(objTips, affordable);
}

const ResearchItemData* DoResearchItemUI::RunningItem() const {
    for (const ResearchItemData* item : _ResearchItemDatas)
        if (IsResearching(*item))
            return item;
    return nullptr;
}

// Polls each frame because the time left changes without any event.
void DoResearchItemUI::Update() {
    if (!_uiData || !btnResearch)
        return;
    // While the building is missing, the countdown stays hidden as RefreshUI left it.
    const ResearchItemData* running = WaitsForBuilding() ? nullptr : RunningItem();
    ShowWidget(texTime, running != nullptr);
    // The time left can drop below 0 before ResearchManager closes the item, so the label stops at
    // 0.
    if (running)
        SetLabel(texTime, NumberFormat::Second2Times(
                              std::max(0, ResearchItemRecord(*running).RemainingTime())));
    if (auto* rect = btnResearch->gameObject().GetComponent<sw::RectTransform>())
        rect->SetAnchoredPosition(running ? kButtonWithTime : kButtonAlone);
}

// Checks the money again at the press, since the balance may have moved since the button was last
// drawn.
void DoResearchItemUI::OnBuild() {
    AudioManager::Instance().PlaySound("YX_button");
    if (_mapData && DataManager::Instance().Money() >= _mapData->CurPrice())
        _mapData->DoLevelUp();
}

// Reached when money is short of the building's price, so it offers the bonus panel instead of
// building.
void DoResearchItemUI::OnUnBuild() {
    AudioManager::Instance().PlaySound("YX_button");
    OpenVipBonusPanel();
}

void DoResearchItemUI::OnResearch() {
    if (_uiData)
        UIResearch::Open(*_uiData, nullptr);
}

// Both events redraw the whole row: money decides the build button and the dot, levels decide the
// progress. A row without a topic returns at once from RefreshUI.
void DoResearchItemUI::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    if (eventID == EventID::RefreshDataUI || eventID == EventID::RefreshResearchItemUI)
        RefreshUI();
}

// Clearing _uiData is what stops Update, RefreshUI and OnResearch; releasing _mapData makes
// OnBuild do nothing but play its sound.
void DoResearchItemUI::OnRecycle() {
    _uiData = nullptr;
    _mapData.reset();
    _ResearchItemDatas.clear();
}

}  // namespace Mirvane
