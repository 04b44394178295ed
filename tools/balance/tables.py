#!/usr/bin/env python3
"""Writes the shop's balance tables and settings files from the design parameters below.

    python3 tools/balance/tables.py          # writes assets/JsonData/*.json (not Localization)
                                             # and assets/Configs/*.json

Every number of the economy is set in this file, grouped by table, with the reason next to it;
docs/balance.md explains the curves. The written JSON files are what the game reads; the
simulation (sim.py) and the consistency check (check.py) read the JSON files, not this module,
so a hand edit of a JSON file is checked and simulated just the same.
"""
import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ids  # noqa: E402
import tasks  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA_DIR = os.path.join(ROOT, "assets", "JsonData")
CONFIG_DIR = os.path.join(ROOT, "assets", "Configs")


def nice(x):
    """Round to two significant digits."""
    if x <= 0:
        return 0
    e = 10 ** max(0, int(math.floor(math.log10(x))) - 1)
    return int(round(x / e) * e)


# Each next counter and line, and everything bought for them, costs TIER_STEP times what the
# previous one cost, while the income each brings is about three to four times the previous:
# every step takes longer than the one before.
TIER_STEP = {3: 6.0, 4: 10.0, 5: 8.0, 6: 9.0}   # counter/line k costs TIER_STEP[k] x k - 1


def tier(k):
    """Price scale of counter/line k relative to counter/line 2."""
    s = 1.0
    for i in range(3, k + 1):
        s *= TIER_STEP[i]
    return s


# ---------------------------------------------------------------------------------------------
# Card kinds. Kind number n = 5 (counter - 1) + j, j = 1..5 the kind's place on its counter.
# Face prices climb about 1.25x per kind, from 5 to 4000: each new counter sells at roughly three
# times the previous one.
FACE_PRICE = [5, 6, 8, 10, 13,
              16, 20, 25, 32, 40,
              50, 65, 80, 100, 125,
              160, 200, 250, 320, 400,
              500, 650, 800, 1000, 1250,
              1600, 2000, 2500, 3200, 4000]
# Money to put a researched kind on sale. Counter 1's free kind costs nothing; later kinds cost
# a few minutes to a few tens of minutes of the income of the time they arrive.
CARD_UNLOCK_C1 = [0, 100, 400, 1200, 3000]
CARD_UNLOCK_C2 = [60, 150, 800, 2000, 4000]   # x tier(k) for each later counter
# Relative making time by place on the counter: dearer cards print slower.
PRODUCE_TIME = [1.0, 1.15, 1.3, 1.5, 1.75]
# Winning odds 1:n. Each counter opens generous and ends with a long-odds jackpot kind; later
# counters are a little stingier. All between 1:5 and 1:50.
ODDS_N = [5, 8, 12, 18, 25,
          8, 12, 18, 25, 35,
          12, 18, 25, 32, 40,
          18, 24, 30, 38, 45,
          24, 30, 36, 42, 48,
          30, 35, 40, 45, 50]
# Top prize shown on the card: the face price times a multiple that grows with the kind's place.
TOP_PRIZE_MULT = [200, 400, 800, 1500, 3000]
GRAY_RANGE = [0.35, 0.4, 0.45, 0.5, 0.55]
# Outer print colour, inner (scratch face) colour.
CARD_COLOURS = [
    ("#43A047", "#C8E6C9"), ("#F06292", "#FCE4EC"), ("#8D6E63", "#FFE0B2"),
    ("#7E57C2", "#FFF59D"), ("#FFB300", "#FFF8E1"),
    ("#E53935", "#FFCDD2"), ("#FDD835", "#FFFDE7"), ("#FFA000", "#FFECB3"),
    ("#5D4037", "#D7CCC8"), ("#D32F2F", "#FFEB3B"),
    ("#A1887F", "#EFEBE9"), ("#00838F", "#B2EBF2"), ("#F9A825", "#FFF9C4"),
    ("#00897B", "#B2DFDB"), ("#6A1B9A", "#FFD54F"),
    ("#3949AB", "#C5CAE9"), ("#546E7A", "#ECEFF1"), ("#1E88E5", "#BBDEFB"),
    ("#4A148C", "#FFC107"), ("#FF6F00", "#FFE0B2"),
    ("#AD1457", "#F8BBD0"), ("#283593", "#FFFFFF"), ("#0097A7", "#E0F7FA"),
    ("#6D4C41", "#FFD180"), ("#B71C1C", "#FFC107"),
    ("#2E7D32", "#A5D6A7"), ("#E65100", "#FFCC80"), ("#5E35B1", "#EDE7F6"),
    ("#FF8F00", "#FFE082"), ("#C62828", "#FFD700"),
]

# ---------------------------------------------------------------------------------------------
# Counters and production lines: bought in number order, a counter may run one ahead of the
# lines. Prices follow tier(); a committed player reaches line 2, 3, 4, 5, 6 at about 10 min,
# 45 min, 1h45, 3h45 and 9 h (docs/balance.md). The counter is the cheaper of the two: it cannot
# sell before its line exists.
COUNTER_UNLOCK = [0] + [nice(250 * tier(k)) for k in range(2, 7)]
PIPELINE_UNLOCK = [0] + [nice(400 * tier(k)) for k in range(2, 7)]
# The second counter and line are within the first quarter hour's takings: the bot measured a
# shop of one counter taking 30-50 a minute (every fourth or fifth car brings a prize winner
# at the first kind's 1:5 odds), so 250 + 400 took 15-20 minutes; 150 + 180 takes under 10.
COUNTER_UNLOCK[1] = 150
PIPELINE_UNLOCK[1] = 180
# Base cards per minute of a line before equipment; later lines start a little faster because
# customers buy more cards by the time they open.
PIPELINE_EFFICIENCY = [30, 40, 50, 60, 70, 80]

# Equipment: the five pieces of a line in the order of the pieces' names (cutting gate, trimming
# wheel, colourer, dryer, printing press). The visible tier changes at levels 10, 20 and 30.
EQUIP_MAX_LEVEL = 30
EQUIP_TIER = 4.0   # equipment of each next line costs 4x: it stays worth buying as lines grow
EQUIP_PRICE_SHAPE = [1.0, 1.3, 1.7, 2.2, 2.8]       # relative base price of the five pieces
EQUIP_BASE = [10 * EQUIP_TIER ** (k - 1) for k in range(1, 7)]  # cutting gate, first level
EQUIP_MULT = [1.13, 1.13, 1.14, 1.14, 1.15]         # price growth per level by piece
EQUIP_EFFICIENCY = [1.0, 1.0, 1.2, 1.2, 1.6]        # cards per minute added per level by piece

# ---------------------------------------------------------------------------------------------
# Food stores. Food_1 is the snack store the tutorial opens; Food_2..Food_7 are opened by the
# research items 新食品区1..6, whose food areas are, in the scene's order, paper rolls, bread,
# milk, fruit, crisps and drinks. A store adds a flat amount to every bill; each level adds
# about one per cent of the bill of the time the store opens and first pays back in minutes.
FOOD = [
    # ResearchId,  UpgradePrice, multipleUpgrade, DefaultNum, AddNum, MaxLevel
    ("null", 20, 1.15, 1, 1, 30),
    ("新食品区1", 80, 1.15, 0, 1, 30),
    ("新食品区2", 200, 1.15, 0, 3, 30),
    ("新食品区3", 600, 1.15, 0, 8, 30),
    ("新食品区4", 2500, 1.15, 0, 30, 30),
    ("新食品区5", 6000, 1.15, 0, 70, 30),
    ("新食品区6", 12000, 1.15, 0, 160, 30),
]

# ---------------------------------------------------------------------------------------------
# Offices (bought with diamonds, price = DeafDiamond + level). Prestige gates by level below.
# Office_4's MaxLevel + 1 is the number of cashier desks of the shop scene: 4.
CASHIER_DESKS = 4
OFFICES = [
    # Name, MaxLevel, DeafDiamond, AddDiamond, DeafNum, AddNum, Type, AddPrestige (by level)
    ("Office_1", 13, 4, 1, 4, 2, 1,
     [0, 0, 10, 25, 50, 100, 200, 350, 600, 1000, 1600, 2500, 4000]),
    # The Sales Department and the Finance Office are asked for by the task chain (stages 5, 8,
    # 11 and 14) with no other diamonds coming without adverts: their first level must be within
    # what the stage before has paid, or the chain (the only free diamonds) stops for good. The
    # bot stalled on the Sales Department at 15 with 14 diamonds in hand.
    ("Office_2", 3, 10, 1, 2, 1, 1, [0, 400, 2000]),
    ("Office_3", 10, 6, 1, 0.05, 0.025, 1, [0, 30, 80, 160, 300, 500, 800, 1300, 2000, 3000]),
    ("Office_4", CASHIER_DESKS - 1, 12, 1, 1, 1, 1, [0, 300, 1500]),
    ("Office_5", 10, 5, 1, 5, 0.3, 2, [0, 10, 40, 100, 200, 350, 600, 1000, 1600, 2500]),
]

# ---------------------------------------------------------------------------------------------
# Research items. Each topic has eight items laid out as a tree: the root at Index 0, three
# branches at Index 1, 2, 3 and their continuations three slots further down (the panel draws a
# connector from Index i to i + 3). Prerequisites stay inside the topic, on the node above.
# Durations grow from seconds (the tutorial's first research) to four hours.
# Counter topic k: [card1, card2, card3, card4, income1, income2, order1, order2]
COUNTER_ITEM_INDEX = [0, 1, 4, 7, 2, 5, 3, 6]
COUNTER_ITEM_PREREQ = [None, 0, 1, 2, 0, 4, 0, 6]   # position of the prerequisite in the topic
COUNTER_ITEM_DURATION = [
    [10, 120, 600, 1800, 300, 1200, 420, 1500],
    [120, 600, 1500, 3000, 900, 2400, 1200, 3000],
    [300, 1200, 2400, 3600, 1800, 3600, 2400, 4800],
    [900, 2400, 4200, 7200, 3600, 6300, 4800, 7200],
    [1800, 3600, 6300, 10800, 5400, 9000, 7200, 10800],
    [1800, 5400, 9000, 14400, 7200, 12600, 9000, 14400],
]
COUNTER_ITEM_PRICE_C1 = [0, 50, 300, 1000, 150, 800, 200, 900]
COUNTER_ITEM_PRICE_C2 = [30, 400, 1500, 5000, 1000, 5000, 1500, 6000]   # x tier(k) per counter
COUNTER_ITEM_PRICE = [COUNTER_ITEM_PRICE_C1] + [
    [nice(p * tier(k)) for p in COUNTER_ITEM_PRICE_C2] for k in range(2, 7)]
# Values: counter income +20 % then +30 %; order size +50 then +100 cards (orders move in
# steps of 50, so the largest order grows 100 -> 150 -> 250).
COUNTER_ITEM_VALUE = [1, 1, 1, 1, 20, 30, 50, 100]
COUNTER_ITEM_TYPE = [1, 1, 1, 1, 2, 2, 3, 3]
COUNTER_ITEM_ICON = ["Icon_NewCard"] * 4 + ["Icon_CounterIncome"] * 2 + ["Icon_OrderSize"] * 2

# Line topic k: [slot1, slot2, slot3, slot4, speed1, speed2, cost1, cost2]
LINE_ITEM_INDEX = [0, 1, 4, 7, 2, 5, 3, 6]
LINE_ITEM_PREREQ = [None, 0, 1, 2, 0, 4, 0, 6]
LINE_ITEM_DURATION = [
    [60, 300, 900, 1800, 240, 900, 300, 1200],
    [300, 900, 1800, 3600, 900, 2400, 1200, 3000],
    [600, 1800, 3600, 5400, 1800, 4800, 2400, 5400],
    [1200, 3600, 5400, 7200, 3600, 7200, 4800, 7200],
    [2400, 5400, 7200, 10800, 5400, 10800, 7200, 10800],
    [3600, 7200, 10800, 14400, 7200, 14400, 9000, 14400],
]
LINE_ITEM_PRICE_L1 = [40, 200, 600, 1500, 150, 600, 200, 800]
LINE_ITEM_PRICE_L2 = [400, 2000, 6000, 15000, 1500, 6000, 2000, 8000]     # x tier(k) per line
LINE_ITEM_PRICE = [LINE_ITEM_PRICE_L1] + [
    [nice(p * tier(k)) for p in LINE_ITEM_PRICE_L2] for k in range(2, 7)]
# Values: productivity +15 % then +25 %; equipment price -10 % then -15 %.
LINE_ITEM_VALUE = [1, 1, 1, 1, 15, 25, 10, 15]
LINE_ITEM_TYPE = [4, 4, 4, 4, 5, 5, 6, 6]
LINE_ITEM_ICON = ["Icon_QueueSlot"] * 4 + ["Icon_Efficiency"] * 2 + ["Icon_LowerCost"] * 2

# Food topic: [area1..area6, income1, income2]
FOOD_ITEM_INDEX = [0, 1, 3, 4, 6, 7, 2, 5]
FOOD_ITEM_PREREQ = [None, 0, 0, 1, 2, 3, 0, 6]
FOOD_ITEM_DURATION = [180, 900, 2400, 3600, 3600, 7200, 1800, 7200]
FOOD_ITEM_PRICE = [400, 2400, 20000, 150000, 400000, 2000000, 15000, 600000]
# Food income +15 % then +25 %; area items only need a non-zero value.
FOOD_ITEM_VALUE = [1, 1, 1, 1, 1, 1, 15, 25]
FOOD_ITEM_TYPE = [7] * 6 + [8, 8]
FOOD_ITEM_ICON = ["Icon_NewFood"] * 6 + ["Icon_FoodIncome"] * 2

# Lotto topic: [join1..join4, price1, price2, tickets1, tickets2]
LOTTO_ITEM_INDEX = [0, 1, 4, 7, 2, 5, 3, 6]
LOTTO_ITEM_PREREQ = [None, 0, 1, 2, 0, 4, 0, 6]
LOTTO_ITEM_DURATION = [300, 900, 2400, 5400, 600, 3600, 1200, 7200]
LOTTO_ITEM_PRICE = [300, 3000, 30000, 300000, 2000, 60000, 10000, 200000]
# Join chance 30 % +30, +15, +15, +10 points (100 % at most): the rules' fee is five tickets and
# a draw meets only about two paying customers per car-park place, so the first item must lift
# the chance most for a draw to pay back its fee (docs/balance.md, the lotto draw); ticket price
# 20 + 80 + 300 x tickets; tickets per customer 1 + 1 + 2.
LOTTO_ITEM_VALUE = [30, 15, 15, 10, 80, 300, 1, 2]
LOTTO_ITEM_TYPE = [9, 9, 9, 9, 10, 10, 11, 11]
LOTTO_ITEM_ICON = ["Icon_LottoJoin"] * 4 + ["Icon_LottoPrice"] * 2 + ["Icon_LottoTickets"] * 2

# ---------------------------------------------------------------------------------------------
# Research level records (the level panel; only 研究花费 and 双倍时间 have readers).
RESEARCH_LEVELS = [
    # ID, UpgradePrice, MaxLevel, AddMultiple, Value (buff per level), IsEpic
    ("货柜1", 300, 20, 1.35, 2, False),
    ("货柜2", 600, 20, 1.35, 2, False),
    ("货柜3", nice(600 * tier(3)), 20, 1.35, 2, False),
    ("货柜4", nice(600 * tier(4)), 20, 1.35, 2, False),
    ("货柜5", nice(600 * tier(5)), 20, 1.35, 2, False),
    ("货柜6", nice(600 * tier(6)), 20, 1.35, 2, False),
    ("流水线", 2000, 20, 1.4, 3, False),
    ("免费钞票", 10, 10, 1.25, 5, True),
    ("研究花费", 15, 10, 1.3, 2, True),
    ("双倍时间", 20, 5, 1.5, 2, True),
]

# Lotto stage upgrade tracks (diamonds; shown by the lotto stage panel only).
LOTTO_STAGE = [
    # ID, DefaultPrice, MultipleUpgrade, DefaultNum, AddNum, MaxLevel, ResearchId
    ("奖金池", 5, 1.3, 0, 10, 10, "增加乐透单价1"),
    ("营销", 5, 1.3, 0, 0.05, 10, "顾客参加概率1"),
]

# Advertisement offers (Intervals in seconds, DailyLimit per day). Not read by the rules; they
# record the intended offer rhythm beside the boost buttons' own cool-downs.
ADS = [("Research", 300, 10), ("Daily", 86400, 1), ("OfflineIncome", 600, 6),
       ("DiamondBonus", 60, 10), ("VipBonus", 40, 20), ("SuperMachine", 80, 10),
       ("DoubleMilk", 90, 10), ("MultiplierIncome", 0, 24), ("SkillLevelUp", 300, 10)]


# ---------------------------------------------------------------------------------------------
def _f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def odds_value(n):
    """1/n written a hair below its exact value: the largest single-precision number under 1/n,
    in the shortest decimal that reads back to it. whole(1 / Odds) is then n whether the reader
    divides in single or double precision, and 1 / Odds shows as n to six digits."""
    exact = 1.0 / n
    bits = struct.unpack("I", struct.pack("f", exact))[0]
    if _f32(exact) >= exact:
        bits -= 1
    target = struct.unpack("f", struct.pack("I", bits))[0]
    for digits in range(6, 12):
        v = float(f"{target:.{digits}g}")
        if _f32(v) == target and v < exact:
            return v
    return target


def cond(t, i, target):
    return {"Type": t, "ID": i, "Target": target}


def build_scratchcards():
    rows = []
    for k in range(1, 7):
        for j in range(1, 6):
            n = ids.card_number(k, j)
            if j == 1:
                rid = "null" if k == 1 else f"柜台{k}研究新刮刮乐1"
            else:
                rid = f"柜台{k}研究新刮刮乐{j - 1}"
            out, inner = CARD_COLOURS[n - 1]
            rows.append({
                "ID": f"Scratchcard_{n}",
                "Name": f"Scratchcard_{n}_Name",
                "Icon": f"Img_Card_{n}",
                "OutDyeColor": out,
                "InDyeColor": inner,
                "PipelineName": f"ScratchcardL_{k}",
                "CounterID": f"Counter_{k}",
                "GrayRange": GRAY_RANGE[j - 1],
                "UnlockPrice": (CARD_UNLOCK_C1[j - 1] if k == 1 else
                                nice(CARD_UNLOCK_C2[j - 1] * tier(k))),
                "UnlockCapacity": 100,
                "FacePrice": FACE_PRICE[n - 1],
                "ProduceTime": PRODUCE_TIME[j - 1],
                "Odds": odds_value(ODDS_N[n - 1]),
                "TopPrize": nice(FACE_PRICE[n - 1] * TOP_PRIZE_MULT[j - 1]),
                "ResearchId": rid,
            })
    return rows


def build_counters():
    rows = []
    for k in range(1, 7):
        rows.append({
            "ID": f"Counter_{k}",
            "Name": f"Counter_{k}_Name",
            "Capacity": 100,
            "UnlockPrice": COUNTER_UNLOCK[k - 1],
            "DefaultPrice": COUNTER_UNLOCK[k - 1],
            "MultipleUpgrade": 1.5,
            "AddCapacity": 50,
            "MaxLevel": ids.KINDS_PER_COUNTER - 1,
            "ScratchersTypes": [ids.card_number(k, j) for j in range(1, 6)],
            "ResearchId": f"柜台{k}",
        })
    return rows


def build_pipelines():
    return [{
        "ID": f"Pipeline_{k}",
        "Name": f"Pipeline_{k}_Name",
        "UnlockPrice": PIPELINE_UNLOCK[k - 1],
        "InitialEfficiency": PIPELINE_EFFICIENCY[k - 1],
        "ScratchersTypes": [ids.card_number(k, j) for j in range(1, 6)],
        "ResearchId": f"流水线{k}",
    } for k in range(1, 7)]


def build_equipment():
    rows = []
    for k in range(1, 7):
        for j in range(1, 6):
            n = ids.equipment_number(k, j)
            rows.append({
                "ID": f"Equipment_{n}",
                "Name": f"Equipment_{n}_Name",
                "Icon": f"Img_Equip_{j}",
                "PipelineID": f"Pipeline_{k}",
                "UpgradePrice": nice(EQUIP_BASE[k - 1] * EQUIP_PRICE_SHAPE[j - 1]),
                "AddMultiple": EQUIP_MULT[j - 1],
                "MaxLevel": EQUIP_MAX_LEVEL,
                "ListLevels": [10, 20, 30],
                "AddEfficiency": EQUIP_EFFICIENCY[j - 1],
            })
    return rows


def research_price(rid):
    for r in build_research_items():
        if r["ID"] == rid:
            return r["Price"]
    raise KeyError(rid)


def build_food():
    rows = []
    for i, (rid, up, mult, dn, an, mx) in enumerate(FOOD, start=1):
        rows.append({
            "ID": f"Food_{i}",
            "Name": f"Food_{i}_Name",
            "Icon": f"Img_Food_{i}",
            # The food panel shows this on a locked store's unlock button; the store is opened
            # by its research item, so the price shown is that research's price.
            "UnlockPrice": 0 if rid == "null" else research_price(rid),
            "UpgradePrice": up,
            "multipleUpgrade": mult,
            "DefaultNum": dn,
            "AddNum": an,
            "MaxLevel": mx,
            "ResearchId": rid,
        })
    return rows


def build_lotto_stage():
    return [{
        "ID": i,
        "Name": f"Lotto_{ids.LOTTO_STAGE_SLUG[i]}_Name",
        "Icon": f"Img_Lotto_{ids.LOTTO_STAGE_SLUG[i]}",
        "DefaultPrice": p, "MultipleUpgrade": m, "DefaultNum": dn, "AddNum": an,
        "MaxLevel": mx, "ResearchId": rid,
    } for i, p, m, dn, an, mx, rid in LOTTO_STAGE]


def build_offices():
    rows = []
    for n, (oid, mx, dd, ad, dn, an, t, gates) in enumerate(OFFICES, start=1):
        rows.append({
            "ID": oid,
            "Name": f"{oid}_Name",
            "Des": f"{oid}_Des",
            "Icon": f"Img_Office_{n}",
            "MaxLevel": mx,
            "DeafDiamond": dd,
            "AddDiamond": ad,
            "PrestigeAffected": any(g > 0 for g in gates),
            "AddPrestige": gates,
            "DeafNum": dn,
            "AddNum": an,
            "Type": t,
        })
    return rows


def build_research_levels():
    return [{
        "ID": rid,
        "Name": f"Research_{ids.research_slug(rid)}_Name",
        "Icon": f"Img_Research_{ids.research_slug(rid)}",
        "Describe": f"Research_{ids.research_slug(rid)}_Describe",
        "UpgradePrice": price, "MaxLevel": mx, "AddMultiple": mult,
        "SkillID": rid, "Value": value, "IsEpic": epic, "NeedCheck": False,
    } for rid, price, mx, mult, value, epic in RESEARCH_LEVELS]


def _topic_items(study_id, names, index, prereq, duration, price, value, stype, icon, building):
    rows = []
    for p, rid in enumerate(names):
        conditions = [] if prereq[p] is None else [cond(5, names[prereq[p]], 1)]
        slug = ids.research_item_slug(rid)
        rows.append({
            "ID": rid,
            "StudyID": study_id,
            "Name": f"RI_{slug}_Name",
            "Des": f"RI_{slug}_Des",
            "IconName": icon[p],
            "Price": price[p],
            "Duration": duration[p],
            "Condition": conditions,
            "StudyType": stype[p],
            "BuildingID": building(p),
            "Value": value[p],
            "Index": index[p],
        })
    return rows


def build_research_items():
    rows = []
    for k in range(1, 7):
        names = ([f"柜台{k}研究新刮刮乐{j}" for j in range(1, 5)]
                 + [f"柜台{k}增加柜台收益{j}" for j in (1, 2)]
                 + [f"柜台{k}增加制作订单数量{j}" for j in (1, 2)])
        icons = list(COUNTER_ITEM_ICON)
        rows += _topic_items(k, names, COUNTER_ITEM_INDEX, COUNTER_ITEM_PREREQ,
                             COUNTER_ITEM_DURATION[k - 1], COUNTER_ITEM_PRICE[k - 1],
                             COUNTER_ITEM_VALUE, COUNTER_ITEM_TYPE, icons,
                             lambda p, k=k: cond(1, f"Counter_{k}", 0))
    for k in range(1, 7):
        names = ([f"流水线{k}排队框{j}" for j in range(1, 5)]
                 + [f"流水线{k}效率{j}" for j in (1, 2)]
                 + [f"流水线{k}减少花费{j}" for j in (1, 2)])
        rows += _topic_items(6 + k, names, LINE_ITEM_INDEX, LINE_ITEM_PREREQ,
                             LINE_ITEM_DURATION[k - 1], LINE_ITEM_PRICE[k - 1],
                             LINE_ITEM_VALUE, LINE_ITEM_TYPE, LINE_ITEM_ICON,
                             lambda p, k=k: cond(2, f"Pipeline_{k}", 0))
    food_names = [f"新食品区{j}" for j in range(1, 7)] + ["增加收益1", "增加收益2"]
    rows += _topic_items(13, food_names, FOOD_ITEM_INDEX, FOOD_ITEM_PREREQ, FOOD_ITEM_DURATION,
                         FOOD_ITEM_PRICE, FOOD_ITEM_VALUE, FOOD_ITEM_TYPE, FOOD_ITEM_ICON,
                         lambda p: cond(3, f"Food_{p + 2}" if p < 6 else "Food_1", 0))
    lotto_names = ([f"顾客参加概率{j}" for j in range(1, 5)] + ["增加乐透单价1", "增加乐透单价2"]
                   + ["购买数量1", "购买数量2"])
    rows += _topic_items(14, lotto_names, LOTTO_ITEM_INDEX, LOTTO_ITEM_PREREQ,
                         LOTTO_ITEM_DURATION, LOTTO_ITEM_PRICE, LOTTO_ITEM_VALUE,
                         LOTTO_ITEM_TYPE, LOTTO_ITEM_ICON,
                         lambda p: cond(0, ids.LOTTO_TOPIC, 0))
    # New-card items show the card they open.
    for r in rows:
        if r["StudyType"] == 1:
            k = r["StudyID"]
            j = int(r["ID"][-1])
            r["IconName"] = f"Icon_Card_{ids.card_number(k, j + 1)}"
    order = {rid: i for i, rid in enumerate(ids.RESEARCH_ITEM_IDS)}
    rows.sort(key=lambda r: order[r["ID"]])
    return rows


def build_research_ui():
    rows = []
    for k in range(1, 7):
        rows.append({"ID": f"柜台{k}", "StudyID": k, "UnlockID": 1,
                     "Conditions": cond(1, f"Counter_{k}", 1)})
    for k in range(1, 7):
        rows.append({"ID": f"流水线{k}", "StudyID": 6 + k, "UnlockID": 2,
                     "Conditions": cond(2, f"Pipeline_{k}", 1)})
    rows.append({"ID": ids.FOOD_TOPIC, "StudyID": 13, "UnlockID": 3,
                 "Conditions": cond(3, "Food_1", 1)})
    rows.append({"ID": ids.LOTTO_TOPIC, "StudyID": 14, "UnlockID": 0,
                 "Conditions": cond(0, ids.LOTTO_TOPIC, 1)})
    for r in rows:
        slug = ids.topic_slug(r["ID"])
        r["Name"] = f"Topic_{slug}_Name"
        r["Des"] = f"Topic_{slug}_Des"
        r["IconName"] = f"Icon_Topic_{slug}"
    return rows


def build_ads():
    return [{"ID": i, "Intervals": iv, "DailyLimit": dl} for i, iv, dl in ADS]


def build_tasks():
    return tasks.build()


TABLES = {
    "Ads": build_ads,
    "Counter": build_counters,
    "Equipment": build_equipment,
    "Food": build_food,
    "LottoStage": build_lotto_stage,
    "Office": build_offices,
    "Pipeline": build_pipelines,
    "PlayerInfo": lambda: [],
    "Research": build_research_levels,
    "ResearchItem": build_research_items,
    "ResearchUI": build_research_ui,
    "Scratchcard": build_scratchcards,
    "Task": build_tasks,
}

GAME_CONFIG = {}
# A player's build: advertisements play (the simulated network), no developer tools.
TEST_CONFIG = {"ShowTestButton": False, "AdOpen": True, "ShowFPS": False, "ShowConsole": False}


def write_json(path, value):
    text = json.dumps(value, ensure_ascii=False, indent=2) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(DATA_DIR, exist_ok=True)
    os.makedirs(CONFIG_DIR, exist_ok=True)
    for name, build in TABLES.items():
        write_json(os.path.join(DATA_DIR, name + ".json"), build())
    write_json(os.path.join(CONFIG_DIR, "GameConfig.json"), GAME_CONFIG)
    write_json(os.path.join(CONFIG_DIR, "TestConfig.json"), TEST_CONFIG)
    print("wrote", len(TABLES), "tables and 2 settings files")


if __name__ == "__main__":
    main()
