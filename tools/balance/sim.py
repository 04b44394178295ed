#!/usr/bin/env python3
"""Headless simulation of the shop's economy, for tuning the balance tables.

    python3 tools/balance/sim.py [--hours 14] [--seed 1] [--ads] [--verbose]

Reads assets/JsonData/*.json and plays a committed player through the rules: cars every 4 s,
customers buying the office-set quantity at every counter with cards for sale, the winner
cycles, food income, checkout at the cashier desks, production orders on the lines with the
one-second production tick, paper deliveries, the cart, research one item at a time, tasks and
their rewards, offices bought with diamonds behind prestige gates, and the lotto draw.

What the rules leave to the scene (walking distances) is an assumption, listed in WALK below;
the customer visit times it gives are printed with the results. The player's choices are a
simple greedy policy (see Player), not an optimum: a real committed player does a little better.
"""
import argparse
import heapq
import json
import math
import os
import random
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA_DIR = os.path.join(ROOT, "assets", "JsonData")

# Seconds of walking and driving in the shop, measured from the game itself: headless runs
# of a stocked shop (`--summary`'s floor.average_seconds and visits_per_hour) give, at office
# level 0, 43 s from the car to the end of the first counter, 29 s from there through the queue
# and the cashier, 17 s from the cashier back to the car, a visit of 77 s and a parking slot
# that turns over every 89 s. The rules fix the waits and actions (buying, the cashier time).
WALK = {
    "park": 6.0,          # car from the road into its slot, passenger out
    "to_counter": 30.0,   # car park to the first counter, across the whole shop
    "between": 5.0,       # counter to counter
    "buy": 1.0,           # BuyScratchcard
    "wait": 6.0,          # WaitCounter when the chosen kind is out of stock
    "food": 6.0,          # walk to a food stop (plus BuyFood 1 s)
    "lotto": 10.0,        # walk to the lotto stage (plus Lotto 2 s)
    "to_queue": 16.0,     # last counter or food stop to the queue's entry, then up the queue
    "exit": 17.0,         # queue exit, door, back to the car
    "drive_out": 6.0,
    "prize_desk": 30.0,   # lotto winner: to the prize point, celebration, AcceptWin
}
CAR_INTERVAL = 4.0
TUTORIAL_END = 180.0      # the first tutorial takes about three minutes
CART_TRIP = 25.0          # cart: line -> counter -> back, per batch
PAPER_READY = 22.0 + 15.0  # HUD preparation time plus the truck's drive and unloading
FEED_TIME = 2.0           # paper roll feed before a waiting order starts
MAKE_DISCOUNT = 0.6
LOTTO_TUTORIAL_DIAMONDS = 5   # the lotto tree's AddDiamond nodes (docs/balance.md)
LOTTO_LENGTH = 300.0


def whole(x):
    return int(math.trunc(x))


def load(name):
    with open(os.path.join(DATA_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


class Data:
    def __init__(self):
        self.counters = load("Counter")
        self.pipelines = load("Pipeline")
        self.cards = {r["ID"]: r for r in load("Scratchcard")}
        self.equipment = load("Equipment")
        self.food = load("Food")
        self.offices = {r["ID"]: r for r in load("Office")}
        self.items = {r["ID"]: r for r in load("ResearchItem")}
        self.item_list = load("ResearchItem")
        self.topics = {r["ID"]: r for r in load("ResearchUI")}
        self.tasks = load("Task")


class Customer:
    __slots__ = ("kind", "vip", "plan", "bought", "start", "choice")


class Sim:
    def __init__(self, data, seed=1, ads=False, verbose=False):
        self.d = data
        self.rng = random.Random(seed)
        self.ads = ads
        self.verbose = verbose
        self.t = 0.0
        self.events = []
        self.seq = 0
        # wallet
        self.money = 200.0
        self.diamonds = 3.0
        self.prestige = 0.0
        # progress
        self.counter_level = 1
        self.pipeline_level = 1
        self.card_bought = {cid: False for cid in data.cards}
        self.card_bought["Scratchcard_1"] = True
        self.equip_level = {e["ID"]: 1 for e in data.equipment}
        self.food_level = {f["ID"]: 0 for f in data.food}
        self.office_level = {o: 0 for o in data.offices}
        self.research_level = {i: 0 for i in data.items}
        self.research_running = None   # (item id, end time)
        self.first_create_used = False
        # tutorial flags
        self.research_guide = False
        self.lotto_guide = False
        self.office_guide = False
        # production
        self.stock = {}        # card id -> cards on the shelf (on sale)
        self.making = {}       # card id -> True while ordered or awaiting delivery
        self.winner_left = {}  # card id -> cards left in the current winner cycle
        self.winner_drawn = {}
        self.jobs = {p["ID"]: [] for p in data.pipelines}   # [card, remaining, carry]
        self.job_start = {p["ID"]: 0.0 for p in data.pipelines}
        self.line_busy_time = {p["ID"]: 0.0 for p in data.pipelines}
        self.paper = {p["ID"]: 0 for p in data.pipelines}
        self.paper_ordering = False
        self.cart_free_at = 0.0
        # customers
        self.cars = 0
        self.card_winners = 0
        self.lotto_winner = False
        self.cashier_free = [0.0] * 8
        # lotto
        self.lotto_running = False
        self.lotto_end = 0.0
        self.lotto_joins = 0
        self.lotto_share = 30
        self.lotto_prize = False
        self.lotto_income = 0.0
        # tasks
        self.stage = 1
        self.task_done = set()
        self.npc_count = 0
        self.paper_count = 0
        self.win_count = 0
        self.income_ads_left = 0.0
        # stats
        self.earned = 0.0          # sales (cards and food), the shop's own income
        self.earned_by = {}
        self.earned_food = 0.0
        self.minute_income = []
        # Paying customers passing the lotto stage (the game's forecast counts them the same
        # way), and a look at the draw on every hour of play.
        self.lotto_passes = []
        self.lotto_looks = []
        self.minute_orders = []
        self.snapshots = []
        self.orders_spent = 0.0
        self.milestones = []
        self.research_log = []
        self.stage_log = []
        self.task_time = {}
        self.attempts = {}     # counter -> [attempts, failures] in the current window
        self.window = {"start": 0.0, "rev": {}, "paying": 0, "busy": {}}
        self.last_window = {"len": 1.0, "rev": {}, "paying": 0, "busy": {}, "att": {}}
        self.rev_by_counter = {}
        self.winners_by_counter = {}
        self.turned_away = 0
        self.arrivals = 0
        self.visit_times = []
        self.queue_waits = []
        self.cards_sold = 0
        self.winners_total = 0
        self.spent = {"counter": 0, "line": 0, "card": 0, "equipment": 0, "food": 0,
                      "research": 0, "orders": 0, "lotto": 0}
        self.diamond_spent = {"office": 0, "hurry": 0}
        self.diamond_earned = {"tasks": 0, "chests": 0, "ads": 0, "tutorial": 0}

    # ---- rules -----------------------------------------------------------------------------
    def value(self, rid):
        return self.d.items[rid]["Value"] if self.research_level[rid] > 0 else 0.0

    def office_num(self, oid):
        o = self.d.offices[oid]
        return o["DeafNum"] + o["AddNum"] * self.office_level[oid]

    def npc_create_count(self):
        return whole(self.office_num("Office_1"))

    def vip_rate(self):
        return self.office_num("Office_3")

    def consumption(self):
        q = whole(self.office_num("Office_2"))
        if self.rng.random() < self.vip_rate():
            q *= 2
        return q

    def cashier_count(self):
        return self.office_level["Office_4"] + 1

    def cashier_time(self):
        o = self.d.offices["Office_5"]
        return o["DeafNum"] - o["AddNum"] * self.office_level["Office_5"]

    def counter_kinds(self, k):
        return [f"Scratchcard_{n}" for n in self.d.counters[k - 1]["ScratchersTypes"]]

    def researched(self, cid):
        rid = self.d.cards[cid]["ResearchId"]
        return rid == "null" or self.research_level.get(rid, 0) > 0

    def for_sale(self, k):
        return [c for c in self.counter_kinds(k) if self.card_bought[c]]

    def make_count(self, k):
        return 100 + whole(self.value(f"柜台{k}增加制作订单数量1")) + whole(
            self.value(f"柜台{k}增加制作订单数量2"))

    def productivity(self, line, cid):
        p = self.d.pipelines[line - 1]
        e = p["InitialEfficiency"]
        for eq in self.d.equipment:
            if eq["PipelineID"] == p["ID"]:
                e += eq["AddEfficiency"] * (self.equip_level[eq["ID"]] - 1)
        rate = whole(self.value(f"流水线{line}效率1")) + whole(self.value(f"流水线{line}效率2"))
        t = self.d.cards[cid]["ProduceTime"] if cid else 1.0
        return (e + e * rate / 100.0) / t

    def line_level(self, line):
        return 1 + sum(1 for j in range(1, 5) if self.research_level[f"流水线{line}排队框{j}"] > 0)

    def equip_price(self, eq):
        lvl = self.equip_level[eq["ID"]]
        base = whole(eq["AddMultiple"] ** (lvl - 1) * eq["UpgradePrice"])
        line = int(eq["PipelineID"].split("_")[1])
        red = self.value(f"流水线{line}减少花费1") + self.value(f"流水线{line}减少花费2")
        return base - whole(red / 100.0 * base)

    def food_unlocked(self, f):
        return f["ResearchId"] == "null" or self.research_level[f["ResearchId"]] > 0

    def food_income(self):
        s = sum(f["DefaultNum"] + self.food_level[f["ID"]] * f["AddNum"] for f in self.d.food)
        r = self.value("增加收益1") + self.value("增加收益2")
        return s + s * r / 100.0

    def food_stops(self):
        return sum(1 for j in range(1, 7) if self.value(f"新食品区{j}") != 0)

    def face_price(self, cid):
        c = self.d.cards[cid]
        k = int(c["CounterID"].split("_")[1])
        ra = self.value(f"柜台{k}增加柜台收益1") + self.value(f"柜台{k}增加柜台收益2")
        return c["FacePrice"] * (1 + ra / 100.0)

    def odds_cycle(self, cid):
        return whole(1.0 / self.d.cards[cid]["Odds"])

    def is_winner(self, cid, count):
        if count == 0:
            return False
        left = self.winner_left.get(cid, self.odds_cycle(cid)) - count
        drawn = self.winner_drawn.get(cid, False)
        if left <= 0:
            self.winner_left[cid] = self.odds_cycle(cid) + left
            self.winner_drawn[cid] = False
            return not drawn
        self.winner_left[cid] = left
        if drawn:
            return False
        odds = self.d.cards[cid]["Odds"]
        for _ in range(count):
            if self.rng.random() <= odds:
                self.winner_drawn[cid] = True
                return True
        return False

    def lotto_price(self):
        cc = 1 + whole(self.value("购买数量1")) + whole(self.value("购买数量2"))
        return 20 + self.value("增加乐透单价1") + self.value("增加乐透单价2") * cc

    def lotto_join_chance(self):
        return (30 + sum(self.value(f"顾客参加概率{j}") for j in range(1, 5))) / 100.0

    # ---- event plumbing --------------------------------------------------------------------
    def at(self, t, fn, *args):
        self.seq += 1
        heapq.heappush(self.events, (t, self.seq, fn, args))

    def earn(self, amount, food_part=0.0, source="sales"):
        amount = whole(amount)
        self.money += amount
        self.earned_by[source] = self.earned_by.get(source, 0) + amount
        if source == "sales":
            self.earned += amount
            self.earned_food += food_part

    def milestone(self, what):
        self.milestones.append((self.t, what))
        if self.verbose:
            print(f"{fmt_time(self.t):>8}  {what}   money {fmt_num(self.money)}")

    # ---- customers -------------------------------------------------------------------------
    def car_arrives(self):
        self.at(self.t + CAR_INTERVAL, self.car_arrives)
        self.arrivals += 1
        if self.cars >= self.npc_create_count():
            self.turned_away += 1
            return
        self.cars += 1
        self.npc_count += 1
        c = Customer()
        c.start = self.t
        c.vip = False
        if self.lotto_winner:
            self.lotto_winner = False
            c.kind = "lotto"
            self.at(self.t + WALK["park"] + WALK["prize_desk"], self.prize_desk, c)
            return
        if self.card_winners > 0:
            self.card_winners -= 1
            c.kind = "card"
            self.at(self.t + WALK["park"] + WALK["to_counter"] + WALK["to_queue"],
                    self.join_queue, c)
            return
        c.kind = "normal"
        c.plan = [k for k in range(1, self.counter_level + 1) if self.for_sale(k)]
        self.rng.shuffle(c.plan)
        c.bought = {}
        self.at(self.t + WALK["park"] + WALK["to_counter"], self.at_counter, c, False)

    def at_counter(self, c, waited):
        if not c.plan:
            self.after_counters(c)
            return
        k = c.plan[0]
        if not waited:
            c.choice = self.rng.choice(self.for_sale(k))
        cid = c.choice
        stats = self.attempts.setdefault(k, [0, 0])
        if self.stock.get(cid, 0) > 0:
            q = self.consumption()
            sold = min(q, self.stock[cid])
            self.stock[cid] -= sold
            self.cards_sold += sold
            c.bought[cid] = c.bought.get(cid, 0) + sold
            if self.is_winner(cid, sold):
                self.card_winners += 1
                self.winners_total += 1
                self.winners_by_counter[k] = self.winners_by_counter.get(k, 0) + 1
            if self.stock[cid] == 0:
                self.research_guide_trigger()
            stats[0] += 1
            c.plan.pop(0)
            self.at(self.t + WALK["buy"] + WALK["between"], self.at_counter, c, False)
            return
        if not waited:
            self.at(self.t + WALK["wait"], self.at_counter, c, True)
            return
        stats[0] += 1
        stats[1] += 1
        c.plan.pop(0)
        self.at(self.t + WALK["between"], self.at_counter, c, False)

    def after_counters(self, c):
        if not c.bought:
            self.at(self.t + WALK["exit"] + WALK["drive_out"], self.leave, c)
            return
        t = self.t + self.food_stops() * (WALK["food"] + 1.0)
        self.lotto_passes.append(t)
        if self.lotto_running and self.rng.random() < self.lotto_join_chance():
            t += WALK["lotto"] + 2.0
            self.at(t, self.join_lotto)
        self.at(t + WALK["to_queue"], self.join_queue, c)

    def lotto_expected_tickets(self):
        """Tickets a draw opened now would sell at the pace of the last five minutes."""
        while self.lotto_passes and self.lotto_passes[0] <= self.t - LOTTO_LENGTH:
            self.lotto_passes.pop(0)
        passers = sum(1 for p in self.lotto_passes if p <= self.t)
        return passers * self.lotto_join_chance()

    def look_at_lotto(self):
        price = self.lotto_price()
        tickets = self.lotto_expected_tickets()
        lines = self.pipeline_level
        per_min = sum(self.minute_income[-10:]) / max(1, len(self.minute_income[-10:]))
        self.lotto_looks.append({
            "hour": self.t / 3600.0, "places": self.npc_create_count(), "price": price,
            "join": self.lotto_join_chance(), "tickets": tickets, "fee": price * 5,
            "share30": 0.3 * price * tickets, "share50": 0.5 * price * tickets,
            "share70": 0.7 * price * tickets, "lines": lines, "line_per_min": per_min / lines})

    def join_lotto(self):
        if self.lotto_running:
            self.lotto_joins += 1

    def join_queue(self, c):
        n = self.cashier_count()
        i = min(range(n), key=lambda k: self.cashier_free[k])
        begin = max(self.t, self.cashier_free[i])
        ct = self.cashier_time()
        self.cashier_free[i] = begin + ct
        self.queue_waits.append(begin - self.t)
        self.at(begin + ct, self.checkout, c)

    def checkout(self, c):
        if c.kind == "card":
            self.prestige += 1
            self.win_count += 1
        else:
            food = self.food_income()
            bill = food + sum(self.face_price(cid) * n for cid, n in c.bought.items())
            mult = 2 if self.income_ads_left > self.t else 1
            self.earn(bill * mult, food * mult)
            self.window["paying"] += 1
            for cid, n in c.bought.items():
                k = int(self.d.cards[cid]["CounterID"].split("_")[1])
                v = self.face_price(cid) * n * mult
                self.window["rev"][k] = self.window["rev"].get(k, 0) + v
                self.rev_by_counter[k] = self.rev_by_counter.get(k, 0) + v
        self.at(self.t + WALK["exit"] + WALK["drive_out"], self.leave, c)

    def prize_desk(self, c):
        self.prestige += 1
        self.win_count += 1
        if not self.office_guide:
            self.office_guide = True
            # The office tutorial levels the first office for free.
            self.office_level["Office_1"] += 1
            self.milestone("office tutorial: Office_1 level 1 (free)")
        self.at(self.t + WALK["exit"] + WALK["drive_out"], self.leave, c)

    def leave(self, c):
        self.cars -= 1
        self.visit_times.append(self.t - c.start)

    def research_guide_trigger(self):
        if not self.research_guide:
            self.research_guide = True

    # ---- production ------------------------------------------------------------------------
    def order(self, line, cid, count):
        k = line
        pid = f"Pipeline_{line}"
        free = False
        if not self.first_create_used:
            self.first_create_used = True
            free = True
        cost = whole(MAKE_DISCOUNT * count * self.d.cards[cid]["FacePrice"])
        if not free:
            self.money -= cost
            self.spent["orders"] += cost
            self.orders_spent += cost
        self.making[cid] = True
        self.jobs[pid].append([cid, count, 0.0])
        if len(self.jobs[pid]) == 1:
            self.job_start[pid] = self.t

    def tick_lines(self):
        for line in range(1, self.pipeline_level + 1):
            pid = f"Pipeline_{line}"
            q = self.jobs[pid]
            if not q or self.job_start[pid] > self.t:
                continue
            self.line_busy_time[pid] += 1.0
            self.window["busy"][line] = self.window["busy"].get(line, 0) + 1.0
            job = q[0]
            job[2] += self.productivity(line, job[0]) / 60.0
            k = whole(job[2])
            job[2] -= k
            job[1] -= k
            if job[1] <= 0:
                q.pop(0)
                self.paper[pid] = max(0, self.paper[pid] - 1)
                self.deliver(job[0], self.last_size[job[0]])
                if q:
                    self.job_start[pid] = self.t + FEED_TIME

    def deliver(self, cid, count):
        start = max(self.t, self.cart_free_at)
        self.cart_free_at = start + CART_TRIP
        self.at(start + CART_TRIP * 0.8, self.put, cid, count)

    def put(self, cid, count):
        self.stock[cid] = self.stock.get(cid, 0) + count
        self.making[cid] = False

    def order_paper(self):
        if self.paper_ordering:
            return
        self.paper_ordering = True
        self.paper_count += 1
        self.at(self.t + PAPER_READY, self.paper_arrives)

    def paper_arrives(self):
        self.paper_ordering = False
        for line in range(1, self.pipeline_level + 1):
            pid = f"Pipeline_{line}"
            self.paper[pid] = max(self.paper[pid], self.line_level(line) + 3)

    # ---- lotto -----------------------------------------------------------------------------
    def lotto_ends(self):
        self.lotto_running = False
        self.lotto_winner = True
        share = self.lotto_share * self.lotto_price() * self.lotto_joins / 100.0
        self.lotto_income += share
        self.earn(share, source="lotto")

    def open_lotto(self, pay, share):
        fee = self.lotto_price() * 5
        if pay:
            self.money -= fee
            self.spent["lotto"] += fee
        self.lotto_running = True
        self.lotto_joins = 0
        self.lotto_share = share
        self.at(self.t + LOTTO_LENGTH, self.lotto_ends)

    # ---- run -------------------------------------------------------------------------------
    def run(self, hours, player):
        end = hours * 3600.0
        # The tutorial: the first order of 100 cards of the free kind is made and delivered,
        # one customer buys and pays, the snack store is opened; then the car stream starts.
        self.t = TUTORIAL_END
        self.stock["Scratchcard_1"] = 100 - 2
        self.earn(2 * self.face_price("Scratchcard_1") + self.food_income(), source="tutorial")
        self.paper["Pipeline_1"] = 3
        # The newbie tree ends on the second card row (OpenCountUI2): pressing the locked card
        # starts the research tutorial at once.
        self.research_guide = True
        self.at(self.t, self.car_arrives)
        next_tick = self.t
        next_decide = self.t
        next_minute = 60.0 * math.ceil(self.t / 60.0)
        last_earned = self.earned
        last_orders = 0.0
        self.last_size = {}
        while self.t < end:
            nt = min(next_tick, next_decide, self.events[0][0] if self.events else end, end)
            while self.events and self.events[0][0] <= nt:
                t, _, fn, args = heapq.heappop(self.events)
                self.t = t
                fn(*args)
            self.t = nt
            if self.t >= next_tick:
                next_tick += 1.0
                self.tick_lines()
                self.tick_research()
            if self.t >= next_decide:
                next_decide += 3.0
                if self.t - self.window["start"] >= 300:
                    self.roll_window()
                player.decide(self)
            while self.t >= next_minute:
                if len(self.minute_income) % 60 == 59:
                    self.look_at_lotto()
                self.minute_income.append(self.earned - last_earned)
                self.minute_orders.append(self.orders_spent - last_orders)
                last_earned = self.earned
                last_orders = self.orders_spent
                next_minute += 60.0

    def snapshot(self):
        """The inputs of the offline-income and bonus formulas at this moment."""
        kinds = [c for k in range(1, self.counter_level + 1) for c in self.for_sale(k)]
        a = sum(self.d.cards[c]["FacePrice"] for c in kinds) / max(1, len(kinds))
        c = self.npc_create_count()
        q = whole(self.office_num("Office_2"))
        base = a * (c * q * self.counter_level) + self.food_income() * c
        self.snapshots.append({"t": self.t, "A": a, "C": c, "Q": q, "L": self.counter_level,
                               "F": self.food_income(), "base": base,
                               "offline_per_min": base * 0.01,
                               "income_per_min": self.minute_income[-1] if self.minute_income else 0})

    def roll_window(self):
        if int(self.t) // 3600 != int(self.window["start"]) // 3600:
            self.snapshot()
        w = self.window
        if self.verbose and int(self.t) // 1800 != int(w["start"]) // 1800:
            att = {k: f"{v[1]}/{v[0]}" for k, v in self.attempts.items()}
            busy = {k: f"{v / max(1.0, self.t - w['start']):.0%}" for k, v in w["busy"].items()}
            print(f"  [{fmt_time(self.t)}] inc {fmt_num(self.minute_income[-1] if self.minute_income else 0)}/min "
                  f"paying {w['paying']}/5min fails {att} busy {busy} money {fmt_num(self.money)} "
                  f"research {self.research_running} winners_pending {self.card_winners} "
                  f"Q {whole(self.office_num('Office_2'))} N {self.npc_create_count()} dia {int(self.diamonds)} pres {int(self.prestige)}")
        self.last_window = {"len": (self.t - w["start"]) / 60.0, "rev": w["rev"],
                            "paying": w["paying"], "busy": w["busy"],
                            "att": {k: tuple(v) for k, v in self.attempts.items()}}
        self.window = {"start": self.t, "rev": {}, "paying": 0, "busy": {}}
        self.attempts = {}

    def tick_research(self):
        if self.research_running and self.research_running[1] <= self.t:
            rid = self.research_running[0]
            self.research_level[rid] = 1
            self.research_running = None
            self.research_log.append((self.t, rid))


class Player:
    """A committed, ad-free (unless --ads) player: keeps every kind on sale in stock, researches
    without pause, buys each next counter and line when it can, and spends in between on the
    upgrades that pay back quickest."""

    # estimated money per minute over the last five minutes
    def income_rate(self, s):
        w = s.minute_income[-5:]
        return max(1.0, sum(w) / max(1, len(w)))

    def decide(self, s):
        self.claim_tasks(s)
        self.production(s)
        self.research(s)
        self.offices(s)
        self.buy(s)
        self.lotto(s)
        if s.ads:
            self.watch_ads(s)

    # ---- tasks -----------------------------------------------------------------------------
    def task_count(self, s, task):
        t, target = task["Type"], task["TargetID"]
        if t == 1:
            return 1 if s.pipeline_level >= int(target.split("_")[1]) else 0
        if t == 2:
            return s.equip_level[target]
        if t == 3:
            f = next(x for x in s.d.food if x["ID"] == target)
            return 1 if s.food_unlocked(f) else 0
        if t == 4:
            return s.food_level[target]
        if t == 5:
            return 1 if s.counter_level >= int(target.split("_")[1]) else 0
        if t == 6:
            return 1 if s.card_bought[target] else 0
        if t == 7:
            return s.office_level[target]
        if t == 8:
            return 1 if s.research_level[target.split("#")[1]] > 0 else 0
        if t == 9:
            return s.npc_count
        if t == 10:
            return s.paper_count
        if t == 11:
            return s.win_count
        return 0

    def stage_tasks(self, s):
        return [t for t in s.d.tasks if t["StateID"] == s.stage]

    def claim_tasks(self, s):
        if s.t < TUTORIAL_END or s.stage > max(t["StateID"] for t in s.d.tasks):
            return
        tasks = self.stage_tasks(s)
        for task in tasks:
            if task["ID"] not in s.task_done and self.task_count(s, task) >= task["NeedCount"]:
                s.task_done.add(task["ID"])
                s.task_time[task["ID"]] = s.t
                if task["RewardType"] == 1:
                    s.earn(task["Reward"], source="tasks")
                else:
                    s.diamonds += task["Reward"]
                    s.diamond_earned["tasks"] += task["Reward"]
        if all(t["ID"] in s.task_done for t in tasks):
            s.stage_log.append((s.t, s.stage))
            s.stage += 1
            s.diamonds += 10
            s.diamond_earned["chests"] += 10
            s.npc_count = s.paper_count = s.win_count = 0

    def wanted(self, s):
        """Targets of the current stage's unfinished tasks."""
        out = {}
        for task in self.stage_tasks(s):
            if task["ID"] not in s.task_done:
                out.setdefault(task["Type"], []).append(task)
        return out

    # ---- production ------------------------------------------------------------------------
    def production(self, s):
        need_paper = False
        for line in range(1, s.pipeline_level + 1):
            pid = f"Pipeline_{line}"
            if line > s.counter_level:
                continue
            kinds = sorted(s.for_sale(line), key=lambda c: -s.d.cards[c]["FacePrice"])
            for cid in kinds:
                if s.stock.get(cid, 0) > 0 or s.making.get(cid):
                    continue
                if len(s.jobs[pid]) >= s.paper[pid]:
                    need_paper = True
                    break
                size = s.make_count(line)
                face = s.d.cards[cid]["FacePrice"]
                # Full orders while money is comfortable, else the panel's default of 50.
                while size > 50 and whole(MAKE_DISCOUNT * size * face) * 3 > s.money:
                    size -= 50
                if s.first_create_used and whole(MAKE_DISCOUNT * size * face) > s.money:
                    continue
                s.last_size[cid] = size
                s.order(line, cid, size)
            if s.paper[pid] - len(s.jobs[pid]) <= 0:
                need_paper = True
        if need_paper or self.wanted(s).get(10):
            s.order_paper()

    # ---- research --------------------------------------------------------------------------
    def topic_open(self, s, item):
        sid = item["StudyID"]
        if sid <= 6:
            return s.counter_level >= sid and s.research_guide
        if sid <= 12:
            return s.pipeline_level >= sid - 6 and s.research_guide
        if sid == 13:
            return s.research_guide
        return s.lotto_guide

    def available(self, s, item):
        if s.research_level[item["ID"]] > 0 or not self.topic_open(s, item):
            return False
        if item["Condition"]:
            c = item["Condition"][0]
            if s.research_level.get(c["ID"], 0) < c["Target"]:
                return False
        return True

    def research(self, s):
        if s.t < TUTORIAL_END:
            return
        if s.research_running:
            rid, end = s.research_running
            left = end - s.t
            cost = math.ceil(left / 60.0)
            spare = s.diamonds - self.office_reserve(s)
            urgent = any(self.available(s, it) and it["StudyType"] == 1 and it["Index"] == 0
                         and it["StudyID"] <= s.pipeline_level for it in s.d.item_list)
            if left > 60 and cost <= spare and (cost <= 15 or urgent):
                s.diamonds -= cost
                s.diamond_spent["hurry"] += cost
                s.research_running = (rid, s.t)
            return
        if s.research_guide and s.research_level["柜台1研究新刮刮乐1"] == 0:
            # The research tutorial starts the first item for free and finishes it for free.
            s.research_running = ("柜台1研究新刮刮乐1", s.t + 5)
            return
        wanted = {t["TargetID"].split("#")[1] for t in self.wanted(s).get(8, [])}
        rate = self.income_rate(s)
        net = max(10.0, 0.4 * rate)
        best = None
        budget = s.money - self.reserve(s)
        for item in s.d.item_list:
            if not self.available(s, item):
                continue
            urgent = item["StudyType"] == 1 and item["Index"] == 0
            if item["Price"] > budget and not (urgent and item["StudyID"] <= s.pipeline_level):
                continue
            v = self.research_value(s, item, rate)
            if item["ID"] in wanted:
                v = v * 5 + 0.1 * rate    # the task chain points at it
            cost = item["Duration"] / 60.0 + item["Price"] / net
            score = -v / cost
            if best is None or score < best[0]:
                best = (score, item)
        if best is None:
            return
        item = best[1]
        nxt = self.next_unlock(s)
        if (nxt and item["StudyType"] != 1 and item["ID"] not in wanted
                and nxt[2] - s.money < 10 * 0.4 * rate and s.money < nxt[2] + item["Price"]):
            return   # nearly there: save for the next counter or line first
        if s.money - self.reserve(s) >= item["Price"] and (item["Price"] <= 0.6 * s.money
                                         or item["StudyType"] == 1 or item["ID"] in wanted):
            s.money -= item["Price"]
            s.spent["research"] += item["Price"]
            s.research_running = (item["ID"], s.t + item["Duration"])
            if s.verbose and s.t < 3600 * 3:
                print(f"{fmt_time(s.t):>8}    research {item['ID']} {item['Price']} {item['Duration']}s")

    def research_value(self, s, item, rate):
        """Rough money per minute an item adds, from the last window's takings by counter."""
        w = s.last_window
        rev = {k: v / max(1e-6, w["len"]) for k, v in w["rev"].items()}
        t, sid = item["StudyType"], item["StudyID"]
        if t == 1:
            k = sid
            if k > s.pipeline_level:
                return 0.0
            kinds = s.for_sale(k)
            new = [f"Scratchcard_{n}" for n in s.d.counters[k - 1]["ScratchersTypes"]
                   if s.d.cards[f"Scratchcard_{n}"]["ResearchId"] == item["ID"]]
            if not kinds:
                base = max(rev.values()) if rev else rate
                return base * 1.5     # a new counter's first kinds
            avg = sum(s.d.cards[c]["FacePrice"] for c in kinds) / len(kinds)
            newp = sum(s.d.cards[c]["FacePrice"] for c in new) / max(1, len(new))
            return max(0.0, rev.get(k, 0.0) * (newp / avg - 1) * len(new)
                       / (len(kinds) + len(new))) + 0.01 * rate
        if t == 2:
            return rev.get(sid, 0.0) * item["Value"] / 100.0
        if t == 3:
            return rev.get(sid, 0.0) * 0.08
        if t in (4, 5):
            k = sid - 6
            return rev.get(k, 0.0) * (0.03 if t == 4 else item["Value"] / 100.0 * 0.3)
        if t == 6:
            return 0.02 * rate
        if t == 7:
            return 0.03 * rate
        if t == 8:
            return s.food_income() * self.paying_rate(s) * item["Value"] / 100.0
        return 0.005 * rate

    # ---- offices ---------------------------------------------------------------------------
    def office_choice(self, s):
        best = None
        for oid, o in s.d.offices.items():
            lvl = s.office_level[oid]
            if lvl >= o["MaxLevel"]:
                continue
            gates = o.get("AddPrestige") or []
            if gates and s.prestige < gates[lvl]:
                continue
            if oid == "Office_1":
                away = s.turned_away / max(1, s.arrivals)
                gain = 2.0 / s.npc_create_count() * (1.5 if away > 0.05 else 0.4)
            elif oid == "Office_2":
                gain = 0.6 / whole(s.office_num("Office_2"))
            elif oid == "Office_3":
                gain = 0.025
            elif oid == "Office_4":
                w = s.queue_waits[-200:]
                gain = 0.3 if w and sum(w) / len(w) > 8 else 0.01
            else:
                w = s.queue_waits[-200:]
                gain = 0.08 if w and sum(w) / len(w) > 3 else 0.02
            price = o["DeafDiamond"] + lvl
            if best is None or gain / price > best[0]:
                best = (gain / price, oid, price)
        return best

    def office_reserve(self, s):
        b = self.office_choice(s)
        r = b[2] if b else 0
        for task in self.wanted(s).get(7, []):
            o = s.d.offices[task["TargetID"]]
            lvl = s.office_level[task["TargetID"]]
            if lvl < task["NeedCount"]:
                r += sum(o["DeafDiamond"] + l for l in range(lvl, task["NeedCount"]))
        return r

    def offices(self, s):
        wanted_cost = 0
        for task in self.wanted(s).get(7, []):
            oid = task["TargetID"]
            o = s.d.offices[oid]
            lvl = s.office_level[oid]
            if lvl >= task["NeedCount"]:
                continue
            gates = o.get("AddPrestige") or []
            price = o["DeafDiamond"] + lvl
            if not gates or s.prestige >= gates[lvl]:
                if s.diamonds >= price:
                    self.buy_office(s, oid, price)
                    return
            wanted_cost += sum(o["DeafDiamond"] + l for l in range(lvl, task["NeedCount"]))
        b = self.office_choice(s)
        if b and s.diamonds - wanted_cost >= b[2]:
            self.buy_office(s, b[1], b[2])

    @staticmethod
    def buy_office(s, oid, price):
        s.diamonds -= price
        s.diamond_spent["office"] += price
        s.office_level[oid] += 1

    # ---- money -----------------------------------------------------------------------------
    def next_unlock(self, s):
        if s.counter_level < 6 and s.counter_level <= s.pipeline_level:
            return ("counter", s.counter_level + 1, s.d.counters[s.counter_level]["UnlockPrice"])
        if s.pipeline_level < 6:
            return ("line", s.pipeline_level + 1, s.d.pipelines[s.pipeline_level]["UnlockPrice"])
        return None

    def reserve(self, s):
        """Money kept back to restock every kind on sale with a full order."""
        r = 0
        for k in range(1, min(s.counter_level, s.pipeline_level) + 1):
            for cid in s.for_sale(k):
                if s.stock.get(cid, 0) < 20 and not s.making.get(cid):
                    r += whole(MAKE_DISCOUNT * 50 * s.d.cards[cid]["FacePrice"])
        return r

    def buy(self, s):
        if s.t < TUTORIAL_END:
            return
        r = self.reserve(s)
        s.money -= r
        try:
            self._buy(s)
        finally:
            s.money += r

    def _buy(self, s):
        # Researched kinds go on sale first: they are what the research was for; but a line
        # for a counter that has none comes before a dear kind.
        nxt = self.next_unlock(s)
        line_first = nxt and nxt[0] == "line" and s.counter_level > s.pipeline_level
        for cid, c in s.d.cards.items():
            k = int(c["CounterID"].split("_")[1])
            if line_first and c["UnlockPrice"] > 0.25 * nxt[2]:
                continue
            if (not s.card_bought[cid] and s.researched(cid) and k <= s.counter_level
                    and k <= s.pipeline_level and s.money >= c["UnlockPrice"]):
                first = not s.for_sale(k)
                s.money -= c["UnlockPrice"]
                s.spent["card"] += c["UnlockPrice"]
                s.card_bought[cid] = True
                s.milestone(f"bought {cid}")
                if first:
                    s.milestone(f"selling at counter {k}")
        nxt = self.next_unlock(s)
        if nxt and s.money >= nxt[2]:
            s.money -= nxt[2]
            if nxt[0] == "counter":
                s.counter_level += 1
                s.spent["counter"] += nxt[2]
                s.milestone(f"counter {s.counter_level}")
                if s.counter_level == 2:
                    # The lotto tutorial: the first draw, opened with the fee, at the best odds.
                    s.lotto_guide = True
                    s.diamonds += LOTTO_TUTORIAL_DIAMONDS
                    s.diamond_earned["tutorial"] += LOTTO_TUTORIAL_DIAMONDS
            else:
                s.pipeline_level += 1
                s.spent["line"] += nxt[2]
                s.milestone(f"line {s.pipeline_level}")
                s.paper[f"Pipeline_{s.pipeline_level}"] = 0
            return
        rate = max(30.0, self.income_rate(s))
        goal = nxt[2] if nxt else 0
        to_goal = max(0.0, (goal - s.money) / rate) if nxt else 1e9
        horizon = max(3.0, min(60.0, to_goal / 2))
        wanted = self.wanted(s)
        for _ in range(20):
            opts = self.upgrade_options(s, rate, wanted)
            if not opts:
                return
            pb, price, kind, act = min(opts, key=lambda o: o[0])
            # With nothing left to save for, surplus money goes into upgrades that pay back
            # within a few hours.
            rich = nxt is None or s.money > 2 * nxt[2]
            if price > s.money or pb > (240.0 if rich else horizon):
                return
            s.money -= price
            s.spent[kind] += price
            act()
            if s.verbose and s.t < 3600:
                print(f"{fmt_time(s.t):>8}    upgrade {kind} {price} (payback {pb:.1f} min, horizon {horizon:.1f})")

    def upgrade_options(self, s, rate, wanted):
        opts = []
        paying = max(1.0, self.paying_rate(s))
        food_mult = 1 + (s.value("增加收益1") + s.value("增加收益2")) / 100.0
        want_food = {t["TargetID"]: t["NeedCount"] for t in wanted.get(4, [])}
        for f in s.d.food:
            if not s.food_unlocked(f) or s.food_level[f["ID"]] >= f["MaxLevel"]:
                continue
            price = whole(f["UpgradePrice"] * f["multipleUpgrade"] ** s.food_level[f["ID"]])
            pb = price / (f["AddNum"] * food_mult * paying)
            if want_food.get(f["ID"], 0) > s.food_level[f["ID"]]:
                pb = min(pb, price / rate * 0.5)
            opts.append((pb, price, "food", lambda fid=f["ID"]: self.inc(s.food_level, fid)))
        want_eq = {t["TargetID"]: t["NeedCount"] for t in wanted.get(2, [])}
        for line in range(1, s.pipeline_level + 1):
            pid = f"Pipeline_{line}"
            for eq in s.d.equipment:
                if eq["PipelineID"] != pid or s.equip_level[eq["ID"]] >= eq["MaxLevel"]:
                    continue
                price = s.equip_price(eq)
                if want_eq.get(eq["ID"], 0) > s.equip_level[eq["ID"]]:
                    pb = price / rate * 0.5
                else:
                    pb = price / max(1e-6, self.equipment_value(s, line, eq))
                opts.append((pb, price, "equipment",
                             lambda e=eq["ID"]: self.inc(s.equip_level, e)))
        return opts

    @staticmethod
    def inc(d, key):
        d[key] += 1

    def paying_rate(self, s):
        w = s.last_window
        return max(1.0, w["paying"] / max(1e-6, w["len"]))

    def equipment_value(self, s, line, eq):
        """Money per minute one more level of eq would bring: the sales lost to empty shelves
        at the line's counter, in proportion to the productivity added, while the line is busy."""
        w = s.last_window
        att, fail = w["att"].get(line, (0, 0))
        rev = w["rev"].get(line, 0.0) / max(1e-6, w["len"])
        busy = w["busy"].get(line, 0.0) / 60.0 / max(1e-6, w["len"])
        if att == 0:
            return 0.0
        lost = rev * fail / max(1, att - fail)
        prod = s.productivity(line, None)
        return min(lost, rev * eq["AddEfficiency"] / prod) * min(1.0, busy)

    # ---- lotto -----------------------------------------------------------------------------
    def lotto(self, s):
        if not s.lotto_guide or s.lotto_running:
            return
        fee = s.lotto_price() * 5
        first = not hasattr(self, "lotto_started")
        if first:
            self.lotto_started = True
            s.open_lotto(True, 70)   # the tutorial's draw takes the advertised 70 % share
            return
        # The panel's expected takings: the house share at 30 % of the tickets the passers of
        # the last five minutes would buy; opened when that beats the fee.
        expect = 0.3 * s.lotto_price() * s.lotto_expected_tickets()
        if s.ads:
            s.open_lotto(False, 70)
        elif s.money >= fee * 4 and expect > fee:
            s.open_lotto(True, s.rng.choice([10, 20, 30, 40, 50, 60, 70]))

    # ---- ads -------------------------------------------------------------------------------
    def watch_ads(self, s):
        if not hasattr(self, "next_diamond_ad"):
            self.next_diamond_ad = s.t + 600
        if s.t >= self.next_diamond_ad:
            self.next_diamond_ad = s.t + 600
            s.diamonds += 20
            s.diamond_earned["ads"] += 20
        if s.income_ads_left - s.t < 600:
            s.income_ads_left = max(s.income_ads_left, s.t) + 600


def fmt_time(t):
    h = int(t // 3600)
    m = int(t % 3600 // 60)
    return f"{h}h{m:02d}m"


def fmt_num(x):
    for suffix, div in (("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if abs(x) >= div:
            return f"{x / div:.2f}{suffix}"
    return f"{x:.0f}"


def run(hours=14.0, seed=1, ads=False, verbose=False):
    s = Sim(Data(), seed=seed, ads=ads, verbose=verbose)
    s.run(hours, Player())
    return s


def report(s):
    print("== milestones")
    for t, what in s.milestones:
        if what.startswith(("counter", "line", "office")):
            print(f"  {fmt_time(t):>8}  {what}")
    print("== income per minute (average of the minute windows)")
    for h in (0.25, 0.5, 1, 2, 3, 4, 6, 8, 10, 12, 14):
        i = int(h * 60)
        w = s.minute_income[max(0, i - 10):i]
        if w:
            print(f"  {h:>5} h  {fmt_num(sum(w) / len(w))}/min")
    print("== task stages finished")
    for t, st in s.stage_log:
        print(f"  stage {st:>2} at {fmt_time(t)}")
    print("== research finished:", len(s.research_log), "of", len(s.d.items))
    print("== cards sold", s.cards_sold, "winners", s.winners_total,
          "prestige", int(s.prestige))
    print("== arrivals", s.arrivals, "turned away", s.turned_away,
          "avg visit", f"{sum(s.visit_times) / max(1, len(s.visit_times)):.0f}s",
          "avg queue wait", f"{sum(s.queue_waits) / max(1, len(s.queue_waits)):.1f}s")
    print("== offices", s.office_level)
    print("== food levels", s.food_level, "equipment levels by line",
          [sum(s.equip_level[f"Equipment_{5 * (k - 1) + j}"] for j in range(1, 6)) for k in range(1, 7)])
    print("== diamonds now", int(s.diamonds), "earned", s.diamond_earned, "spent",
          s.diamond_spent)
    print("== money spent", {k: fmt_num(v) for k, v in s.spent.items()})
    print("== money earned", {k: fmt_num(v) for k, v in s.earned_by.items()})
    print("== food share of income", f"{s.earned_food / max(1, s.earned):.1%}",
          "lotto income", fmt_num(s.lotto_income))
    print("== kinds on sale", sum(1 for v in s.card_bought.values() if v))
    print("== the lotto draw on the hour: expected tickets, the house share at 30/50/70 %, the fee,"
          " and one line's takings a minute")
    for look in s.lotto_looks:
        print("  %4.1fh places %2d price %5s join %3.0f%% tickets %5.1f  share %7s %7s %7s"
              "  fee %6s  net@50%% %7s  line/min %7s" % (
                  look["hour"], look["places"], fmt_num(look["price"]), 100 * look["join"],
                  look["tickets"], fmt_num(look["share30"]), fmt_num(look["share50"]),
                  fmt_num(look["share70"]), fmt_num(look["fee"]),
                  fmt_num(look["share50"] - look["fee"]), fmt_num(look["line_per_min"])))
    print("== by counter: revenue share, winners")
    tot = sum(s.rev_by_counter.values())
    for k in sorted(s.rev_by_counter):
        print(f"  counter {k}: {s.rev_by_counter[k] / tot:6.1%}  winners {s.winners_by_counter.get(k, 0)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--hours", type=float, default=14.0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--ads", action="store_true")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    s = run(args.hours, args.seed, args.ads, args.verbose)
    report(s)


if __name__ == "__main__":
    main()
