#!/usr/bin/env python3
"""Consistency check of the shipped data tables, localization table and settings files.

    python3 tools/balance/check.py              # check assets/, exit 1 and list every fault
    python3 tools/balance/check.py --self-test  # break the data on purpose, in memory, and
                                                # require every break to be caught

It checks what the rules bind (file shapes, field names and types, the rows of every
identifier enumeration, references between records, the task kinds' targets) and the design
rules of docs/balance.md that other code depends on (the number of cashier desks, order sizes
in steps of 50, odds that read back as whole numbers, a task chain that introduces things in
order). Standard library only; it reads the JSON files, not the generator.
"""
import argparse
import copy
import json
import math
import os
import re
import struct
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
DOC = os.path.join(ROOT, "docs", "balance.md")
IDS_HEADER = os.path.join(ROOT, "src", "core", "Ids.h")

# The number of cashier desks the shop scene is built with (Office_4 at its MaxLevel).
CASHIER_DESKS = 4
CAR_PARK_CAPACITY = 30
START_MONEY = 200
MAKE_DISCOUNT = 0.6

TABLES = ["Ads", "Counter", "Equipment", "Food", "LottoStage", "Office", "Pipeline",
          "PlayerInfo", "Research", "ResearchItem", "ResearchUI", "Scratchcard", "Task"]
LANG_COLUMNS = ["English", "Chinese", "ChineseTraditional", "German", "Spanish", "French",
                "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai",
                "Turkish", "Vietnamese"]
WRITTEN_LANGS = ["English", "Chinese", "ChineseTraditional", "Japanese", "Korean"]

S, I, F, B = "string", "int", "float", "bool"
LI = "list<int>"
COND = "condition"
LCOND = "list<condition>"
SCHEMA = {
    "Ads": {"Intervals": I, "DailyLimit": I},
    "Counter": {"Name": S, "Capacity": I, "UnlockPrice": I, "DefaultPrice": I,
                "MultipleUpgrade": F, "AddCapacity": I, "MaxLevel": I, "ScratchersTypes": LI,
                "ResearchId": S},
    "Equipment": {"Name": S, "Icon": S, "PipelineID": S, "UpgradePrice": I, "AddMultiple": F,
                  "MaxLevel": I, "ListLevels": LI, "AddEfficiency": F},
    "Food": {"Name": S, "Icon": S, "UnlockPrice": I, "UpgradePrice": I, "multipleUpgrade": F,
             "DefaultNum": I, "AddNum": I, "MaxLevel": I, "ResearchId": S},
    "LottoStage": {"Name": S, "Icon": S, "DefaultPrice": I, "MultipleUpgrade": F,
                   "DefaultNum": F, "AddNum": F, "MaxLevel": I, "ResearchId": S},
    "Office": {"Name": S, "Des": S, "Icon": S, "MaxLevel": I, "DeafDiamond": I,
               "AddDiamond": I, "PrestigeAffected": B, "AddPrestige": LI, "DeafNum": F,
               "AddNum": F, "Type": I},
    "Pipeline": {"Name": S, "UnlockPrice": I, "InitialEfficiency": F, "ScratchersTypes": LI,
                 "ResearchId": S},
    "PlayerInfo": {},
    "Research": {"Name": S, "Icon": S, "Describe": S, "UpgradePrice": I, "MaxLevel": I,
                 "AddMultiple": F, "SkillID": S, "Value": F, "IsEpic": B, "NeedCheck": B},
    "ResearchItem": {"StudyID": I, "Name": S, "Des": S, "IconName": S, "Price": I,
                     "Duration": I, "Condition": LCOND, "StudyType": I, "BuildingID": COND,
                     "Value": F, "Index": I},
    "ResearchUI": {"StudyID": I, "UnlockID": I, "Conditions": COND, "Name": S, "Des": S,
                   "IconName": S},
    "Scratchcard": {"Name": S, "Icon": S, "OutDyeColor": S, "InDyeColor": S,
                    "PipelineName": S, "CounterID": S, "GrayRange": F, "UnlockPrice": I,
                    "UnlockCapacity": I, "FacePrice": I, "ProduceTime": F, "Odds": F,
                    "TopPrize": I, "ResearchId": S},
    "Task": {"Describe": S, "Type": I, "TargetID": S, "NeedCount": I, "RewardType": I,
             "Reward": I, "SkillID": S, "StateID": I},
}
COND_SCHEMA = {"Type": I, "ID": S, "Target": I}
TEST_CONFIG = {"ShowTestButton": False, "AdOpen": True, "ShowFPS": False, "ShowConsole": False}

# Keys the rules quote: tips, the research panels' texts.
QUOTED_KEYS = ["不能越级解锁", "流水线等级没有跟上来", "只有一个架子还不能左移", "只有一个架子还不能右移",
               "只有一个流水线还不能左移", "只有一个流水线还不能右移", "需要先解锁流水线才能生产刮刮乐",
               "请优先点击第一个正在制作的刮刮乐", "已经达到制作刮刮乐数量的最大值", "最低五十个刮刮乐数量",
               "目前流水线卷纸不足，需要先订购卷纸", "订单正在预定中", "声望不足", "不够钱升级{0}",
               "已经满级了", "正在加载广告", "建造**来解锁相关研究", "你需要"]


def research_item_ids():
    out = []
    for k in range(1, 7):
        out += [f"柜台{k}研究新刮刮乐{j}" for j in range(1, 5)]
        out += [f"柜台{k}增加柜台收益{j}" for j in (1, 2)]
        out += [f"柜台{k}增加制作订单数量{j}" for j in (1, 2)]
    for k in range(1, 7):
        out += [f"流水线{k}排队框{j}" for j in range(1, 5)]
        out += [f"流水线{k}效率{j}" for j in (1, 2)]
        out += [f"流水线{k}减少花费{j}" for j in (1, 2)]
    out += [f"新食品区{j}" for j in range(1, 7)] + ["增加收益1", "增加收益2"]
    out += [f"顾客参加概率{j}" for j in range(1, 5)] + ["增加乐透单价1", "增加乐透单价2"]
    out += ["购买数量1", "购买数量2"]
    return out


# Row IDs of every table, in enumeration order (member value = base + row number).
EXPECTED_IDS = {
    "Ads": ["Research", "Daily", "OfflineIncome", "DiamondBonus", "VipBonus", "SuperMachine",
            "DoubleMilk", "MultiplierIncome", "SkillLevelUp"],
    "Counter": [f"Counter_{k}" for k in range(1, 7)],
    "Equipment": [f"Equipment_{i}" for i in range(1, 31)],
    "Food": [f"Food_{i}" for i in range(1, 8)],
    "LottoStage": ["奖金池", "营销"],
    "Office": [f"Office_{i}" for i in range(1, 6)],
    "Pipeline": [f"Pipeline_{k}" for k in range(1, 7)],
    "PlayerInfo": [],
    "Research": [f"货柜{k}" for k in range(1, 7)] + ["流水线", "免费钞票", "研究花费", "双倍时间"],
    "ResearchItem": research_item_ids(),
    "ResearchUI": ([f"柜台{k}" for k in range(1, 7)] + [f"流水线{k}" for k in range(1, 7)]
                   + ["食品区", "乐透台"]),
    "Scratchcard": [f"Scratchcard_{i}" for i in range(1, 31)],
    "Task": [f"task_{i}" for i in range(1, 111)],
}
ENUM_NAMES = {"Ads": "AdsID", "Counter": "CounterID", "Equipment": "EquipmentID",
              "Food": "FoodID", "LottoStage": "LottoStageID", "Office": "OfficeID",
              "Pipeline": "PipelineID", "Research": "ResearchID",
              "ResearchItem": "ResearchItemID", "ResearchUI": "ResearchUIID",
              "Scratchcard": "ScratchcardID", "Task": "TaskID"}


# ---------------------------------------------------------------------------------------------
def load_all(assets=ASSETS):
    """Read every file; a file that is missing or not JSON becomes an error, not an exception."""
    data, errors = {}, []
    for name in TABLES + ["Localization"]:
        path = os.path.join(assets, "JsonData", name + ".json")
        try:
            with open(path, encoding="utf-8") as f:
                data[name] = json.load(f)
        except (OSError, ValueError) as e:
            errors.append(f"{name}.json: cannot be read as JSON ({e})")
    for name in ("GameConfig", "TestConfig"):
        path = os.path.join(assets, "Configs", name + ".json")
        try:
            with open(path, encoding="utf-8") as f:
                data[name] = json.load(f)
        except (OSError, ValueError) as e:
            errors.append(f"Configs/{name}.json: cannot be read as JSON ({e})")
    return data, errors


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def is_num(v):
    return (isinstance(v, (int, float))) and not isinstance(v, bool)


def num(rec, key):
    """A record's number, 0 when it is missing or not a number (the shape check reports it)."""
    v = rec.get(key, 0)
    return v if is_num(v) else 0


class Checker:
    def __init__(self, data):
        self.d = data
        self.errors = []

    def err(self, msg):
        self.errors.append(msg)

    def rows(self, table):
        v = self.d.get(table)
        return v if isinstance(v, list) else []

    def by_id(self, table):
        return {r.get("ID"): r for r in self.rows(table) if isinstance(r, dict)}

    # ---- shapes ------------------------------------------------------------------------------
    def check_type(self, where, value, kind):
        if kind == S:
            ok = isinstance(value, str)
        elif kind == I:
            ok = is_int(value) and -2 ** 31 <= value < 2 ** 31
        elif kind == F:
            ok = is_num(value)
        elif kind == B:
            ok = isinstance(value, bool)
        elif kind == LI:
            ok = isinstance(value, list) and all(is_int(x) for x in value)
        elif kind == COND:
            ok = self.check_condition(where, value)
        elif kind == LCOND:
            ok = isinstance(value, list) and all(self.check_condition(where, c) for c in value)
        else:
            ok = False
        if not ok:
            self.err(f"{where}: expected {kind}, found {json.dumps(value, ensure_ascii=False)}")

    def check_condition(self, where, c):
        if not isinstance(c, dict) or set(c) != set(COND_SCHEMA):
            self.err(f"{where}: a condition needs exactly the members Type, ID, Target")
            return True
        for k, kind in COND_SCHEMA.items():
            if kind == I and not is_int(c[k]) or kind == S and not isinstance(c[k], str):
                self.err(f"{where}: condition member {k} is not {kind}")
        return True

    def shapes(self):
        for t in TABLES:
            if t not in self.d:
                continue
            rows = self.d[t]
            if not isinstance(rows, list):
                self.err(f"{t}.json: the root must be a JSON array")
                continue
            ids = [r.get("ID") if isinstance(r, dict) else None for r in rows]
            if ids != EXPECTED_IDS[t]:
                missing = [i for i in EXPECTED_IDS[t] if i not in ids]
                extra = [i for i in ids if i not in EXPECTED_IDS[t]]
                self.err(f"{t}.json: rows must be exactly {len(EXPECTED_IDS[t])} in enumeration "
                         f"order; missing {missing[:5]}, unexpected {extra[:5]}"
                         if missing or extra else
                         f"{t}.json: rows are not in enumeration order")
            for r in rows:
                if not isinstance(r, dict):
                    self.err(f"{t}.json: every row must be an object")
                    continue
                fields = dict(SCHEMA[t], ID=S)
                for k in r:
                    if k not in fields:
                        near = [f for f in fields if f.lower() == k.lower()]
                        self.err(f"{t}.{r.get('ID')}: unknown member {k}"
                                 + (f" (spelled {near[0]} in the record)" if near else ""))
                for k, kind in fields.items():
                    if k not in r:
                        self.err(f"{t}.{r.get('ID')}: member {k} is missing")
                    else:
                        self.check_type(f"{t}.{r.get('ID')}.{k}", r[k], kind)

    def enum_header(self):
        """The row IDs must be the member names of the C++ enumerations, where those exist."""
        if not os.path.exists(IDS_HEADER):
            return
        text = open(IDS_HEADER, encoding="utf-8").read()
        for t, enum in ENUM_NAMES.items():
            m = re.search(r"enum class " + enum + r"\s*:\s*int\s*\{(.*?)\};", text, re.S)
            if not m:
                continue
            members = re.findall(r"^\s*([^\s=]+)\s*=\s*\d+", m.group(1), re.M)
            members = [x for x in members if x != "None"]
            if members != EXPECTED_IDS[t]:
                self.err(f"{t}: src/core/Ids.h's {enum} members differ from the table's rows")

    # ---- references --------------------------------------------------------------------------
    def references(self):
        cards = self.by_id("Scratchcard")
        counters = self.by_id("Counter")
        lines = self.by_id("Pipeline")
        foods = self.by_id("Food")
        items = self.by_id("ResearchItem")
        topics = self.by_id("ResearchUI")
        offices = self.by_id("Office")
        equip = self.by_id("Equipment")

        def research_ref(where, rid):
            if rid != "null" and rid not in items:
                self.err(f"{where}: ResearchId {rid!r} names no research item")

        for cid, c in cards.items():
            research_ref(f"Scratchcard.{cid}", c.get("ResearchId"))
            if c.get("CounterID") not in counters:
                self.err(f"Scratchcard.{cid}: CounterID {c.get('CounterID')!r} is not a counter")
                continue
            k = c["CounterID"].split("_")[-1]
            own = {f"柜台{k}研究新刮刮乐{j}" for j in range(1, 5)}
            rid = c.get("ResearchId")
            if cid == "Scratchcard_1":
                if rid != "null":
                    self.err("Scratchcard.Scratchcard_1: the tutorial's kind needs no research")
            elif rid not in own:
                self.err(f"Scratchcard.{cid}: ResearchId {rid!r} is not one of its counter's "
                         f"new-card items")
        for kid, k in counters.items():
            types = k.get("ScratchersTypes") or []
            own = sorted(int(c["ID"].split("_")[1]) for c in cards.values()
                         if c.get("CounterID") == kid and re.fullmatch(r"Scratchcard_\d+", c["ID"]))
            if sorted(types) != own or len(set(types)) != len(types):
                self.err(f"Counter.{kid}: ScratchersTypes {types} must list exactly the kinds "
                         f"whose CounterID is {kid} ({own})")
            self.topic_ref(f"Counter.{kid}", k.get("ResearchId"), 1, kid, topics)
        for lid, line in lines.items():
            n = lid.split("_")[-1]
            counter = counters.get(f"Counter_{n}", {})
            if sorted(line.get("ScratchersTypes") or []) != sorted(counter.get("ScratchersTypes") or []):
                self.err(f"Pipeline.{lid}: ScratchersTypes must match Counter_{n}'s")
            self.topic_ref(f"Pipeline.{lid}", line.get("ResearchId"), 2, lid, topics)
        for fid, f in foods.items():
            research_ref(f"Food.{fid}", f.get("ResearchId"))
        for lid, t in self.by_id("LottoStage").items():
            research_ref(f"LottoStage.{lid}", t.get("ResearchId"))
        # equipment: five per line, in line order
        for i, (eid, e) in enumerate(equip.items()):
            want = f"Pipeline_{i // 5 + 1}"
            if e.get("PipelineID") not in lines:
                self.err(f"Equipment.{eid}: PipelineID {e.get('PipelineID')!r} is not a line")
            elif e.get("PipelineID") != want:
                self.err(f"Equipment.{eid}: belongs to {want} (five pieces per line, in order)")

        # food stores and their research
        food_items = [f"新食品区{j}" for j in range(1, 7)]
        opened = [f.get("ResearchId") for f in foods.values() if f.get("ResearchId") != "null"]
        for fi in food_items:
            if opened.count(fi) != 1:
                self.err(f"Food: exactly one store must be opened by {fi} "
                         f"(found {opened.count(fi)})")
            it = items.get(fi)
            if it is not None and not it.get("Value"):
                self.err(f"ResearchItem.{fi}: Value must be non-zero (customers visit food "
                         f"area {fi[-1]} only then)")

        # research topics
        kinds = {1: counters, 2: lines, 3: foods}
        study_ids = {}
        for tid, t in topics.items():
            study_ids.setdefault(t.get("StudyID"), []).append(tid)
            c = t.get("Conditions") or {}
            u = t.get("UnlockID")
            if u in kinds:
                if c.get("Type") != u or c.get("ID") not in kinds[u]:
                    self.err(f"ResearchUI.{tid}: Conditions must name a "
                             f"{['', 'counter', 'line', 'food store'][u]} (UnlockID {u}), "
                             f"found {c}")
            elif u != 0:
                self.err(f"ResearchUI.{tid}: UnlockID {u} is not 0, 1, 2 or 3")
        for sid, tids in study_ids.items():
            if len(tids) > 1:
                self.err(f"ResearchUI: StudyID {sid} is used by {tids}")
        food_topic = topics.get("食品区", {})
        building = foods.get((food_topic.get("Conditions") or {}).get("ID"))
        if building is not None and building.get("ResearchId") != "null":
            self.err("ResearchUI.食品区: its building must be a food store open from the start")

        # research items: topic, slots, conditions, building
        by_topic = {}
        for rid, it in items.items():
            sid = it.get("StudyID")
            if sid not in study_ids:
                self.err(f"ResearchItem.{rid}: StudyID {sid} is no research topic")
            by_topic.setdefault(sid, []).append(it)
            for c in it.get("Condition") or []:
                self.condition_ref(f"ResearchItem.{rid}.Condition", c, kinds, items)
                if c.get("Type") == 5 and items.get(c.get("ID"), {}).get("StudyID") != sid:
                    self.err(f"ResearchItem.{rid}: its prerequisite {c.get('ID')} is in another "
                             f"topic (the panel can only jump within the topic)")
                if c.get("Type") != 5:
                    self.err(f"ResearchItem.{rid}: the topic panel names the prerequisite as a "
                             f"research item, so conditions must be of type 5")
            b = it.get("BuildingID") or {}
            if b.get("Type") == 0:
                if b.get("ID") not in topics or topics[b["ID"]].get("UnlockID") != 0:
                    self.err(f"ResearchItem.{rid}: BuildingID of type 0 must name a topic "
                             f"without a building")
            else:
                self.condition_ref(f"ResearchItem.{rid}.BuildingID", b, kinds, items)
            if not is_int(it.get("Duration")) or it["Duration"] <= 0:
                self.err(f"ResearchItem.{rid}: Duration must be positive")
            if not is_int(it.get("Price")) or it["Price"] < 0:
                self.err(f"ResearchItem.{rid}: Price must not be negative")
        for sid, its in by_topic.items():
            idx = [it.get("Index") for it in its]
            if len(set(idx)) != len(idx):
                self.err(f"ResearchItem: topic {sid} uses an Index twice: {sorted(idx)}")
        self.acyclic(items)

        # offices
        for oid, o in offices.items():
            gates = o.get("AddPrestige") or []
            if gates and len(gates) < o.get("MaxLevel", 0):
                self.err(f"Office.{oid}: AddPrestige needs an entry for every level below "
                         f"MaxLevel ({len(gates)} < {o.get('MaxLevel')})")
        o5, o3, o4, o1 = (offices.get(f"Office_{i}") for i in (5, 3, 4, 1))
        def figure(o, sign):
            return num(o, "DeafNum") + sign * num(o, "AddNum") * num(o, "MaxLevel")

        if o5 and figure(o5, -1) <= 0:
            self.err("Office.Office_5: the checkout time must stay positive at MaxLevel")
        if o3 and figure(o3, 1) > 1:
            self.err("Office.Office_3: the VIP rate must be at most 1 at MaxLevel")
        if o4 and num(o4, "MaxLevel") + 1 != CASHIER_DESKS:
            self.err(f"Office.Office_4: MaxLevel + 1 = {num(o4, 'MaxLevel') + 1} cashiers, but "
                     f"the shop scene has {CASHIER_DESKS} desks")
        if o1 and math.trunc(figure(o1, 1)) > CAR_PARK_CAPACITY:
            self.err(f"Office.Office_1: more cars than the car park's {CAR_PARK_CAPACITY} slots")
        for oid, o in offices.items():
            if oid == "Office_5" and o.get("Type") == 1 or oid != "Office_5" and o.get("Type") != 1:
                self.err(f"Office.{oid}: Type must be 1 for a growing figure, 2 for the "
                         f"shrinking checkout time")

    def topic_ref(self, where, tid, unlock_id, own_id, topics):
        t = topics.get(tid)
        if t is None:
            self.err(f"{where}: ResearchId {tid!r} names no research topic")
        elif t.get("UnlockID") != unlock_id or (t.get("Conditions") or {}).get("ID") != own_id:
            self.err(f"{where}: research topic {tid} belongs to another building")

    def condition_ref(self, where, c, kinds, items):
        t = c.get("Type")
        if t in kinds:
            if c.get("ID") not in kinds[t]:
                self.err(f"{where}: {c.get('ID')!r} is no record of condition type {t}")
        elif t == 5:
            if c.get("ID") not in items:
                self.err(f"{where}: {c.get('ID')!r} is no research item")
        else:
            self.err(f"{where}: condition type {t} is never achieved")

    def acyclic(self, items):
        state = {}

        def visit(rid, path):
            if state.get(rid) == 2:
                return
            if state.get(rid) == 1:
                self.err(f"ResearchItem: prerequisites loop through {' -> '.join(path)}")
                return
            state[rid] = 1
            for c in items[rid].get("Condition") or []:
                if c.get("Type") == 5 and c.get("ID") in items:
                    visit(c["ID"], path + [c["ID"]])
            state[rid] = 2

        for rid in items:
            visit(rid, [rid])

    # ---- values the rules and the scene depend on --------------------------------------------
    def values(self):
        cards = self.by_id("Scratchcard")
        counters = self.by_id("Counter")
        lines = self.by_id("Pipeline")
        items = self.by_id("ResearchItem")
        foods = self.by_id("Food")
        hexcolour = re.compile(r"^#?([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$")
        prev = 0
        for cid, c in cards.items():
            n = self.odds_cycle(cid, c.get("Odds"))
            if n is not None and not 5 <= n <= 50:
                self.err(f"Scratchcard.{cid}: odds 1:{n} outside 1:5 .. 1:50")
            face = c.get("FacePrice", 0)
            if not is_int(face) or face <= 0:
                self.err(f"Scratchcard.{cid}: FacePrice must be positive")
                continue
            # An order costs 0.6 x count x face price and sells for at least count x face price.
            if math.trunc(MAKE_DISCOUNT * 50 * face) >= 50 * face:
                self.err(f"Scratchcard.{cid}: an order would not earn back its price")
            if face < prev:
                self.err(f"Scratchcard.{cid}: face prices must not fall from kind to kind")
            prev = face
            for k in ("OutDyeColor", "InDyeColor"):
                if not hexcolour.match(str(c.get(k, ""))):
                    self.err(f"Scratchcard.{cid}.{k}: not a hexadecimal colour")
            if "L" not in str(c.get("PipelineName", "")):
                self.err(f"Scratchcard.{cid}: PipelineName needs an L (the hand-held model is "
                         f"its name with L replaced by H)")
            if not c.get("ProduceTime", 0) > 0:
                self.err(f"Scratchcard.{cid}: ProduceTime must be positive")
        first = cards.get("Scratchcard_1")
        if first:
            if first.get("UnlockPrice") != 0 or first.get("CounterID") != "Counter_1":
                self.err("Scratchcard.Scratchcard_1: the tutorial's kind is free, on Counter_1")
            if math.trunc(MAKE_DISCOUNT * 50 * first.get("FacePrice", 0)) > START_MONEY:
                self.err("Scratchcard.Scratchcard_1: a 50-card order must fit the starting money")
        for rid in ("Counter_1",):
            if counters.get(rid, {}).get("UnlockPrice") != 0:
                self.err(f"Counter.{rid}: the first counter is open from the start (price 0)")
        if lines.get("Pipeline_1", {}).get("UnlockPrice") != 0:
            self.err("Pipeline.Pipeline_1: the first line is open from the start (price 0)")
        for table, recs in (("Counter", counters), ("Pipeline", lines)):
            prices = [r.get("UnlockPrice", 0) for r in recs.values()]
            if prices != sorted(prices):
                self.err(f"{table}: unlock prices must grow with the number")
        # order sizes: 100 plus the order-size research, always in steps of 50
        for k in range(1, 7):
            v = [items.get(f"柜台{k}增加制作订单数量{j}", {}).get("Value", 0) for j in (1, 2)]
            for total in (0, v[0], v[1], v[0] + v[1]):
                if (100 + math.trunc(total)) % 50:
                    self.err(f"ResearchItem.柜台{k}增加制作订单数量*: an order size of "
                             f"{100 + math.trunc(total)} is not reachable in steps of 50")
        join = sum(items.get(f"顾客参加概率{j}", {}).get("Value", 0) for j in range(1, 5))
        if 30 + join > 100:
            self.err("ResearchItem.顾客参加概率*: the lotto join chance would exceed 100 %")
        for fid, f in foods.items():
            if not f.get("multipleUpgrade", 0) > 1:
                self.err(f"Food.{fid}: multipleUpgrade must be above 1")
            if f.get("ResearchId") != "null" and f.get("DefaultNum") != 0:
                self.err(f"Food.{fid}: a store still locked would add DefaultNum to every bill")
        for eid, e in self.by_id("Equipment").items():
            if not e.get("AddMultiple", 0) > 1 or not e.get("AddEfficiency", 0) > 0:
                self.err(f"Equipment.{eid}: AddMultiple must exceed 1 and AddEfficiency be "
                         f"positive")
        if self.d.get("PlayerInfo") not in (None, []):
            self.err("PlayerInfo.json: the enumeration has no members, so no rows")

    def odds_cycle(self, cid, odds):
        """whole(1 / Odds) must give the same cycle in single and double precision."""
        if not is_num(odds) or not 0 < odds < 1:
            self.err(f"Scratchcard.{cid}: Odds must be between 0 and 1")
            return None
        d = math.trunc(1.0 / odds)
        s_promoted = math.trunc(1.0 / f32(odds))
        s_single = math.trunc(f32(1.0 / f32(odds)))
        if not d == s_promoted == s_single:
            self.err(f"Scratchcard.{cid}: Odds {odds} gives a winner cycle of {d}, "
                     f"{s_promoted} or {s_single} depending on precision")
        elif abs(1.0 / odds - d) > 1e-4:
            self.err(f"Scratchcard.{cid}: the panels show 1:{1.0 / odds:.4f}, not a whole 1:{d}")
        return d

    # ---- tasks -------------------------------------------------------------------------------
    def tasks(self):
        rows = self.rows("Task")
        recs = {t: self.by_id(t) for t in ("Pipeline", "Equipment", "Food", "Counter",
                                           "Scratchcard", "Office", "ResearchItem",
                                           "ResearchUI")}
        stages = [t.get("StateID") for t in rows]
        if stages and sorted(set(stages)) != list(range(1, max(stages) + 1)):
            self.err("Task: stages must be numbered 1, 2, 3 ... without gaps")
        if stages != sorted(stages):
            self.err("Task: tasks of a stage must be grouped, stages in order")
        if stages and not 12 <= max(stages) <= 20:
            self.err(f"Task: {max(stages)} stages (the chain is planned at 12 to 20)")
        targets = {1: "Pipeline", 2: "Equipment", 3: "Food", 4: "Food", 5: "Counter",
                   6: "Scratchcard", 7: "Office"}
        done = set()
        for t in rows:
            tid, ty, target, need = t.get("ID"), t.get("Type"), t.get("TargetID"), t.get("NeedCount")
            where = f"Task.{tid}"
            if ty in targets:
                table = targets[ty]
                rec = recs[table].get(target)
                if rec is None:
                    self.err(f"{where}: type {ty} needs a {table} record, TargetID is {target!r}")
                skill = t.get("SkillID")
                if ty == 7:
                    if skill != "Office":
                        self.err(f"{where}: an office task looks at the layer Office")
                elif skill != target:
                    self.err(f"{where}: SkillID {skill!r} must name the same {table} record "
                             f"as TargetID (the go action looks there)")
                if ty in (1, 3, 5, 6) and need != 1:
                    self.err(f"{where}: type {ty} counts 0 or 1, NeedCount must be 1")
                if ty in (2, 4, 7) and rec is not None:
                    low = 2 if ty == 2 else 1
                    if not is_int(need) or not low <= need <= rec.get("MaxLevel", 0):
                        self.err(f"{where}: NeedCount {need} outside {low}..MaxLevel")
            elif ty == 8:
                parts = str(target).split("#")
                item = recs["ResearchItem"].get(parts[1]) if len(parts) == 2 else None
                topic = recs["ResearchUI"].get(parts[0]) if len(parts) == 2 else None
                if item is None or topic is None:
                    self.err(f"{where}: type 8 needs 'topic#item', found {target!r}")
                elif topic.get("StudyID") != item.get("StudyID"):
                    self.err(f"{where}: {parts[1]} is not an item of topic {parts[0]}")
                elif need != 1:
                    self.err(f"{where}: type 8 counts 0 or 1, NeedCount must be 1")
                if t.get("SkillID") != "null":
                    self.err(f"{where}: type 8 has no camera target, SkillID should be null")
            elif ty in (9, 10, 11):
                if not is_int(need) or need < 1:
                    self.err(f"{where}: NeedCount must be at least 1")
                if t.get("TargetID") != "null" or t.get("SkillID") != "null":
                    self.err(f"{where}: counting tasks have TargetID and SkillID null")
            else:
                self.err(f"{where}: task type {ty} does not exist (1..11)")
            if t.get("RewardType") not in (1, 2) or not is_int(t.get("Reward")) or t["Reward"] <= 0:
                self.err(f"{where}: RewardType 1 or 2 and a positive Reward")
            self.task_order(t, done, recs)
            done.add((ty, target))
        self.stage_diamonds(rows, recs["Office"])

    def task_order(self, t, done, recs):
        """The chain introduces things in the order the game opens them."""
        ty, target, where = t.get("Type"), t.get("TargetID"), f"Task.{t.get('ID')}"

        def need(kind, tgt, why):
            if (kind, tgt) not in done:
                self.err(f"{where}: comes before the task that {why}")

        if ty == 6:
            card = recs["Scratchcard"].get(target, {})
            k = str(card.get("CounterID") or "_1").split("_")[-1]
            rid = card.get("ResearchId", "null")
            if k != "1":
                need(5, f"Counter_{k}", f"unlocks Counter_{k}")
            if rid != "null":
                need(8, f"柜台{k}#{rid}", f"researches {rid}")
        elif ty == 8 and "#" in str(target):
            topic, rid = target.split("#")
            item = recs["ResearchItem"].get(rid, {})
            for c in item.get("Condition") or []:
                need(8, f"{topic}#{c.get('ID')}", f"researches its prerequisite {c.get('ID')}")
            ui = recs["ResearchUI"].get(topic, {})
            b = (ui.get("Conditions") or {}).get("ID", "")
            if ui.get("UnlockID") == 1 and b != "Counter_1":
                need(5, b, f"unlocks {b}")
            if ui.get("UnlockID") == 2 and b != "Pipeline_1":
                need(1, b, f"unlocks {b}")
            if ui.get("UnlockID") == 0:
                need(5, "Counter_2", "unlocks Counter_2 (the lotto stage opens with it)")
        elif ty == 2:
            line = recs["Equipment"].get(target, {}).get("PipelineID")
            if line and line != "Pipeline_1":
                need(1, line, f"unlocks {line}")
        elif ty in (3, 4):
            rid = recs["Food"].get(target, {}).get("ResearchId", "null")
            if rid != "null":
                need(8, f"食品区#{rid}", f"researches {rid}")
        elif ty == 7:
            need(5, "Counter_2", "unlocks Counter_2 (offices follow the first lotto winner)")
        elif ty == 1 and target != "Pipeline_2":
            n = int(str(target).split("_")[-1]) if str(target).split("_")[-1].isdigit() else 0
            need(1, f"Pipeline_{n - 1}", f"unlocks Pipeline_{n - 1}")

    def stage_diamonds(self, rows, offices):
        """An office task must be payable from the diamonds of its own stage and the previous
        stage's chest, so a player without advertisements cannot get stuck."""
        for stage in sorted({t.get("StateID") for t in rows}):
            tasks = [t for t in rows if t.get("StateID") == stage]
            income = 10 if stage > 1 else 3 + 1
            income += sum(t.get("Reward", 0) for t in tasks
                          if t.get("RewardType") == 2 and t.get("Type") != 7)
            for t in tasks:
                o = offices.get(t.get("TargetID")) if t.get("Type") == 7 else None
                if o and is_int(t.get("NeedCount")):
                    price = num(o, "DeafDiamond") + t["NeedCount"] - 1
                    if price > income:
                        self.err(f"Task.{t['ID']}: its office level costs {price} diamonds, "
                                 f"more than stage {stage} pays ({income})")

    # ---- localization and settings -----------------------------------------------------------
    def localization(self):
        rows = self.d.get("Localization")
        if not isinstance(rows, list):
            self.err("Localization.json: the root must be a JSON array")
            return
        table = {}
        for r in rows:
            if not isinstance(r, dict) or set(r) != set(["Key"] + LANG_COLUMNS):
                self.err(f"Localization: row {r.get('Key') if isinstance(r, dict) else r!r} "
                         f"must have exactly Key and the 15 language columns")
                continue
            if any(not isinstance(v, str) for v in r.values()):
                self.err(f"Localization.{r['Key']}: every column is text")
            if r["Key"] in table:
                self.err(f"Localization: key {r['Key']} appears twice (the last row wins)")
            table[r["Key"]] = r
        needed = list(QUOTED_KEYS)
        for t in TABLES:
            for r in self.rows(t):
                for k in ("Name", "Des", "Describe"):
                    if isinstance(r, dict) and k in r:
                        needed.append(r[k])
        for o in self.rows("Office"):
            needed.append(f"{o.get('ID')}_Tip")
        for key in needed:
            if key not in table:
                self.err(f"Localization: key {key!r} is missing")
        for key, r in table.items():
            for lang in WRITTEN_LANGS:
                if not r[lang].strip():
                    self.err(f"Localization.{key}: {lang} is empty")
            for token in ("{0}", "**"):
                if token in r["English"]:
                    for lang in WRITTEN_LANGS:
                        if token not in r[lang]:
                            self.err(f"Localization.{key}: {lang} lacks {token}")
        # numbers the descriptions quote must be the records' values
        for it in self.rows("ResearchItem"):
            if it.get("StudyType") in (2, 3, 5, 6, 8, 9, 10, 11):
                v = it.get("Value", 0)
                txt = table.get(it.get("Des"), {}).get("English", "")
                shown = str(int(v)) if float(v).is_integer() else "%g" % v
                if not re.search(r"(?<![\d.])" + re.escape(shown) + r"(?![\d.])", txt):
                    self.err(f"Localization.{it.get('Des')}: says {txt!r}, the item's Value is "
                             f"{v} (run tools/balance/loc.py)")

    def settings(self):
        gc = self.d.get("GameConfig")
        if gc is not None and gc != {}:
            self.err("Configs/GameConfig.json: GameConfig has no fields, ship {}")
        tc = self.d.get("TestConfig")
        if tc is None:
            return
        if not isinstance(tc, dict):
            self.err("Configs/TestConfig.json: must be one object")
            return
        for k in tc:
            if k not in TEST_CONFIG:
                self.err(f"Configs/TestConfig.json: unknown field {k}")
        for k, want in TEST_CONFIG.items():
            if tc.get(k) is not want:
                self.err(f"Configs/TestConfig.json: a player's build has {k} = "
                         f"{str(want).lower()}")

    def doc(self):
        """docs/balance.md must announce the same number of cashier desks."""
        if not os.path.exists(DOC):
            return
        text = open(DOC, encoding="utf-8").read()
        m = re.search(r"\*\*Cashier desks: (\d+)\*\*", text)
        if not m:
            self.err("docs/balance.md: the cashier desk count line '**Cashier desks: N**' is "
                     "missing")
        elif int(m.group(1)) != CASHIER_DESKS:
            self.err(f"docs/balance.md: announces {m.group(1)} cashier desks, the data has "
                     f"{CASHIER_DESKS}")

    def normalize(self):
        """After the shape check, continue on a copy in which every member that is missing or
        of the wrong type holds its zero value (as the loader leaves a missing member), so one
        fault is reported once and the reference checks still run."""
        zero = {S: "", I: 0, F: 0.0, B: False, LI: [], COND: None, LCOND: []}

        def ok_cond(c):
            return (isinstance(c, dict) and isinstance(c.get("ID"), str)
                    and is_int(c.get("Type")) and is_int(c.get("Target")))

        def fix(value, kind):
            if kind == COND:
                return value if ok_cond(value) else {"Type": 0, "ID": "", "Target": 0}
            if kind == LCOND:
                return [c for c in value if ok_cond(c)] if isinstance(value, list) else []
            if kind == LI:
                return [x for x in value if is_int(x)] if isinstance(value, list) else []
            good = {S: isinstance(value, str), I: is_int(value), F: is_num(value),
                    B: isinstance(value, bool)}[kind]
            return value if good else zero[kind]

        out = dict(self.d)
        for t in TABLES:
            rows = self.d.get(t) if isinstance(self.d.get(t), list) else []
            fields = dict(SCHEMA[t], ID=S)
            out[t] = [{k: fix(r.get(k), kind) for k, kind in fields.items()}
                      for r in rows if isinstance(r, dict)]
        loc = self.d.get("Localization")
        if isinstance(loc, list):
            out["Localization"] = [r for r in loc if isinstance(r, dict)
                                   and all(isinstance(r.get(c), str)
                                           for c in ["Key"] + LANG_COLUMNS)]
        self.d = out

    def run(self):
        self.shapes()
        raw_loc = self.d.get("Localization")
        self.normalize()
        if isinstance(raw_loc, list) and len(raw_loc) != len(self.d.get("Localization", [])):
            self.err("Localization: some rows are not objects of text columns")
        self.enum_header()
        self.references()
        self.values()
        self.tasks()
        self.localization()
        self.settings()
        self.doc()
        return self.errors


def check(data):
    return Checker(data).run()


# ---------------------------------------------------------------------------------------------
def row(data, table, rid):
    return next(r for r in data[table] if r.get("ID") == rid)


MUTATIONS = [
    ("card names a missing research item",
     lambda d: row(d, "Scratchcard", "Scratchcard_7").update(ResearchId="柜台2研究新刮刮乐9"),
     "names no research item"),
    ("card researched by another counter's item",
     lambda d: row(d, "Scratchcard", "Scratchcard_8").update(ResearchId="柜台3研究新刮刮乐2"),
     "not one of its counter's"),
    ("card on a counter that does not exist",
     lambda d: row(d, "Scratchcard", "Scratchcard_3").update(CounterID="Counter_9"),
     "is not a counter"),
    ("counter lists a kind it does not sell",
     lambda d: row(d, "Counter", "Counter_2").update(ScratchersTypes=[6, 7, 8, 9, 11]),
     "must list exactly"),
    ("counter opens a research topic that does not exist",
     lambda d: row(d, "Counter", "Counter_3").update(ResearchId="柜台9"),
     "names no research topic"),
    ("equipment on a missing line",
     lambda d: row(d, "Equipment", "Equipment_12").update(PipelineID="Pipeline_7"),
     "is not a line"),
    ("food store opened by a missing item",
     lambda d: row(d, "Food", "Food_4").update(ResearchId="新食品区9"),
     "names no research item"),
    ("food area item without a value",
     lambda d: row(d, "ResearchItem", "新食品区3").update(Value=0),
     "must be non-zero"),
    ("prerequisite that does not exist",
     lambda d: row(d, "ResearchItem", "柜台2研究新刮刮乐3").update(
         Condition=[{"Type": 5, "ID": "柜台2研究新刮刮乐7", "Target": 1}]),
     "is no research item"),
    ("prerequisites in a loop",
     lambda d: row(d, "ResearchItem", "柜台4研究新刮刮乐1").update(
         Condition=[{"Type": 5, "ID": "柜台4研究新刮刮乐4", "Target": 1}]),
     "loop"),
    ("building of a type with no such record",
     lambda d: row(d, "ResearchItem", "流水线2效率1").update(
         BuildingID={"Type": 2, "ID": "Counter_2", "Target": 0}),
     "no record of condition type 2"),
    ("topic whose building is missing",
     lambda d: row(d, "ResearchUI", "流水线3").update(
         Conditions={"Type": 2, "ID": "Pipeline_8", "Target": 1}),
     "Conditions must name"),
    ("task on equipment that does not exist",
     lambda d: row(d, "Task", "task_2").update(TargetID="Equipment_31", SkillID="Equipment_31"),
     "needs a Equipment record"),
    ("research task with the wrong topic",
     lambda d: row(d, "Task", "task_4").update(TargetID="柜台2#柜台1研究新刮刮乐1"),
     "is not an item of topic"),
    ("task whose SkillID does not fit its type",
     lambda d: row(d, "Task", "task_12").update(SkillID="Pipeline_2"),
     "must name the same"),
    ("task of an unknown type",
     lambda d: row(d, "Task", "task_9").update(Type=12),
     "does not exist"),
    ("office gate list too short",
     lambda d: row(d, "Office", "Office_3").update(AddPrestige=[0, 10]),
     "every level below"),
    ("checkout time reaching zero",
     lambda d: row(d, "Office", "Office_5").update(MaxLevel=20),
     "stay positive"),
    ("VIP rate above one",
     lambda d: row(d, "Office", "Office_3").update(AddNum=0.2),
     "at most 1"),
    ("a fifth cashier desk",
     lambda d: row(d, "Office", "Office_4").update(MaxLevel=4),
     "desks"),
    ("odds that read back differently in single precision",
     lambda d: row(d, "Scratchcard", "Scratchcard_1").update(Odds=0.2),
     "depending on precision"),
    ("order size not in steps of 50",
     lambda d: row(d, "ResearchItem", "柜台2增加制作订单数量1").update(Value=30),
     "steps of 50"),
    ("a misspelt field",
     lambda d: row(d, "Office", "Office_2").update(
         DefDiamond=row(d, "Office", "Office_2").pop("DeafDiamond")),
     "unknown member"),
    ("a missing row",
     lambda d: d["Food"].pop(),
     "rows must be exactly"),
    ("a missing localization key",
     lambda d: d["Localization"].remove(next(r for r in d["Localization"]
                                             if r["Key"] == "Scratchcard_14_Name")),
     "is missing"),
    ("a text left empty in one written language",
     lambda d: next(r for r in d["Localization"] if r["Key"] == "UI_StatsTitle").update(Korean=""),
     "Korean is empty"),
    ("a toast that lost the place its path goes",
     lambda d: next(r for r in d["Localization"] if r["Key"] == "UI_SaveExported").update(
         Japanese="セーブを書き出しました"),
     "Japanese lacks {0}"),
    ("a description quoting a stale value",
     lambda d: row(d, "ResearchItem", "流水线3效率2").update(Value=40),
     "run tools/balance/loc.py"),
    ("a developer flag in the player's settings",
     lambda d: d["TestConfig"].update(ShowTestButton=True),
     "ShowTestButton"),
    ("a card bought before its research in the task chain",
     lambda d: d["Task"].insert(0, d["Task"].pop(
         next(i for i, t in enumerate(d["Task"]) if t["TargetID"] == "Scratchcard_8"))),
     "comes before"),
]


def self_test():
    data, errors = load_all()
    if errors:
        print("cannot self-test, the data does not load:", *errors, sep="\n  ")
        return 1
    base = check(data)
    if base:
        print("the shipped data must pass before the self-test:", *base[:10], sep="\n  ")
        return 1
    failed = 0
    for name, mutate, expect in MUTATIONS:
        broken = copy.deepcopy(data)
        mutate(broken)
        errs = check(broken)
        hit = [e for e in errs if expect in e]
        print(f"  {'ok  ' if hit else 'MISS'} {name}: {hit[0] if hit else errs[:2]}")
        failed += not hit
    print(f"self-test: {len(MUTATIONS) - failed} of {len(MUTATIONS)} breaks caught")
    crashes = fuzz(data)
    for c in crashes:
        print("  CRASH", c)
    print(f"self-test: {len(crashes)} crash(es) on 250 randomly damaged copies")
    return 1 if failed or crashes else 0


def fuzz(data, rounds=250, seed=1):
    """Damage random members (delete them, give them other types) and require the check to
    report rather than fail."""
    import random
    rng = random.Random(seed)
    values = [None, "", "x", "_", "#", "a#b", "Counter_", 0, -1, 1.5, True, [], {}, [1, "a"],
              {"Type": "a"}]
    crashes = []
    for _ in range(rounds):
        d = copy.deepcopy(data)
        for _ in range(rng.randint(1, 6)):
            t = rng.choice(TABLES + ["Localization", "TestConfig"])
            if isinstance(d[t], dict):
                d[t][rng.choice(["AdOpen", "Other"])] = rng.choice(values)
            elif d[t]:
                r = rng.choice(d[t])
                k = rng.choice(list(r))
                if rng.random() < 0.3:
                    r.pop(k)
                else:
                    r[k] = rng.choice(values)
        try:
            check(d)
        except Exception as e:  # noqa: BLE001 - any exception is the failure being looked for
            crashes.append(f"{type(e).__name__}: {e}")
    return crashes[:5]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        sys.exit(self_test())
    data, errors = load_all()
    errors += check(data)
    for e in errors:
        print("error:", e)
    n = sum(len(data.get(t, [])) for t in TABLES)
    print(f"{len(errors)} problem(s) in {len(TABLES)} tables ({n} rows), "
          f"{len(data.get('Localization', []))} localization rows and 2 settings files")
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
