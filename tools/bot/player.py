"""The committed player: every minute or so it looks after the shop through the real interface.
It keeps the paper coming and every card kind on sale ordered, claims tasks and chests, keeps the
lab busy, buys the next counter and line as soon as it can, spends the rest on what pays back
soonest (new card kinds first, then the cheapest equipment and food levels while it saves for
the next building), levels offices with diamonds, runs the lotto draw when its takings beat the
fee, and with adverts allowed watches every offer the HUD slides in."""
from panels import rows, tap_widget, tap_building, bring_into_view, look_at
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
# The paper order's preparation on the HUD (CarManager's ready time after the tutorial).
PAPER_ORDER_SECONDS = 22.0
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
        # Money kept for re-ordering every kind on sale (its smallest order): a shop whose
        # shelves empty with less than that in the wallet has no takings left to pay one.
        self.order_reserve = 0.0
        self.reserve_by_counter = {}
        self.building_prices = {}   # price button path -> price, as last seen
        self.open_tasks = []        # the descriptions of the stage's tasks still open
        self.stocked_at = {}        # counter -> when its panel last showed cards on the shelf
        self.paper_ordered_at = -1e9

    # Reading ------------------------------------------------------------------------------
    def read_wallet(self):
        self.money, self.diamonds, _ = self.shop.wallet()
        return self.money

    def note(self, what):
        self.bought.append(what)

    def paid_tap(self, target, what, settle=0.6):
        """Taps a buy button (a widget or a path) and notes the purchase only when the wallet
        shows it was paid: a tap that opened a tip or a bonus panel instead buys nothing."""
        money, diamonds, _ = self.shop.wallet()
        if isinstance(target, str):
            self.shop.tap(target, settle=settle)
        else:
            tap_widget(self.shop, target, settle=settle)
        after_money, after_diamonds, _ = self.shop.wallet()
        self.money, self.diamonds = after_money, after_diamonds
        if after_money < money or after_diamonds < diamonds:
            self.note(what)
            return True
        return False

    def spare(self, price):
        """Whether an upgrade at this price leaves the saving for the next building alone:
        cheap ones always do; dearer ones when the savings are already there."""
        if price > self.money - self.order_reserve:
            return False
        # While saving for the next building nothing else is bought: the shop's takings are
        # set by its customers, and a counter or line brings far more than a faster machine.
        return self.next_building is None or \
            self.money - price >= self.next_building + self.order_reserve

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
        moves = [self.paper, self.buildings, self.tasks, self.cards, self.equipment_look,
                 self.research, self.equipment, self.food, self.offices, self.lotto]
        if self.ads:
            moves.append(self.offers)
        for move in moves:
            move()
            self.clear_screen()
            self.read_wallet()
        return bool(self.bought)

    # Paper --------------------------------------------------------------------------------
    def paper(self, asked=False):
        """Orders paper when the rolls run low, or when the game said a line has none (an
        order refused with the out-of-paper tip): the count on the button is the whole
        factory's, and one machine's lines can be empty while the other's are full."""
        button = self.shop.widget(HUD + "rtPaper/bntPaper")
        if not button:
            return
        count = shown_number(button["text"]) or 0
        # One order at a time: the button refuses another while the truck is being readied.
        ordering = self.shop.now() - self.paper_ordered_at < PAPER_ORDER_SECONDS
        if (asked or count <= 2 * self.lines) and not ordering:
            self.shop.tap(HUD + "rtPaper/bntPaper", settle=0.3)
            self.paper_ordered_at = self.shop.now()
            self.note("paper (a line had none)" if asked else "paper")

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
        # The chest is its own button once every task of the stage is claimed.
        if self.shop.shown("UITaskPanel/Bg/Stage/btnStateBox"):
            self.shop.tap("UITaskPanel/Bg/Stage/btnStateBox", settle=1.5)
            self.note("stage chest")
            self.clear_screen()
            if not self.shop.shown("UITaskPanel/Bg/btnClose"):
                self.shop.tap(HUD + "rtTask/bntTask", settle=0.8)
        self.close("UITaskPanel/Bg/btnClose")
        self.task_targets()

    def task_targets(self):
        """Works on the stage's open tasks: a task's Go opens the panel of what it asks for
        with that row brought to the top, and the player buys it there when the wallet pays
        (keeping the orders' money): the chain's diamonds are what level the offices."""
        for index in range(6):
            if not self.shop.tap(HUD + "rtTask/bntTask", settle=0.8):
                return
            goes = [(r.button("btnGo"), r.text("texDescribe") or "")
                    for r in rows(self.shop, TASK_ROWS, "texDescribe") if r.button("btnGo")]
            if index == 0:
                self.open_tasks = [text for _, text in goes]
            if index >= len(goes):
                self.close("UITaskPanel/Bg/btnClose")
                return
            tap_widget(self.shop, goes[index][0], settle=3.0)
            self.buy_task_target(goes[index][1])
            self.clear_popups_only()

    def task_affordable(self, price):
        """A task's upgrade is bought with the saving for the next building left alone, or
        when it is small beside it: the task's reward pays it back and the chain's diamonds
        level the offices."""
        if price > self.money - self.order_reserve:
            return False
        if self.next_building is not None and \
                self.money >= self.next_building > self.money - price:
            return False  # the building is paid for now: the task waits for the next round
        return self.spare(price) or self.next_building is None or \
            price <= 0.25 * self.next_building

    def buy_task_target(self, task):
        self.read_wallet()
        targets = [(EQUIPMENT_ROWS, ("bntUpgrade",), "bntUpgrade/texUpgradePrice"),
                   (FOOD_ROWS, ("bntUngrade", "bntUnlock"), None),
                   (CARD_ROWS, ("bntAddItem", "bntCanUnlock", "bntProcuce"), None),
                   (OFFICE_ROWS, ("bntUpgrade",), "bntUpgrade/texPrice")]
        if self.shop.shown("UIResearch/Bg/btnClose"):
            self.start_research_shown()
            return
        for row_path, buttons, price_text in targets:
            found = rows(self.shop, row_path)
            if not found:
                continue
            # The task's row: the one it names, else the one brought to the top.
            named = [r for r in found if r.text("texName") and r.text("texName") in task]
            top = named[0] if named else found[0]
            for name in buttons:
                b = top.button(name)
                if not b:
                    continue
                if name == "bntProcuce":
                    tap_widget(self.shop, b, settle=0.6)
                    self.order(top.text("texName"))
                elif name in ("bntCanUnlock", "bntUnlock"):
                    if self.lab_free():
                        tap_widget(self.shop, b, settle=1.0)
                        self.start_research_shown()
                else:
                    price = shown_number(b["text"]) if price_text is None else \
                        top.number(price_text)
                    affordable = price is not None and (
                        price <= self.diamonds if row_path == OFFICE_ROWS
                        else self.task_affordable(price))
                    if affordable:
                        self.paid_tap(b, "task: %s (%g)" % (top.text("texName"), price))
                return

    def close(self, path):
        if self.shop.shown(path):
            self.shop.tap(path, settle=0.6)

    # Counters and lines -------------------------------------------------------------------
    def buildings(self):
        """Buys the next counter or line by its price button over the building. The buttons
        show only near the camera, so each look at the counters and lines also notes the
        prices it saw; the cheapest one seen is what the player saves for."""
        self.seek_next_buildings()
        self.press_unlock_button()
        self.next_building = min(self.building_prices.values()) if self.building_prices \
            else None

    def seek_next_buildings(self):
        """Brings the next counter's and line's price buttons on the screen when their price
        is not known yet or the wallet pays it: the player looks for what to buy next."""
        wanted = []
        if self.lines < 6:
            wanted.append(LINE % (self.lines + 1, self.lines + 1))
        if self.counters < 6 and self.counters <= self.lines:
            wanted.append(COUNTER % (self.counters + 1, self.counters + 1))
        for building in wanted:
            path = building + "/UnlockWorldUI/bntUnlocked"
            known = self.building_prices.get(path)
            if known is not None and known > self.read_wallet() - self.building_reserve():
                continue
            look_at(self.shop, path)
            w = self.shop.widget(path)
            if w and shown_number(w["text"]) is not None:
                self.building_prices[path] = shown_number(w["text"])

    def press_unlock_button(self):
        """Notes the price buttons of the next counter and line on the screen and presses one
        the wallet pays (keeping the orders' money)."""
        for w in self.shop.matching("Shop/", "UnlockWorldUI/bntUnlocked"):
            if "/Counter_" not in w["path"] and "/Pipeline_" not in w["path"]:
                continue
            price = shown_number(w["text"])
            if price is None:
                continue
            self.building_prices[w["path"]] = price
            if price > self.read_wallet() - self.building_reserve():
                continue
            w = bring_into_view(self.shop, w["path"])
            if w and self.paid_tap(w, "build %s (%g)" % (w["path"].split("/")[-3], price),
                                   settle=1.5):
                self.building_prices.pop(w["path"], None)
                return True
        return False

    def building_reserve(self):
        """A building may take the orders' money while cards are on a shelf or being made (seen
        in the last few minutes): their takings refill the wallet before the shelf empties."""
        recent = [t for t in self.stocked_at.values() if self.shop.now() - t < 180]
        return 0.0 if recent else self.order_reserve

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
            self.counter_panel(k)
            self.close("UIScratchcardPanel/Bg/bntClose")
            self.clear_screen()
            self.buildings()

    def probe_counters(self):
        """For a stalled shop's snapshot: what a tap on each counter did (the widget it hit, the
        panel it opened, the buttons of its rows), and what the next building is saved for."""
        seen = []
        for k in range(1, self.counters + 1):
            try:
                answer = self.shop.game.send("tap_world", object=COUNTER % (k, k))
                self.shop.step(2.5)
                hit, at = answer.get("hit"), answer.get("at")
            except Exception as refused:  # off the screen, or the game refused
                hit, at = "refused: %s" % refused, None
            camera_before = self.shop.summary().get("camera")
            if not self.shop.shown("UIScratchcardPanel/Bg/bntClose"):
                # As the player's move does: pan it onto the screen and tap it.
                hit = [hit, "panned and tapped: %s" % tap_building(self.shop, COUNTER % (k, k))]
            opened = self.shop.shown("UIScratchcardPanel/Bg/bntClose")
            buttons = [[r.text("texName")] + [b for b in ("bntProcuce", "bntAddItem",
                                                          "bntCanUnlock", "bntLocked",
                                                          "bntInProgress") if r.button(b)]
                       for r in rows(self.shop, CARD_ROWS)] if opened else []
            seen.append({"counter": k, "hit": hit, "at": at, "panel": opened, "rows": buttons,
                         "camera": [camera_before, self.shop.summary().get("camera")],
                         "top": [w["path"] for w in self.shop.widgets()
                                 if not w["path"].startswith(("UIMain/", "Shop/"))][:12]})
            self.clear_screen()
        return {"counters": seen, "next_building": self.next_building,
                "order_reserve": self.order_reserve, "money": self.money}

    def note_reserve(self, counter):
        """The cheapest smallest order of a kind this counter sells: with the cheapest of those
        kept, takings can always be started again when the shelves run empty (any kind on sale
        brings customers who pay). Answers whether the counter sells anything yet."""
        cheapest = None
        if counter > self.lines:  # its kinds are made on its own line, not built yet
            self.reserve_by_counter.pop(counter, None)
            return True
        for r in rows(self.shop, CARD_ROWS):
            face = shown_number((r.text("Figures/texPrice") or "").lstrip("$"))
            if face and ("rtOnSale/Text" in r.texts or r.button("bntProcuce")
                         or r.button("bntInProgress")):
                if "rtOnSale/Text" in r.texts or r.button("bntInProgress"):
                    self.stocked_at[counter] = self.shop.now()
                order = 0.6 * 50 * face
                cheapest = order if cheapest is None else min(cheapest, order)
        if cheapest is None:
            self.reserve_by_counter.pop(counter, None)
        else:
            self.reserve_by_counter[counter] = cheapest
        self.order_reserve = min(self.reserve_by_counter.values()) \
            if self.reserve_by_counter else 0.0
        return cheapest is not None

    def counter_panel(self, counter=1):
        # A counter with nothing to sell yet gets its first kinds at once; later kinds wait
        # for the saving like any other upgrade.
        first_kinds = not self.note_reserve(counter)
        for _ in range(6):
            acted = False
            for r in rows(self.shop, CARD_ROWS):
                add = r.button("bntAddItem")
                if add:
                    price = r.number("bntAddItem/texAddItemPrice") or 0
                    self.read_wallet()
                    if (self.spare(price) or (first_kinds and price <= self.money
                                              - self.order_reserve)) and self.paid_tap(
                            add, "card kind %s (%g)" % (r.text("texName"), price)):
                        acted = True
                        break
                produce = r.button("bntProcuce")
                if produce:
                    tap_widget(self.shop, produce, settle=0.6)
                    if self.order(r.text("texName")):
                        acted = True
                        break
                    if not self.shop.shown("UIScratchcardPanel/Bg/bntClose"):
                        self.paper(asked=True)  # the line has no paper: the panel closed
                        return
                research = r.button("bntCanUnlock")
                if research and self.lab_free() and first_kinds:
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
            made = self.paid_tap(ORDER + "bntMake", "order %s x%s" % (name, int(count or 0)),
                                 settle=0.8)
            self.after_order()
            return made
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
            self.read_wallet()
            if self.research_affordable(price):
                texts = {t["path"]: t["text"] for t in self.shop.texts("UIResearch/Bg/Info/")}
                what = "research %s (%g)" % (texts.get("UIResearch/Bg/Info/texName"), price)
                if price == 0:  # a free item: started when its start button goes
                    self.shop.tap(start, settle=0.6)
                    if not self.shop.shown(start):
                        self.note(what)
                        return True
                    return False
                return self.paid_tap(start, what)
        return False

    def research_affordable(self, price):
        """Research is slow to pay back but the lab's time is the scarcer: an item costing a
        fifth of the saving goal or less is started whatever the saving."""
        if price > self.money - self.order_reserve:
            return False
        return self.spare(price) or self.next_building is None or \
            price <= 0.2 * self.next_building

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
                if price is not None and self.research_affordable(price) and \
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
            if currency != "money":
                # Diamonds are few: an office an open task asks for is saved for first, or the
                # chain (the diamonds' own source) stalls on it.
                asked = [o for o in options if o[1] and any(o[1] in t for t in self.open_tasks)]
                if asked or self.task_office_locked(row_path):
                    options = asked
            if not options:
                break
            price, name, b = min(options, key=lambda o: o[0])
            wallet = self.read_wallet() if currency == "money" else self.shop.wallet()[1]
            if currency == "money" and not self.spare(price):
                break
            if currency != "money" and price > wallet:
                break
            if not self.paid_tap(b, "%s (%g)" % (name, price), settle=0.5):
                break
            done += 1
        return done

    def equipment_look(self):
        """The newest line's neighbour: its price button shows from there."""
        if tap_building(self.shop, LINE % (self.lines, self.lines), offset=(0.0, 30.0)):
            self.close("UIPipelinePanel/Bg/bntClose")
            self.buildings()

    def equipment(self):
        for k in range(self.lines, 0, -1):
            if not tap_building(self.shop, LINE % (k, k), offset=(0.0, 30.0)):
                continue
            if self.shop.shown("UIPipelinePanel/Bg/bntClose"):
                self.upgrade_rows(EQUIPMENT_ROWS, "bntUpgrade", "bntUpgrade/texUpgradePrice")
                self.close("UIPipelinePanel/Bg/bntClose")
            self.clear_screen()
            self.buildings()

    def food(self):
        if not tap_building(self.shop, FOOD):
            return
        if self.shop.shown("UIFood/Bg/bntClose"):
            self.upgrade_rows(FOOD_ROWS, "bntUngrade", "bntUngrade/texUpgradePrice")
            self.close("UIFood/Bg/bntClose")

    def task_office_locked(self, row_path):
        """An open task names an office whose upgrade button is not offered yet (greyed: not
        enough diamonds): nothing else is bought with diamonds meanwhile."""
        for r in rows(self.shop, row_path):
            name = r.text("texName")
            if name and any(name in t for t in self.open_tasks) and not r.button("bntUpgrade"):
                return True
        return False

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
        elif self.shop.shown(panel + "DialArea/bntGetOdds"):
            # Paid, the pointer still swinging: stop it (or take the best share by an advert).
            if self.ads and self.shop.shown(panel + "DialArea/bntAdsGetOdds"):
                self.shop.tap(panel + "DialArea/bntAdsGetOdds", settle=0.5)
                self.finish_advert()
                self.note("lotto share fixed (advert)")
            else:
                self.shop.tap(panel + "DialArea/bntGetOdds", settle=0.5)
                self.note("lotto share fixed")
            self.shop.step(3.0)  # the trail and the burst
        elif self.shop.shown(panel + "Actions/rtOpen/bntOpen"):
            fee = self.panel_number(panel + "Actions/rtOpen/bntOpen/Fee/texOpenPrice") or 0
            expected = self.panel_number(panel + "Takings/Amount/texExpercted") or 0
            if self.ads and self.shop.shown(panel + "Actions/bntAdsOpen"):
                self.shop.tap(panel + "Actions/bntAdsOpen", settle=0.5)
                self.finish_advert()
                self.note("lotto draw opened (advert)")
            elif expected > fee and self.spare(fee):
                self.paid_tap(panel + "Actions/rtOpen/bntOpen",
                              "lotto draw opened (%g for %g expected)" % (fee, expected))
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
