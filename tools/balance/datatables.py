#!/usr/bin/env python3
"""Prints the shipped tables' values as the Markdown tables of docs/balance.md.

    python3 tools/balance/datatables.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def load(name):
    with open(os.path.join(ROOT, "assets", "JsonData", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def n(x):
    for suffix, div in (("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if abs(x) >= div:
            v = x / div
            return (f"{v:.0f}" if v >= 100 else f"{v:.3g}") + suffix
    return f"{x:g}"


def dur(s):
    h, m, sec = s // 3600, s % 3600 // 60, s % 60
    return "".join(p for p in (f"{h}h" if h else "", f"{m}m" if m else "", f"{sec}s" if sec else ""))


def table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    out += ["| " + " | ".join(str(c) for c in r) + " |" for r in rows]
    print("\n".join(out) + "\n")


def main():
    cards = load("Scratchcard")
    counters = load("Counter")
    lines = load("Pipeline")
    equip = load("Equipment")
    food = load("Food")
    offices = load("Office")
    items = {r["ID"]: r for r in load("ResearchItem")}
    tasks = load("Task")

    print("### Card kinds\n")
    rows = []
    for c in cards:
        k = int(c["ID"].split("_")[1])
        rows.append([k, texts.CARDS[k][0], c["CounterID"].split("_")[1], c["FacePrice"],
                     f"1:{round(1 / c['Odds'])}", n(c["TopPrize"]), c["ProduceTime"],
                     n(c["UnlockPrice"]), c["ResearchId"]])
    table(["#", "name", "counter", "face price", "odds", "top prize", "produce time",
           "to put on sale", "research"], rows)

    print("### Counters and lines\n")
    rows = [[k + 1, texts.COUNTERS[k + 1][0], n(counters[k]["UnlockPrice"]),
             texts.LINES[k + 1][0], n(lines[k]["UnlockPrice"]), lines[k]["InitialEfficiency"]]
            for k in range(6)]
    table(["k", "counter", "price", "line", "price", "base cards/min"], rows)

    print("### Research durations and prices, by topic\n")
    order = ["new card 1", "new card 2", "new card 3", "new card 4", "bonus 1", "bonus 2",
             "bonus 3", "bonus 4"]
    rows = []
    for k in range(1, 7):
        its = [r for r in items.values() if r["StudyID"] == k]
        rows.append([f"{texts.COUNTERS[k][0]} (counter {k})"]
                    + [f"{dur(r['Duration'])} / {n(r['Price'])}" for r in its])
    table(["topic", "card 1", "card 2", "card 3", "card 4", "income I", "income II",
           "order I", "order II"], rows)
    rows = []
    for k in range(1, 7):
        its = [r for r in items.values() if r["StudyID"] == 6 + k]
        rows.append([f"{texts.LINES[k][0]} (line {k})"]
                    + [f"{dur(r['Duration'])} / {n(r['Price'])}" for r in its])
    table(["topic", "slot 1", "slot 2", "slot 3", "slot 4", "speed I", "speed II", "cost I",
           "cost II"], rows)
    rows = []
    for sid, name in ((13, "Food Court Lab"), (14, "Lotto Studio")):
        for r in (r for r in items.values() if r["StudyID"] == sid):
            rows.append([name, r["ID"], dur(r["Duration"]), n(r["Price"]), r["Value"]])
    table(["topic", "item", "duration", "price", "value"], rows)
    total = sum(r["Duration"] for r in items.values())
    cards_total = sum(r["Duration"] for r in items.values() if r["StudyType"] == 1)
    print(f"All {len(items)} items take {total / 3600:.0f} h of research one after another; "
          f"the 24 new-card items alone {cards_total / 3600:.1f} h.\n")

    print("### Equipment (price of the upgrade from the level shown, before cost research)\n")
    rows = []
    for k in range(1, 7):
        row = [texts.LINES[k][0]]
        for j in range(1, 6):
            e = equip[5 * (k - 1) + j - 1]
            p = [math.trunc(e["AddMultiple"] ** (lv - 1) * e["UpgradePrice"]) for lv in (1, 10, 29)]
            row.append(" / ".join(n(x) for x in p))
        eff = lines[k - 1]["InitialEfficiency"] + sum(
            e["AddEfficiency"] * (e["MaxLevel"] - 1) for e in equip[5 * (k - 1):5 * k])
        row.append(f"{eff:g}")
        rows.append(row)
    table(["line"] + [texts.EQUIPMENT[j][0] + " Lv1/10/29" for j in range(1, 6)]
          + ["cards/min at max"], rows)

    print("### Food stores\n")
    rows = []
    for i, f in enumerate(food, start=1):
        full = sum(math.trunc(f["UpgradePrice"] * f["multipleUpgrade"] ** lv)
                   for lv in range(f["MaxLevel"]))
        rows.append([f["ID"], texts.FOODS[i][0], f["ResearchId"], n(f["UnlockPrice"]),
                     n(f["UpgradePrice"]), f["AddNum"],
                     f["DefaultNum"] + f["AddNum"] * f["MaxLevel"], n(full)])
    table(["store", "name", "opened by", "research price", "first level", "+ per level",
           "at max", "all levels"], rows)

    print("### Offices\n")
    rows = []
    for o in offices:
        lo = o["DeafNum"]
        hi = o["DeafNum"] + (o["AddNum"] if o["Type"] == 1 else -o["AddNum"]) * o["MaxLevel"]
        total = sum(o["DeafDiamond"] + lv for lv in range(o["MaxLevel"]))
        rows.append([o["ID"], texts.OFFICES[int(o["ID"][-1])][0][0], f"{lo:g} → {hi:g}",
                     o["MaxLevel"], f"{o['DeafDiamond']} + level", total,
                     ", ".join(str(g) for g in o["AddPrestige"])])
    table(["office", "name", "figure", "levels", "diamonds", "all levels", "prestige gates"],
          rows)

    print("### Task chain\n")
    rows = []
    for st in range(1, max(t["StateID"] for t in tasks) + 1):
        ts = [t for t in tasks if t["StateID"] == st]
        money = sum(t["Reward"] for t in ts if t["RewardType"] == 1)
        dia = sum(t["Reward"] for t in ts if t["RewardType"] == 2)
        what = sorted({t["TargetID"] for t in ts if t["Type"] in (1, 5)})
        rows.append([st, f"{ts[0]['ID']}–{ts[-1]['ID']}", len(ts), n(money), dia + 10,
                     ", ".join(what)])
    table(["stage", "tasks", "count", "money", "diamonds (with chest)", "unlocks"], rows)


if __name__ == "__main__":
    main()
