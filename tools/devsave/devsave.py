#!/usr/bin/env python3
"""Writes a save for looking at the shop at work: the first tutorial counted as done and
counter 1's shelf stocked, so cars come and customers buy from the first frame.

    python3 tools/devsave/devsave.py DIR [--cards N] [--office-level L] [--cashiers C] [--food F]
                                     [--money M] [--later-guides-done] [--keys FILE]
    python3 tools/devsave/devsave.py DIR --whole-shop
    scripts/play --save-dir DIR

--whole-shop writes the shop at its busiest, for measuring a frame that is really serving: every
line and counter unlocked, each line making a long order of its first card, that card
researched and bought so customers shop at every counter, every counter's shelf stocked, all
six food areas, the full car park, four cashiers and a lotto draw running.
(The rewarded boosts cannot come from a save: the HUD clears them at every start.)

The save is the game's own preference store (DIR/prefs.db): one table of typed rows. Existing
keys in DIR are kept; only the ones below are written. Key names, kinds and ranges come from
the game's own declarations (src/core/SaveKeyTable.h), which every build writes to
build/<preset>/generated/save-keys.json; a key the game does not declare, or a value outside its
range, stops the script before anything is written."""
import argparse
import glob
import json
import os
import sqlite3
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The store's `kind` column.
STORED_KINDS = {"int": 0, "float": 1, "string": 2}
# The tutorial stages after the first (the guide's stage names, as its save keys spell them).
LATER_GUIDES = ("研究引导", "乐透台引导", "办公室引导")


def find_key_table():
    """The newest key table of any build of this checkout."""
    tables = glob.glob(os.path.join(ROOT, "build", "*", "generated", "save-keys.json"))
    if not tables:
        sys.exit("devsave: no save-key table; build the game first (cmake --build --preset "
                 "release) or pass --keys")
    return max(tables, key=os.path.getmtime)


class Keys:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.by_code = {k["code"]: k for k in json.load(f)["keys"]}

    def row(self, code, ids, value):
        """(stored name, kind column, value column) of one key, as the game writes it."""
        key = self.by_code.get(code)
        if key is None:
            sys.exit("devsave: the game declares no save key " + code)
        if len(ids) != key["ids"]:
            sys.exit("devsave: %s takes %d IDs, not %d" % (code, key["ids"], len(ids)))
        kind = key["kind"]
        if kind == "unused":
            sys.exit("devsave: " + code + " is a reserved name; the game stores nothing there")
        if kind in ("bool", "int", "float", "money") and not \
                key["lowest"] <= value <= key["highest"]:
            sys.exit("devsave: %s = %r is outside %r..%r" % (code, value, key["lowest"],
                                                             key["highest"]))
        if kind == "bool":
            stored = 1 if value else 0
        elif kind == "int":
            stored = int(value)
        elif kind == "float":
            stored = float(value)
        elif kind in ("money", "stamp", "date"):
            stored = "%.15G" % value  # the game's 15-digit text: 1E+15, 1.5E-05
        else:
            stored = str(value)
        return key["name"] + "".join(ids), STORED_KINDS[key["stored"]], stored


# The office level at which the car park takes its 30 cars (its highest).
WHOLE_SHOP_OFFICE_LEVEL = 13
LINES = 6
CARDS_PER_LINE = 5  # line n makes Scratchcard_(5n-4) .. Scratchcard_5n, sold at counter n
LONG_ORDER = 1000000
# A start stamp (local seconds since 1970) in 2065: after any clock the game runs on, yet within
# the hundred years a stored time may lie from now. The game takes a start in the future as a
# clock that went back: the draw and the orders run from now, with nothing made while away.
FROM_NOW = 3e9


def card_research(card):
    """The research item that opens a card kind for sale, or None for a kind open from the
    start (Scratchcard.json's ResearchId)."""
    with open(os.path.join(ROOT, "assets", "JsonData", "Scratchcard.json"), encoding="utf-8") as f:
        research = next(r["ResearchId"] for r in json.load(f) if r["ID"] == card)
    return None if research == "null" else research


def whole_shop_rows(keys, cards):
    """Every line making, every counter stocked and selling, the lotto open with a draw
    running."""
    rows = [
        keys.row("PipelineUnlockLevel", [], LINES),
        keys.row("CounterUnlockLevel", [], LINES),
        keys.row("Money", [], 1e12),
        keys.row("ResearchGuidance", [], True),
        keys.row("LottoGuidance", [], True),
        keys.row("OfficeGuidance", [], True),
        keys.row("LottoBegin", [], True),
        keys.row("GetLottoStageing", [], True),
        keys.row("GetBaginLottoTime", [], FROM_NOW),
    ]
    for n in range(1, LINES + 1):
        line = "Pipeline_%d" % n
        card = "Scratchcard_%d" % (CARDS_PER_LINE * (n - 1) + 1)
        rows += [
            keys.row("MakeScratchcardCount", [line, card], cards),
            keys.row("GetPut", [line, card], True),
            keys.row("IsMakeScratchcarding", [line, card], True),
            keys.row("RemainScratchcardCount", [line, card], LONG_ORDER),
            keys.row("MakeScratchcardTime", [line, card], FROM_NOW),
            keys.row("GetCardMake", [line], json.dumps({"cardMakeking": [card]})),
            # A customer only walks to a counter with a kind researched and bought for sale:
            # without these, counters 2 to 6 stand stocked and nobody comes to them.
            keys.row("Scratchcard", [card], True),
        ]
        research = card_research(card)
        if research:
            rows.append(keys.row("ResearchLv", [research], 1))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--cards", type=int, default=5000, help="cards on counter 1's shelf")
    parser.add_argument("--office-level", type=int, default=0,
                        help="level of the office that sets how many cars the lot takes")
    parser.add_argument("--cashiers", type=int, default=1, choices=range(1, 5),
                        help="cashier desks open (the cashiers' office level + 1)")
    parser.add_argument("--food", type=int, default=0, choices=range(0, 7),
                        help="food areas researched, from the first")
    parser.add_argument("--whole-shop", action="store_true",
                        help="every line, counter and food area working, the car park full and a "
                             "lotto draw running (overrides the options above)")
    parser.add_argument("--money", type=float, help="money in the wallet (default: untouched)")
    parser.add_argument("--later-guides-done", action="store_true",
                        help="count the research, lotto and office tutorials as done too, with "
                             "the research and power-ball buttons they reveal on the HUD")
    parser.add_argument("--keys", help="the save-key table (default: the newest build's)")
    args = parser.parse_args()
    keys = Keys(args.keys or find_key_table())
    if args.whole_shop:
        args.office_level, args.cashiers, args.food = WHOLE_SHOP_OFFICE_LEVEL, 4, 6
    rows = [
        keys.row("FinishGuidance", [], True),
        keys.row("FirstCreate", [], True),
        keys.row("MakeScratchcardCount", ["Pipeline_1", "Scratchcard_1"], args.cards),
        keys.row("GetPut", ["Pipeline_1", "Scratchcard_1"], True),
        keys.row("GetOfficeLevel", ["Office_1"], args.office_level),
        keys.row("GetOfficeLevel", ["Office_4"], args.cashiers - 1),
    ]
    rows += [keys.row("ResearchLv", ["新食品区%d" % food], 1) for food in range(1, args.food + 1)]
    if args.whole_shop:
        rows += whole_shop_rows(keys, args.cards)
    if args.money is not None:
        rows.append(keys.row("Money", [], args.money))
    if args.later_guides_done:
        rows += [keys.row("GuideID", [stage], True) for stage in LATER_GUIDES]
        rows += [keys.row(flag, [], True) for flag in
                 ("ResearchGuidance", "UnlockResearch", "LottoGuidance", "LottoBegin",
                  "OfficeGuidance", "OfficeBegin", "ReceiveAward")]
    os.makedirs(args.dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(args.dir, "prefs.db"))
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL,"
               " value)")
    with db:
        db.executemany("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?, ?, ?)", rows)
    db.close()
    print("save written to " + os.path.join(args.dir, "prefs.db"))


if __name__ == "__main__":
    main()
