#!/usr/bin/env python3
"""Rewrites the tables' rows of assets/JsonData/Localization.json from texts.py and the data.

    python3 tools/balance/loc.py            # rewrite the table
    python3 tools/balance/loc.py --check    # exit 1 when the shipped table differs

Every Name, Des and Describe key of the tables gets a row, built from the names and phrase
templates of texts.py and, where a text quotes a number (a research item's per cent, an office
step), from the record's own value, so run this again after changing those values (check.py
notices when they disagree). Rows carry all sixteen language columns; the ones texts.py does
not write stay empty and fall back to English.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ids  # noqa: E402
import texts  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA_DIR = os.path.join(ROOT, "assets", "JsonData")
COLUMNS = ["Key", "English", "Chinese", "ChineseTraditional", "German", "Spanish", "French",
           "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai",
           "Turkish", "Vietnamese"]
N = len(texts.LANGS)


def load(name):
    with open(os.path.join(DATA_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def num(v):
    """A value as a player reads it: 20 not 20.0, 0.3 stays 0.3."""
    return str(int(v)) if float(v).is_integer() else ("%g" % v)


def fmt(template, **names):
    """Format a five-language template; each keyword is a five-tuple or a plain value."""
    out = []
    for i in range(N):
        args = {k: (v[i] if isinstance(v, tuple) else v) for k, v in names.items()}
        out.append(template[i].format(**args))
    return tuple(out)


class Builder:
    def __init__(self):
        self.rows = []
        self.seen = {}

    def add(self, key, values):
        assert len(values) == N, key
        if key in self.seen:
            raise SystemExit(f"duplicate localization key {key}")
        self.seen[key] = values
        row = {c: "" for c in COLUMNS}
        row["Key"] = key
        for lang, text in zip(texts.LANGS, values):
            row[lang] = text
        self.rows.append(row)


def card_number(cid):
    return int(cid.split("_")[1])


def build():
    b = Builder()
    cards = load("Scratchcard")
    counters = load("Counter")
    pipelines = load("Pipeline")
    equipment = load("Equipment")
    food = load("Food")
    offices = load("Office")
    levels = load("Research")
    items = load("ResearchItem")
    topics = load("ResearchUI")
    tasks = load("Task")
    lotto = load("LottoStage")
    item_by_id = {r["ID"]: r for r in items}

    for key, values in texts.QUOTED.items():
        b.add(key, values)
    for key, values in texts.UI.items():
        b.add(key, values)
    for key, values in texts.GUIDE.items():
        b.add(key, values)

    for c in counters:
        b.add(c["Name"], texts.COUNTERS[int(c["ID"].split("_")[1])])
    for p in pipelines:
        b.add(p["Name"], texts.LINES[int(p["ID"].split("_")[1])])
    for c in cards:
        b.add(c["Name"], texts.CARDS[card_number(c["ID"])])
    for e in equipment:
        j = (int(e["ID"].split("_")[1]) - 1) % 5 + 1
        b.add(e["Name"], texts.EQUIPMENT[j])
    for f in food:
        b.add(f["Name"], texts.FOODS[int(f["ID"].split("_")[1])])
    for t in lotto:
        b.add(t["Name"], texts.LOTTO_STAGE[ids.LOTTO_STAGE_SLUG[t["ID"]]])
    desks = next(o for o in offices if o["ID"] == "Office_4")["MaxLevel"] + 1
    for o in offices:
        n = int(o["ID"].split("_")[1])
        name, des, tip = texts.OFFICES[n]
        b.add(o["Name"], name)
        b.add(o["Des"], des)
        b.add(f"{o['ID']}_Tip", fmt(tip, add=num(o["AddNum"]), desks=desks))

    for r in levels:
        slug = ids.research_slug(r["ID"])
        if slug.startswith("Cabinet"):
            k = int(slug[len("Cabinet"):])
            name, des = texts.RESEARCH_LEVELS["Cabinet"]
            b.add(r["Name"], fmt(name, counter=texts.COUNTERS[k]))
            b.add(r["Describe"], fmt(des, counter=texts.COUNTERS[k]))
        else:
            name, des = texts.RESEARCH_LEVELS[slug]
            b.add(r["Name"], name)
            b.add(r["Describe"], des)

    for t in topics:
        slug = ids.topic_slug(t["ID"])
        if slug.startswith("Counter"):
            k = int(slug[len("Counter"):])
            name, des = texts.TOPIC_COUNTER
            b.add(t["Name"], fmt(name, counter=texts.COUNTERS[k]))
            b.add(t["Des"], fmt(des, counter=texts.COUNTERS[k]))
        elif slug.startswith("Line"):
            k = int(slug[len("Line"):])
            name, des = texts.TOPIC_LINE
            b.add(t["Name"], fmt(name, line=texts.LINES[k]))
            b.add(t["Des"], fmt(des, line=texts.LINES[k]))
        else:
            name, des = texts.TOPIC_FOOD if slug == "Food" else texts.TOPIC_LOTTO
            b.add(t["Name"], name)
            b.add(t["Des"], des)

    food_by_item = {f["ResearchId"]: int(f["ID"].split("_")[1]) for f in food}
    for r in items:
        name, des = research_item_text(r, cards, food_by_item)
        b.add(r["Name"], name)
        b.add(r["Des"], des)

    for t in tasks:
        b.add(t["Describe"], task_text(t, b, item_by_id))
    return b.rows


def research_item_text(r, cards, food_by_item):
    rid, value = r["ID"], num(r["Value"])
    t = r["StudyType"]
    j = int(rid[-1])
    roman = texts.ROMAN.get(j, str(j))
    if t in (1, 2, 3):
        k = r["StudyID"]
        counter = texts.COUNTERS[k]
        if t == 1:
            opened = [card_number(c["ID"]) for c in cards if c["ResearchId"] == rid]
            names = tuple(texts.CARD_JOIN[i].join(texts.CARDS[n][i] for n in opened)
                          for i in range(N))
            name, des = texts.RI_NEW_CARD
            return fmt(name, cards=names), fmt(des, cards=names, counter=counter)
        name, des = texts.RI_INCOME if t == 2 else texts.RI_ORDER
        return (fmt(name, counter=counter, roman=roman),
                fmt(des, counter=counter, value=value))
    if t in (4, 5, 6):
        line = texts.LINES[r["StudyID"] - 6]
        if t == 4:
            name, des = texts.RI_SLOT
            return fmt(name, line=line, j=j), fmt(des, line=line)
        name, des = texts.RI_SPEED if t == 5 else texts.RI_COST
        return fmt(name, line=line, roman=roman), fmt(des, line=line, value=value)
    if t == 7:
        f = texts.FOODS[food_by_item[rid]]
        name, des = texts.RI_FOOD
        return fmt(name, food=f), fmt(des, food=f)
    template = {8: texts.RI_FOOD_INCOME, 9: texts.RI_LOTTO_JOIN, 11: texts.RI_LOTTO_TICKETS}.get(t)
    if t == 10:
        template = texts.RI_LOTTO_PRICE if j == 1 else texts.RI_LOTTO_PRICE2
    name, des = template
    return fmt(name, roman=roman), fmt(des, value=value)


def task_text(t, b, item_by_id):
    ttype, target, n = t["Type"], t["TargetID"], t["NeedCount"]
    tpl = texts.TASKS[ttype]
    if ttype == 1:
        return fmt(tpl, line=texts.LINES[int(target.split("_")[1])])
    if ttype == 2:
        e = int(target.split("_")[1])
        return fmt(tpl, line=texts.LINES[(e - 1) // 5 + 1],
                   equip=texts.EQUIPMENT[(e - 1) % 5 + 1], n=n)
    if ttype in (3, 4):
        return fmt(tpl, food=texts.FOODS[int(target.split("_")[1])], n=n)
    if ttype == 5:
        return fmt(tpl, counter=texts.COUNTERS[int(target.split("_")[1])])
    if ttype == 6:
        return fmt(tpl, card=texts.CARDS[int(target.split("_")[1])])
    if ttype == 7:
        return fmt(tpl, office=texts.OFFICES[int(target.split("_")[1])][0], n=n)
    if ttype == 8:
        item = item_by_id[target.split("#")[1]]
        return fmt(tpl, item=b.seen[item["Name"]])
    if ttype == 10 and n == 1:
        return texts.TASK_ONE_PAPER
    return fmt(tpl, n=n)


def merge(existing, generated):
    """The generated rows in place of their old selves, in the file's order; rows this script
    does not write (the interface's, the tutorial's, the desktop's) are kept as they are, and new
    generated rows go at the end."""
    fresh = {row["Key"]: row for row in generated}
    out, seen = [], set()
    for row in existing:
        key = row.get("Key")
        if key in seen:
            continue
        seen.add(key)
        out.append(fresh.get(key, row))
    out.extend(row for row in generated if row["Key"] not in seen)
    return out


def main():
    path = os.path.join(DATA_DIR, "Localization.json")
    with open(path, encoding="utf-8") as f:
        shipped = f.read()
    generated = build()
    rows = merge(json.loads(shipped), generated)
    text = json.dumps(rows, ensure_ascii=False, indent=1) + "\n"
    if "--check" in sys.argv[1:]:
        # The shipped table is what this script writes: no table text edited by hand, none
        # stale after a change of the tables, and no hand-written row lost by a rerun.
        if text != shipped:
            print("Localization.json is not what loc.py writes: run tools/balance/loc.py")
            return 1
        print("Localization.json matches the tables (%d rows)" % len(rows))
        return 0
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", len(rows), "localization rows,", len(generated), "of them from the tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())
