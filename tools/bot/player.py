"""The committed player: every minute or so it looks after the shop through the real interface.
It keeps the paper coming and every card kind on sale ordered, claims tasks and chests, keeps the
lab busy, buys the next counter and line as soon as it can, spends the rest on what pays back
soonest (new card kinds first, then the cheapest equipment and food levels while it saves for
the next building), levels offices with diamonds, runs the lotto draw when its takings beat the
fee, and with adverts allowed watches every offer the HUD slides in."""
from panels import rows, tap_widget, tap_building, bring_into_view, middle
from shop import HUD, shown_number
import tutorial

COUNTER = "Shop/SalesFloor/Counters/CounterStand_%d/Counter_%d"
LINE = "Shop/Factory/Line_%d/Pipeline_%d"
FOOD = "Shop/SalesFloor/FoodStores/零食区/Food_1"
OFFICE = "Shop/SalesFloor/OfficeRoom/Office"
CARD_ROWS = "UIScratchcardPanel/Bg/Scroll/rtContent/UIScratchcardItem"
EQUIPMENT_ROWS = "UIPipelinePanel/Bg/Equipment/rtContent/UIEquipmentItem"
FOOD_ROWS = "UIFood/Bg/Scroll/rtContent/UIFoodItem"
OFFICE_ROWS = "UIOffices/Bg/Scroll/rtContent/UIOfficeItem"
TASK_ROWS = "UITaskPanel/Bg/Scroll/Content/TaskItemUI"
TOPIC_ROWS = "UIResearchMain/Bg/Scroll/rtContent/DoResearchItemUI"
ORDER = "UIProductionOrder/Bg/"
HOUSE_AD = "UIHouseAd/"
# Offers on the HUD and the button of their panel that plays the advert.
OFFERS = [
    (HUD + "rtGuideFinish/RightOffers/bntIncome", "UIINCOMEMULTIPLIER/Bg/bntGet"),
    (HUD + "rtGuideFinish/LeftOffers/bntBoost", "UIBOOSTCUSTOMER/Bg/bntGet"),
    (HUD + "rtGuideFinish/LeftOffers/bntAuto", "UIAUTOFILLING/Bg/bntGet"),
    (HUD + "rtGuideFinish/RightOffers/bntShop", "UISHOP/Bg/bntGet"),
    (HUD + "rtGuideFinish/RightOffers/bntDiamond", "UIDIAMONDSBONUS/Bg/bntGet"),
    (HUD + "rtGuideFinish/RightOffers/bntFreeNote", "UIFREECASH/Bg/bntAdsGet"),
    (HUD + "rtGuideFinish/LeftOffers/bntCashReward", "UIVIPBONUS/Bg/bntGet"),
]
# Closing whatever pop-up is left in the way, most specific first.
CLOSERS = ["UIHouseAd/btnClose", "UIOFFLINEINCOME/Bg/bntCollect", "UIVIPBONUS/Bg/bntNot",
           "UIDIAMONDSBONUS/Bg/bntNot"]


class Player:
    def __init__(self, shop, ads, journal):
        self.shop = shop
        self.ads = ads
        self.journal = journal
        self.bought = []            # what the last minute bought, for the log
        self.money = 0.0
        self.diamonds = 0.0
        self.next_building = None   # price of the next counter or line
        self.counters = 1
        self.lines = 1
        self.last_research_look = -1e9
        self.last_lotto_look = -1e9
        self.income = 0.0           # takings of the last minute, set by the bot

    # Reading ------------------------------------------------------------------------------
    def read_wallet(self):
        self.money, self.diamonds, _ = self.shop.wallet()
        return self.money

    def note(self, what):
        self.bought.append(what)

    def spare(self, price):
        """Whether an upgrade at this price leaves the saving for the next building alone:
        cheap ones always do; dearer ones when the savings are already there."""
        if price > self.money:
            return False
        if self.next_building is None or self.money - price >= self.next_building:
            return True
        # While saving, only what a couple of minutes of takings pay for: it pays back long
        # before the savings are complete.
        return price <= 2.0 * self.income

    # The guide and stray pop-ups ----------------------------------------------------------
    def clear_screen(self):
        """Follows the guide and closes what is left open; answers whether the guide is up."""
        for _ in range(40):
            if tutorial.guide_showing(self.shop):
                tutorial.follow_once(self.shop)
                continue
            break
        else:
            return True
        if self.shop.shown("UIHouseAd/btnSkip") or self.shop.shown("UIHouseAd/btnClose"):
            self.finish_advert()
        if self.shop.shown("UIOFFLINEINCOME/Bg/bntCollect"):
            price = self.panel_number("UIOFFLINEINCOME/Bg/Price/texPrice")
            if self.ads and self.shop.shown("UIOFFLINEINCOME/Bg/bntAdsCollect"):
                self.shop.tap("UIOFFLINEINCOME/Bg/bntAdsCollect", settle=0.5)
                self.finish_advert()
                self.note("offline income x2 (advert)")
            else:
                self.shop.tap("UIOFFLINEINCOME/Bg/bntCollect", settle=0.5)
                self.note("offline income")
            self.journal.event(self.shop.now(), "offline income", shown=price)
            self.shop.step(2.5)  # the coins fly to the wallet
        for path in CLOSERS[2:]:
            if self.shop.shown(path):
                self.shop.tap(path, settle=0.5)
        for _ in range(4):  # any other pop-up: the back key closes the topmost
            if not any(w["path"].startswith("UI") and not w["path"].startswith("UIMain/")
                       for w in self.shop.widgets()):
                break
            self.shop.key("Escape")
        return False

    def panel_number(self, path):
        for t in self.shop.texts(path):
            if t["path"] == path:
                return shown_number(t["text"])
        return None

    def finish_advert(self):
        """Watches the house advert to its end and closes it."""
        for _ in range(40):
            if self.shop.shown(HOUSE_AD + "btnClose"):
                self.shop.tap(HOUSE_AD + "btnClose", settle=0.5)
                self.shop.step(2.5)
                return True
            if not self.shop.shown(HOUSE_AD + "btnSkip") and not \
                    any(w["path"].startswith(HOUSE_AD) for w in self.shop.widgets()):
                return False
            self.shop.step(1.0)
        return False

    # One look after the shop --------------------------------------------------------------
    def play(self):
        """One round of the player's moves; answers whether it did anything."""
        self.bought = []
        if self.clear_screen():
            return True
        self.read_wallet()
        levels = self.shop.get("CounterUnlockLevel", "PipelineUnlockLevel")
        self.counters = int(levels["CounterUnlockLevel"] or 1)
        self.lines = int(levels["PipelineUnlockLevel"] or 1)
        moves = [self.paper, self.tasks, self.buildings, self.cards, self.research,
                 self.equipment, self.food, self.offices, self.lotto]
        if self.ads:
            moves.append(self.offers)
        for move in moves:
            move()
            self.clear_screen()
            self.read_wallet()
        return bool(self.bought)

    # Paper --------------------------------------------------------------------------------
    def paper(self):
        button = self.shop.widget(HUD + "rtPaper/bntPaper")
        if not button:
            return
        count = shown_number(button["text"]) or 0
        ordering = self.shop.shown(HUD + "rtPaper/rtPaperProgress/imgPaper_Fill")
        if count <= 2 * self.lines and not ordering:
            self.shop.tap(HUD + "rtPaper/bntPaper", settle=0.3)
            self.note("paper")

    # Tasks --------------------------------------------------------------------------------
    def tasks(self):
        if not self.shop.shown(HUD + "rtTask/bntTask"):
            return
        self.shop.tap(HUD + "rtTask/bntTask", settle=0.8)
        for _ in range(10):
            claim = [r.button("btnClaim") for r in rows(self.shop, TASK_ROWS, "texDescribe")
                     if r.button("btnClaim")]
            if not claim:
                break
            tap_widget(self.shop, claim[0], settle=0.6)
            self.note("task reward")
        box = self.shop.widget("UITaskPanel/Bg/Stage/btnProgressBox")
        progress = self.panel_number("UITaskPanel/Bg/Stage/Progress/texProgress")
        texts = {t["path"]: t["text"] for t in self.shop.texts("UITaskPanel/Bg/Stage/")}
        done, _, total = (texts.get("UITaskPanel/Bg/Stage/Progress/texProgress") or "0/1") \
            .partition("/")
        if box and done.strip() == total.strip():
            self.shop.tap("UITaskPanel/Bg/Stage/btnProgressBox", settle=1.0)
            self.note("stage chest")
            self.clear_screen()
        del progress
        self.close("UITaskPanel/Bg/btnClose")

    def close(self, path):
        if self.shop.shown(path):
            self.shop.tap(path, settle=0.6)

    # Counters and lines -------------------------------------------------------------------
    def buildings(self):
        """Buys the next counter or line: its price button when it is on the screen, else from
        the lab's list of topics, where each building not yet built shows its price."""
        if self.press_unlock_button():
            self.note("building")
            self.read_wallet()
        self.shop.tap(HUD + "ResearchSlot/bntResearch", settle=0.8) if \
            self.shop.shown(HUD + "ResearchSlot/bntResearch") else None
        if not self.shop.shown("UIResearchMain/Bg/btnClose"):
            self.next_building = None
            return
        cheapest = None
        for r in rows(self.shop, TOPIC_ROWS):
            build = r.button("Action/btnBuild")
            if not build:
                continue
            price = r.number("Action/btnBuild/texPrice") or r.number(
                "Action/btnBuild/btnUnBuild/texUnPrice")
            if price is not None and (cheapest is None or price < cheapest[0]):
                cheapest = (price, r)
        self.next_building = cheapest[0] if cheapest else None
        if cheapest and cheapest[0] <= self.money:
            price, r = cheapest
            if tap_widget(self.shop, r.button("Action/btnBuild"), settle=2.5):
                self.note("build %s (%g)" % (r.text("texName"), price))
                self.press_unlock_button()
        self.close("UIResearchMain/Bg/btnClose")

    def press_unlock_button(self):
        """After the camera flew to a building's price button, presses it."""
        self.clear_popups_only()
        for w in self.shop.matching("Shop/", "UnlockWorldUI/bntUnlocked"):
            price = shown_number(w["text"])
            if price is not None and price <= self.read_wallet() and \
                    ("/Counter_" in w["path"] or "/Pipeline_" in w["path"]):
                w = bring_into_view(self.shop, w["path"])
                if w:
                    tap_widget(self.shop, w, settle=1.5)
                    return True
        return False

    def clear_popups_only(self):
        for _ in range(3):
            if not any(w["path"].startswith("UI") and not w["path"].startswith("UIMain/")
                       for w in self.shop.widgets()):
                return
            self.shop.key("Escape")

    # Card kinds and orders ----------------------------------------------------------------
    def cards(self):
        for k in range(1, self.counters + 1):
            if not tap_building(self.shop, COUNTER % (k, k)):
                continue
            if not self.shop.shown("UIScratchcardPanel/Bg/bntClose"):
                continue
            self.counter_panel()
            self.close("UIScratchcardPanel/Bg/bntClose")
            self.clear_screen()

    def counter_panel(self):
        for _ in range(6):
            acted = False
            for r in rows(self.shop, CARD_ROWS):
                add = r.button("bntAddItem")
                if add:
                    price = r.number("bntAddItem/texAddItemPrice") or 0
                    if price <= self.read_wallet():
                        tap_widget(self.shop, add, settle=0.6)
                        self.note("card kind %s (%g)" % (r.text("texName"), price))
                        acted = True
                        break
                produce = r.button("bntProcuce")
                if produce:
                    tap_widget(self.shop, produce, settle=0.6)
                    if self.order(r.text("texName")):
                        acted = True
                        break
                    if not self.shop.shown("UIScratchcardPanel/Bg/bntClose"):
                        return  # no paper: the panel closed
                research = r.button("bntCanUnlock")
                if research and self.lab_free():
                    tap_widget(self.shop, research, settle=1.0)
                    if self.start_research_shown():
                        acted = True
                    self.close_research()
                    if not self.shop.shown("UIScratchcardPanel/Bg/bntClose"):
                        return
                    break
            if not acted:
                return

    def order(self, name):
        """In the order panel: the largest order the wallet pays, made; False when none."""
        if not self.shop.shown(ORDER + "bntClose"):
            return False
        for _ in range(5):
            if not self.shop.shown(ORDER + "bntMake"):
                break
            before = self.panel_number(ORDER + "texCount") if False else None
            self.shop.tap(ORDER + "Size/bntUp", settle=0.15)
            if not self.shop.shown(ORDER + "bntMake"):
                self.shop.tap(ORDER + "Size/bntDown", settle=0.15)
                break
            del before
        if self.shop.shown(ORDER + "bntMake"):
            count = self.panel_number(ORDER + "Card/texQuantiry")
            self.shop.tap(ORDER + "bntMake", settle=0.8)
            self.note("order %s x%s" % (name, int(count or 0)))
            self.after_order()
            return True
        self.close(ORDER + "bntClose")
        self.clear_popups_only_vip()
        return False

    def clear_popups_only_vip(self):
        for path in ("UIVIPBONUS/Bg/bntNot", "UIVIPBONUS/Bg/bntClose"):
            if self.shop.shown(path):
                self.shop.tap(path, settle=0.5)

    def after_order(self):
        """The running job's panel opens after an order that starts at once: with adverts the
        job is finished by one, else the panel is closed."""
        if self.shop.shown("UIProductionOrderAds/Bg/bntClose"):
            if self.ads and self.shop.shown("UIProductionOrderAds/Bg/bntAds"):
                self.shop.tap("UIProductionOrderAds/Bg/bntAds", settle=0.5)
                if self.finish_advert():
                    self.note("advert: order finished")
            else:
                self.close("UIProductionOrderAds/Bg/bntClose")

    # Research -----------------------------------------------------------------------------
    def lab_free(self):
        w = self.shop.widget(HUD + "ResearchSlot/bntResearch")
        return bool(w and w["text"].startswith("0/"))

    def start_research_shown(self):
        """Starts the research the open topic shows, if the wallet pays it."""
        start = "UIResearch/Bg/Info/objStart/btnBuy"
        if self.shop.shown(start):
            price = self.panel_number(start + "/texPrice") or 0
            if price <= self.read_wallet():
                name = self.panel_number("UIResearch/Bg/Info/texName")
                texts = {t["path"]: t["text"] for t in self.shop.texts("UIResearch/Bg/Info/")}
                self.shop.tap(start, settle=0.6)
                self.note("research %s (%g)" % (texts.get("UIResearch/Bg/Info/texName"), price))
                del name
                return True
        return False

    def close_research(self):
        self.close("UIResearch/Bg/btnClose")

    def research(self):
        """Keeps the lab busy: of every topic's items ready to start, the cheapest."""
        if not self.lab_free() or self.shop.now() - self.last_research_look < 120:
            return
        self.last_research_look = self.shop.now()
        if not self.shop.tap(HUD + "ResearchSlot/bntResearch", settle=0.8):
            return
        topics = [r for r in rows(self.shop, TOPIC_ROWS) if r.button("Action/btnResearch")]
        best = None
        for index, r in enumerate(topics):
            if not tap_widget(self.shop, r.button("Action/btnResearch"), settle=0.8):
                continue
            for node in self.shop.matching("UIResearch/Bg/Tree/", "/ResearchItemUI"):
                prefix = node["path"] + "/objReady/objTip/texPrice"
                price = self.panel_number(prefix)
                if price is not None and price <= self.money and \
                        (best is None or price < best[0]):
                    best = (price, index, node["path"])
            self.close_research()
        if best:
            price, index, node = best
            topics = [r for r in rows(self.shop, TOPIC_ROWS) if r.button("Action/btnResearch")]
            if index < len(topics) and tap_widget(self.shop,
                                                   topics[index].button("Action/btnResearch"),
                                                   settle=0.8):
                self.shop.tap(node, settle=0.4)
                self.start_research_shown()
                self.close_research()
        self.close("UIResearchMain/Bg/btnClose")

    # Equipment, food, offices -------------------------------------------------------------
    def upgrade_rows(self, row_path, button, price_text, limit=8, currency="money"):
        done = 0
        for _ in range(limit):
            options = []
            for r in rows(self.shop, row_path):
                b = r.button(button)
                price = r.number(price_text)
                if b and price is not None:
                    options.append((price, r.text("texName"), b))
            if not options:
                break
            price, name, b = min(options, key=lambda o: o[0])
            wallet = self.read_wallet() if currency == "money" else self.shop.wallet()[1]
            if currency == "money" and not self.spare(price):
                break
            if currency != "money" and price > wallet:
                break
            tap_widget(self.shop, b, settle=0.5)
            self.note("%s (%g)" % (name, price))
            done += 1
        return done

    def equipment(self):
        for k in range(self.lines, 0, -1):
            if not tap_building(self.shop, LINE % (k, k), offset=(0.0, 30.0)):
                continue
            if self.shop.shown("UIPipelinePanel/Bg/bntClose"):
                self.upgrade_rows(EQUIPMENT_ROWS, "bntUpgrade", "bntUpgrade/texUpgradePrice")
                self.close("UIPipelinePanel/Bg/bntClose")
            self.clear_screen()

    def food(self):
        if not tap_building(self.shop, FOOD):
            return
        if self.shop.shown("UIFood/Bg/bntClose"):
            self.upgrade_rows(FOOD_ROWS, "bntUngrade", "bntUngrade/texUpgradePrice")
            self.close("UIFood/Bg/bntClose")

    def offices(self):
        if self.diamonds < 4 or not tap_building(self.shop, OFFICE):
            return
        if self.shop.shown("UIOffices/Bg/btnClose"):
            self.upgrade_rows(OFFICE_ROWS, "bntUpgrade", "bntUpgrade/texPrice", limit=3,
                              currency="diamonds")
            self.close("UIOffices/Bg/btnClose")

    # The lotto draw -----------------------------------------------------------------------
    def lotto(self):
        button = HUD + "PowerBallSlot/bntPowerBall"
        if not self.shop.shown(button) or self.shop.now() - self.last_lotto_look < 60:
            return
        self.last_lotto_look = self.shop.now()
        self.shop.tap(button, settle=0.8)
        panel = "UIPowerBall/Bg/"
        if self.shop.shown(panel + "Actions/rtGetMoney/bntGetMoney"):
            amount = self.panel_number(panel + "Actions/rtGetMoney/Amount/texGetMoney")
            if self.ads and self.shop.shown(panel + "Actions/rtGetMoney/bntAdsGetMoney"):
                self.shop.tap(panel + "Actions/rtGetMoney/bntAdsGetMoney", settle=0.5)
                self.finish_advert()
            else:
                self.shop.tap(panel + "Actions/rtGetMoney/bntGetMoney", settle=0.5)
            self.note("lotto takings (%s)" % amount)
            self.shop.step(2.5)
        elif self.shop.shown(panel + "Actions/rtOpen/bntOpen"):
            fee = self.panel_number(panel + "Actions/rtOpen/bntOpen/Fee/texOpenPrice") or 0
            expected = self.panel_number(panel + "Takings/Amount/texExpercted") or 0
            if self.ads and self.shop.shown(panel + "Actions/bntAdsOpen"):
                self.shop.tap(panel + "Actions/bntAdsOpen", settle=0.5)
                self.finish_advert()
                self.note("lotto draw opened (advert)")
            elif expected > fee and fee <= self.read_wallet():
                self.shop.tap(panel + "Actions/rtOpen/bntOpen", settle=0.5)
                self.note("lotto draw opened (%g for %g expected)" % (fee, expected))
        self.clear_popups_only()

    # Adverts ------------------------------------------------------------------------------
    def offers(self):
        for hud_button, get in OFFERS:
            if not self.shop.shown(hud_button):
                continue
            self.shop.tap(hud_button, settle=0.8)
            if self.shop.shown(get):
                self.shop.tap(get, settle=0.5)
                if self.finish_advert():
                    self.note("advert " + get.split("/")[0])
            self.clear_popups_only()
