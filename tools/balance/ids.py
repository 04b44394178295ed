"""Identifier rules of the data tables and the localization keys built from them.

The row IDs follow the identifier enumerations: a member's name is its row's ID. This module
lists them in row order and gives every Chinese ID an ASCII slug, used to build stable
localization keys such as "RI_C2_NewCard1_Name".
"""

COUNTERS = 6
KINDS_PER_COUNTER = 5
EQUIP_PER_LINE = 5

ADS_IDS = ["Research", "Daily", "OfflineIncome", "DiamondBonus", "VipBonus",
           "SuperMachine", "DoubleMilk", "MultiplierIncome", "SkillLevelUp"]
COUNTER_IDS = [f"Counter_{k}" for k in range(1, 7)]
PIPELINE_IDS = [f"Pipeline_{k}" for k in range(1, 7)]
EQUIPMENT_IDS = [f"Equipment_{i}" for i in range(1, 31)]
FOOD_IDS = [f"Food_{i}" for i in range(1, 8)]
LOTTO_STAGE_IDS = ["奖金池", "营销"]
OFFICE_IDS = [f"Office_{i}" for i in range(1, 6)]
RESEARCH_IDS = [f"货柜{k}" for k in range(1, 7)] + ["流水线", "免费钞票", "研究花费", "双倍时间"]
RESEARCH_UI_IDS = ([f"柜台{k}" for k in range(1, 7)] + [f"流水线{k}" for k in range(1, 7)]
                   + ["食品区", "乐透台"])
SCRATCHCARD_IDS = [f"Scratchcard_{i}" for i in range(1, 31)]
TASK_COUNT = 110
TASK_IDS = [f"task_{i}" for i in range(1, TASK_COUNT + 1)]
FOOD_TOPIC = "食品区"
LOTTO_TOPIC = "乐透台"


def card_number(counter, j):
    """Card kind number of the j-th kind (1..5) of a counter (1..6)."""
    return KINDS_PER_COUNTER * (counter - 1) + j


def equipment_number(line, j):
    return EQUIP_PER_LINE * (line - 1) + j


def research_item_ids():
    ids = []
    for k in range(1, 7):
        ids += [f"柜台{k}研究新刮刮乐{j}" for j in range(1, 5)]
        ids += [f"柜台{k}增加柜台收益{j}" for j in (1, 2)]
        ids += [f"柜台{k}增加制作订单数量{j}" for j in (1, 2)]
    for k in range(1, 7):
        ids += [f"流水线{k}排队框{j}" for j in range(1, 5)]
        ids += [f"流水线{k}效率{j}" for j in (1, 2)]
        ids += [f"流水线{k}减少花费{j}" for j in (1, 2)]
    ids += [f"新食品区{j}" for j in range(1, 7)]
    ids += [f"增加收益{j}" for j in (1, 2)]
    ids += [f"顾客参加概率{j}" for j in range(1, 5)]
    ids += [f"增加乐透单价{j}" for j in (1, 2)]
    ids += [f"购买数量{j}" for j in (1, 2)]
    return ids


RESEARCH_ITEM_IDS = research_item_ids()

# Chinese-named IDs to ASCII slugs for localization keys.
_RI_PATTERNS = [
    ("柜台{k}研究新刮刮乐{j}", "C{k}_NewCard{j}"),
    ("柜台{k}增加柜台收益{j}", "C{k}_Income{j}"),
    ("柜台{k}增加制作订单数量{j}", "C{k}_Order{j}"),
    ("流水线{k}排队框{j}", "L{k}_Slot{j}"),
    ("流水线{k}效率{j}", "L{k}_Speed{j}"),
    ("流水线{k}减少花费{j}", "L{k}_Cost{j}"),
]


def research_item_slug(rid):
    for k in range(1, 7):
        for j in range(1, 5):
            for pat, slug in _RI_PATTERNS:
                if pat.format(k=k, j=j) == rid:
                    return slug.format(k=k, j=j)
    simple = {"新食品区": "Food", "增加收益": "FoodIncome", "顾客参加概率": "LottoJoin",
              "增加乐透单价": "LottoPrice", "购买数量": "LottoTickets"}
    for prefix, slug in simple.items():
        if rid.startswith(prefix) and rid[len(prefix):].isdigit():
            return slug + rid[len(prefix):]
    raise KeyError(rid)


def research_slug(rid):
    if rid.startswith("货柜"):
        return "Cabinet" + rid[2:]
    return {"流水线": "Line", "免费钞票": "FreeCash", "研究花费": "ResearchCost",
            "双倍时间": "DoubleTime"}[rid]


def topic_slug(tid):
    if tid.startswith("柜台"):
        return "Counter" + tid[2:]
    if tid.startswith("流水线"):
        return "Line" + tid[3:]
    return {"食品区": "Food", "乐透台": "Lotto"}[tid]


LOTTO_STAGE_SLUG = {"奖金池": "PrizePool", "营销": "Marketing"}
