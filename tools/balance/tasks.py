"""The task chain: 110 tasks in 16 stages, in the order the game introduces its features.

Each entry: (type, target, need, reward kind, amount). Reward kind "D" pays `amount` diamonds;
"M" pays money worth `amount` minutes of the shop's takings at the time the stage is played
(STAGE_INCOME, measured with sim.py), rounded to two significant digits.

Types (the task rules): 1 line unlocked, 2 equipment level, 3 food store unlocked, 4 food store
level, 5 counter unlocked, 6 card kind bought, 7 office level, 8 research item finished (target
"topic#item"), 9 customers served, 10 paper orders, 11 prizes claimed (9-11 count from the start
of the stage).
"""
import math

# Gross takings per minute while each stage is being played (sim.py, ad-free committed player).
STAGE_INCOME = [100, 130, 200, 350, 550, 900, 1400, 2200, 3500, 6000,
                10000, 16000, 24000, 30000, 45000, 75000]
# The first stages pass in minutes, the last ones take hours: a stage's rewards are kept to
# about a tenth of what the shop takes while it is played.
STAGE_REWARD_SCALE = [0.5, 0.4, 0.3, 0.3, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0,
                      1.0, 1.2, 1.5, 1.5, 2.0, 2.0]

STAGES = [
    # 1 - right after the first tutorial: the first research and the first upgrades.
    [(9, None, 10, "M", 0.5),
     (2, "Equipment_1", 2, "M", 0.5),
     (4, "Food_1", 2, "M", 0.5),
     (8, "柜台1#柜台1研究新刮刮乐1", 1, "D", 3),
     (6, "Scratchcard_2", 1, "M", 1)],
    # 2 - paper, equipment, the first prizes.
    [(10, None, 2, "M", 1),
     (2, "Equipment_2", 3, "M", 1),
     (9, None, 20, "M", 1),
     (4, "Food_1", 5, "M", 1),
     (11, None, 3, "D", 3),
     (2, "Equipment_1", 5, "M", 1)],
    # 3 - the second counter and line; the lotto stage opens with counter 2.
    [(5, "Counter_2", 1, "M", 1.5),
     (1, "Pipeline_2", 1, "M", 2),
     (8, "柜台2#柜台2研究新刮刮乐1", 1, "D", 5),
     (6, "Scratchcard_6", 1, "M", 1.5),
     (6, "Scratchcard_7", 1, "M", 1.5),
     (2, "Equipment_6", 3, "D", 3)],
    # 4 - the offices (the office tutorial follows the first lotto winner), order slots.
    [(7, "Office_1", 1, "D", 5),
     (8, "流水线1#流水线1排队框1", 1, "M", 1),
     (8, "柜台1#柜台1研究新刮刮乐2", 1, "M", 1),
     (6, "Scratchcard_3", 1, "M", 1.5),
     (2, "Equipment_3", 5, "M", 1),
     (11, None, 10, "D", 5),
     (9, None, 60, "M", 1.5)],
    # 5 - the food areas, purchase quantity.
    [(8, "食品区#新食品区1", 1, "M", 1.5),
     (3, "Food_2", 1, "M", 1),
     (4, "Food_2", 3, "M", 1),
     (2, "Equipment_7", 5, "M", 1),
     (8, "柜台2#柜台2研究新刮刮乐2", 1, "D", 8),
     (6, "Scratchcard_8", 1, "M", 1.5),
     (7, "Office_2", 1, "D", 10)],
    # 6 - the third counter and line.
    [(5, "Counter_3", 1, "M", 2),
     (1, "Pipeline_3", 1, "M", 2.5),
     (8, "柜台3#柜台3研究新刮刮乐1", 1, "D", 8),
     (6, "Scratchcard_11", 1, "M", 1.5),
     (6, "Scratchcard_12", 1, "M", 1.5),
     (8, "柜台1#柜台1增加柜台收益1", 1, "M", 1),
     (7, "Office_5", 2, "D", 8)],
    # 7 - bigger orders, the bread store.
    [(2, "Equipment_11", 5, "M", 1),
     (8, "流水线2#流水线2排队框1", 1, "M", 1),
     (8, "柜台1#柜台1增加制作订单数量1", 1, "M", 1),
     (7, "Office_1", 3, "D", 10),
     (4, "Food_1", 10, "M", 1),
     (8, "食品区#新食品区2", 1, "M", 1.5),
     (3, "Food_3", 1, "D", 8)],
    # 8 - efficiency research, a second cashier, the lotto research.
    [(8, "柜台3#柜台3研究新刮刮乐2", 1, "M", 1.5),
     (6, "Scratchcard_13", 1, "M", 1.5),
     (8, "流水线1#流水线1效率1", 1, "M", 1),
     (2, "Equipment_5", 10, "M", 1),
     (7, "Office_4", 1, "D", 12),
     (11, None, 40, "D", 10),
     (8, "乐透台#顾客参加概率1", 1, "M", 1)],
    # 9 - the fourth counter and line.
    [(5, "Counter_4", 1, "M", 2),
     (1, "Pipeline_4", 1, "M", 2.5),
     (8, "柜台4#柜台4研究新刮刮乐1", 1, "D", 10),
     (6, "Scratchcard_16", 1, "M", 1.5),
     (6, "Scratchcard_17", 1, "M", 1.5),
     (4, "Food_3", 5, "M", 1),
     (7, "Office_3", 2, "D", 12)],
    # 10 - the milk store, a fourth card on counter 1.
    [(2, "Equipment_16", 10, "M", 1),
     (4, "Food_3", 10, "M", 1),
     (8, "食品区#新食品区3", 1, "M", 1.5),
     (3, "Food_4", 1, "D", 10),
     (8, "柜台1#柜台1研究新刮刮乐3", 1, "M", 1),
     (6, "Scratchcard_4", 1, "M", 1),
     (9, None, 500, "D", 12)],
    # 11 - the fourth counter's third card, purchase quantity at its best.
    [(8, "柜台4#柜台4研究新刮刮乐2", 1, "M", 1.5),
     (6, "Scratchcard_18", 1, "M", 1.5),
     (8, "流水线3#流水线3排队框1", 1, "M", 1),
     (7, "Office_2", 3, "D", 15),
     (2, "Equipment_13", 15, "M", 1),
     (2, "Equipment_17", 10, "M", 1),
     (11, None, 150, "D", 20)],
    # 12 - the fifth counter and line.
    [(5, "Counter_5", 1, "M", 2),
     (1, "Pipeline_5", 1, "M", 2.5),
     (8, "柜台5#柜台5研究新刮刮乐1", 1, "D", 15),
     (6, "Scratchcard_21", 1, "M", 1.5),
     (6, "Scratchcard_22", 1, "M", 1.5),
     (4, "Food_4", 5, "M", 1),
     (7, "Office_1", 7, "D", 15)],
    # 13 - the fruit store, counter income.
    [(2, "Equipment_21", 10, "M", 1),
     (8, "食品区#新食品区4", 1, "M", 1.5),
     (3, "Food_5", 1, "D", 15),
     (8, "柜台4#柜台4增加柜台收益1", 1, "M", 1),
     (4, "Food_4", 10, "M", 1),
     (7, "Office_5", 6, "D", 15),
     (10, None, 30, "M", 1)],
    # 14 - the last card of counter 1, a third cashier.
    [(8, "柜台5#柜台5研究新刮刮乐2", 1, "M", 1.5),
     (6, "Scratchcard_23", 1, "M", 1.5),
     (8, "柜台1#柜台1研究新刮刮乐4", 1, "M", 1),
     (6, "Scratchcard_5", 1, "M", 1),
     (7, "Office_4", 2, "D", 20),
     (2, "Equipment_24", 10, "M", 1),
     (11, None, 300, "D", 20)],
    # 15 - the sixth counter and line, the crisps store.
    [(5, "Counter_6", 1, "M", 2),
     (1, "Pipeline_6", 1, "M", 2.5),
     (8, "柜台6#柜台6研究新刮刮乐1", 1, "D", 20),
     (6, "Scratchcard_26", 1, "M", 1.5),
     (6, "Scratchcard_27", 1, "M", 1.5),
     (8, "食品区#新食品区5", 1, "M", 1.5),
     (3, "Food_6", 1, "D", 20),
     (7, "Office_3", 6, "D", 20)],
    # 16 - the grand finale: the drinks store, a full car park.
    [(2, "Equipment_26", 10, "M", 1),
     (8, "柜台6#柜台6研究新刮刮乐2", 1, "M", 1.5),
     (6, "Scratchcard_28", 1, "M", 1.5),
     (8, "食品区#新食品区6", 1, "M", 2),
     (3, "Food_7", 1, "D", 25),
     (4, "Food_7", 5, "M", 1.5),
     (7, "Office_1", 13, "D", 30),
     (9, None, 2000, "D", 30)],
]


def nice(x):
    if x <= 0:
        return 0
    e = 10 ** max(0, int(math.floor(math.log10(x))) - 1)
    return int(round(x / e) * e)


def skill_id(ttype, target):
    """What the task's go action looks at: the building layer (named by its data ID), the
    equipment or the card kind; the office layer for office tasks; nothing for the rest."""
    if ttype in (1, 2, 3, 4, 5, 6):
        return target
    if ttype == 7:
        return "Office"
    return "null"


def build():
    rows = []
    n = 0
    for stage, entries in enumerate(STAGES, start=1):
        for ttype, target, need, kind, amount in entries:
            n += 1
            reward = amount if kind == "D" else nice(
                amount * STAGE_INCOME[stage - 1] * STAGE_REWARD_SCALE[stage - 1])
            rows.append({
                "ID": f"task_{n}",
                "Describe": f"Task_{n}_Describe",
                "Type": ttype,
                "TargetID": target if target is not None else "null",
                "NeedCount": need,
                "RewardType": 1 if kind == "M" else 2,
                "Reward": int(reward),
                "SkillID": skill_id(ttype, target),
                "StateID": stage,
            })
    return rows
