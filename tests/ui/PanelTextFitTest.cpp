// Every text a player reads on the shop's panels fits the box it is laid out in, stays on the
// screen and keeps clear of the other texts beside it, in every language of the table, on the
// portrait reference and on the narrow phone the game supports. A shop well under way (long
// numbers in the wallet, every tutorial done) is opened panel by panel; the HUD's own panels
// through taps on its buttons.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/Language.h"
#include "core/LocalizationManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "factoryui/UIPipelinePanel.h"
#include "factoryui/UIScratchcardPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "researchpanels/UIResearch.h"
#include "support/GameHarness.h"

namespace Mirvane::test {
namespace {

// Boots a game from a prepared save, then opens panel after panel in one language after another
// and measures the texts as they are laid out. Panels lists how each panel is opened,
// WalkEveryPanel drives the opening and closing, and TextFaults collects the visible texts below a
// panel and returns a line for each fault. Faults are reported without stopping the walk, so one
// run shows them for the whole table. The save must be written before the boot, and a panel must
// have finished its opening animation before it is measured.
constexpr const char* kHud = "[Persistent]/UiRoot/CommonLevel/UIMain/Bg/";
// Layout rounds glyph places to whole pixels: a text this close to its box still fits.
constexpr float kSlack = 3;

// The name does three jobs: it finds the open panel in the UIManager, marks the root below which
// texts are measured, and labels the failures.
struct PanelCase {
    const char* name;  // the panel's type, the name of its object
    std::function<void(GameHarness&)> open;
};

// A failed ASSERT returns from this helper alone. The walk goes on and stops at its own check that
// the panel opened.
void TapHud(GameHarness& game, const char* button) {
    ASSERT_TRUE(game.TapWidget(std::string(kHud) + button));
}

// Opens the panel directly by its type name, for panels that no button of the HUD is tapped for
// here.
void Open(const char* type) {
    UIManager::Instance().OpenUI(type, UILevel::PopUp);
}

// Built once and shared by both tests. The openers capture nothing and get the game as an
// argument, so the list never holds on to a harness that is gone. UIMain has an empty opener
// because the boot has already opened it.
const std::vector<PanelCase>& Panels() {
    static const std::vector<PanelCase> panels = {
        {"UIMain", [](GameHarness&) {}},
        {"UISettingPanel", [](GameHarness& g) { TapHud(g, "bntSettines"); }},
        {"UITaskPanel", [](GameHarness& g) { TapHud(g, "rtTask/bntTask"); }},
        {"UIStatistics", [](GameHarness& g) { TapHud(g, "bntStats"); }},
        {"UIResearchMain", [](GameHarness& g) { TapHud(g, "ResearchSlot/bntResearch"); }},
        {"UIResearch",
         [](GameHarness&) {
             UIResearch::Open(DataManager::Instance().GetAllResearchUIData().front(), nullptr);
         }},
        {"UIPipelinePanel",
         [](GameHarness&) {
             // This panel shows one particular pipeline, so it is told which one through its data;
             // the scratchcard panel gets its counter the same way.
             auto data = std::make_shared<UIPipelinePanelData>();
             data->pipeline = PipelineID::Pipeline_1;
             UIManager::Instance().OpenUI<UIPipelinePanel>(UILevel::PopUp, data);
         }},
        {"UIScratchcardPanel",
         [](GameHarness&) {
             auto data = std::make_shared<UIScratchcardPanelData>();
             data->counter = CounterID::Counter_1;
             UIManager::Instance().OpenUI<UIScratchcardPanel>(UILevel::PopUp, data);
         }},
        {"UIFood", [](GameHarness&) { Open("UIFood"); }},
        {"UIOffices", [](GameHarness&) { Open("UIOffices"); }},
        {"UIOFFLINEINCOME", [](GameHarness&) { Open("UIOFFLINEINCOME"); }},
        {"UIBOOSTCUSTOMER", [](GameHarness&) { Open("UIBOOSTCUSTOMER"); }},
        {"UIAUTOFILLING", [](GameHarness&) { Open("UIAUTOFILLING"); }},
        {"UISHOP", [](GameHarness&) { Open("UISHOP"); }},
        {"UIINCOMEMULTIPLIER", [](GameHarness&) { Open("UIINCOMEMULTIPLIER"); }},
        {"UIVIPBONUS", [](GameHarness&) { Open("UIVIPBONUS"); }},
        {"UIFREECASH", [](GameHarness&) { Open("UIFREECASH"); }},
        {"UIDIAMONDSBONUS", [](GameHarness&) { Open("UIDIAMONDSBONUS"); }},
    };
    return panels;
}

// Walks from the object up through its parents, the object itself included, so a text on the
// panel's root counts too.
bool Below(const sw::GameObject& object, const char* root) {
    for (const sw::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().name() == root)
            return true;
    return false;
}

// Puts each parent's name in front, so the path reads from the root down, in the same form as
// kHud.
std::string PathOf(const sw::GameObject& object) {
    std::string path = object.name();
    for (const sw::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The path also carries the overflow mark that TextFaults appends while collecting.
struct Laid {
    std::string path, text;
    sw::Rect box, ink;  // the widget's rectangle and what its glyphs cover
};

// Takes the smallest rectangle around the glyphs with a width: glyphs covering x 10 to 30 and 35
// to 50 give x 10, width 40. With no such glyph the extreme start values stay crossed, x1 below
// x0, and an empty rectangle comes back.
sw::Rect InkOf(const sw::TextLayoutResult& layout) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const sw::PlacedGlyph& g : layout.glyphs) {
        if (g.dst.width <= 0)
            continue;  // a space
        x0 = std::min(x0, g.dst.x);
        y0 = std::min(y0, g.dst.y);
        x1 = std::max(x1, g.dst.x + g.dst.width);
        y1 = std::max(y1, g.dst.y + g.dst.height);
    }
    return x1 < x0 ? sw::Rect{} : sw::Rect{x0, y0, x1 - x0, y1 - y0};
}

// Rectangles must cross by more than kSlack in both directions to count. If a ends at x 100, b
// starting at 97 is still clear and b starting at 96 overlaps. Empty ink overlaps nothing.
bool Overlap(const sw::Rect& a, const sw::Rect& b) {
    return a.width > 0 && b.width > 0 && a.x + kSlack < b.x + b.width &&
           b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

// What is wrong with the panel's texts as the next frame draws them; empty when all is well.
std::vector<std::string> TextFaults(const char* panel) {
    sw::UiSystem& ui = sw::UiSystem::Instance();
    const float scale = ui.CanvasScale();
    const sw::Vector2 screen = ui.ScreenSize();
    std::vector<Laid> texts;
    // Everything is collected first, because the overlap check needs all the texts of the panel at
    // once.
    ui.ForEachPlaced([&](const sw::UiSystem::Placed& p) {
        auto* text = p.object->GetComponent<sw::UiText>();
        if (!p.shown || !text || !text->enabled() || text->text().empty() ||
            !Below(*p.object, panel))
            return;
        if (p.screen.width <= 0 || p.screen.height <= 0)
            return;  // scaled to nothing: a tip not showing
        sw::TextLayoutResult layout = text->Layout(p.screen, scale);
        texts.push_back({PathOf(*p.object), text->text(), p.screen, InkOf(layout)});
        // The width counts for every text, the height only from two lines on, so a single line may
        // be taller than its box. With the slack, a box 200 wide takes a layout of 203.
        if (layout.size.x > p.screen.width + kSlack ||
            (layout.lineCount > 1 && layout.size.y > p.screen.height + kSlack))
            texts.back().path += " [overflows]";
    });
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Laid& t = texts[i];
        std::ostringstream where;
        where << t.path << " \"" << t.text << "\" box " << t.box.x << "," << t.box.y << " "
              << t.box.width << "x" << t.box.height;
        if (t.path.ends_with("[overflows]"))
            faults.push_back(where.str() + ": runs out of its box");
        // The screen and overlap checks use the ink, not the box: boxes may cross or reach outside
        // as long as the glyphs do not.
        if (t.ink.width > 0 &&
            (t.ink.x < -kSlack || t.ink.y < -kSlack || t.ink.x + t.ink.width > screen.x + kSlack ||
             t.ink.y + t.ink.height > screen.y + kSlack))
            faults.push_back(where.str() + ": runs off the screen");
        // Starting after i compares each pair once, so an overlap is reported once, under the
        // earlier text.
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (Overlap(t.ink, texts[j].ink))
                faults.push_back(where.str() + ": overlaps " + texts[j].path + " \"" +
                                 texts[j].text + "\"");
    }
    return faults;
}

// The save is written before Boot so that the game starts from it. The harness then steps until
// the HUD exists, for 6 s at most, since several openers tap the HUD's buttons.
void BootAShopUnderWay(GameHarness& game) {
    game.WriteSave([](GameDataManager& save) {
        for (const char* done : {"FinishGuidance", "FirstCreate", "UnlockResearch",
                                 "ResearchGuidance", "LottoGuidance", "OfficeGuidance",
                                 "GuideID研究引导", "GuideID乐透台引导", "GuideID办公室引导"})
            save.SetBool(done, true);
        // Long numbers, as a player well under way reads them.
        save.SetDouble("Money", 987654321);
        save.SetDouble("Diamond", 12345);
        save.SetDouble("Prestige", 98765);
    });
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([] { return UIManager::Instance().GetUI("UIMain") != nullptr; }, 6));
    game.StepSeconds(1);
}

void WalkEveryPanel(GameHarness& game) {
    for (SystemLanguage language : TableLanguages()) {
        LocalizationManager::Instance().ChangeLanguage(language);
        for (const PanelCase& panel : Panels()) {
            SCOPED_TRACE(std::string(panel.name) + " in " + std::string(EnumName(language)));
            panel.open(game);
            game.StepSeconds(1.2);  // the opening animation
            // A panel that did not open ends the whole walk, unlike the text faults below, which
            // are only added up.
            ASSERT_NE(UIManager::Instance().GetUI(panel.name), nullptr) << "did not open";
            for (const std::string& fault : TextFaults(panel.name))
                ADD_FAILURE() << fault;
            // The next opener may tap the HUD, so the pop-ups are closed and get 0.6 s to go.
            // UIMain has to survive this, as the next language looks it up again.
            UIManager::Instance().CloseAllTopUI();
            game.StepSeconds(0.6);
        }
    }
}

TEST(PanelTextFit, EveryPanelsTextsFitTheirBoxesInEveryLanguageOnThePortraitReference) {
    GameHarness game;
    BootAShopUnderWay(game);
    WalkEveryPanel(game);
}

TEST(PanelTextFit, EveryPanelsTextsFitTheirBoxesInEveryLanguageOnANarrowPhone) {
    // 720 / 1600 is 0.45, narrower than the 0.5625 of a 9:16 screen. The size goes in through the
    // options because the harness takes them when it is built.
    GameHarness::Options narrow;
    narrow.screenWidth = 720;
    narrow.screenHeight = 1600;
    GameHarness game(narrow);
    BootAShopUnderWay(game);
    WalkEveryPanel(game);
}

}  // namespace
}  // namespace Mirvane::test
