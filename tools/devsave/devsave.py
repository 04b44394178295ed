#!/usr/bin/env python3
"""Writes a save for looking at the shop at work: the first tutorial counted as done and
counter 1's shelf stocked, so cars come and customers buy from the first frame.

    python3 tools/devsave/devsave.py DIR [--cards N] [--office-level L] [--cashiers C] [--food F]
    scripts/play --save-dir DIR

The save is the game's own preference store (DIR/prefs.db): one table of typed rows. Existing
keys in DIR are kept; only the ones below are written."""
import argparse
import os
import sqlite3

INT = 0  # the store's kind of integer rows; bools are stored as 1 / 0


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
    args = parser.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(args.dir, "prefs.db"))
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL,"
               " value)")
    rows = {
        "FinishGuidance": 1,
        "FirstCreate": 1,
        "MakeScratchcardCountPipeline_1Scratchcard_1": args.cards,
        "GetPutPipeline_1Scratchcard_1": 1,
        "GetOfficeLevelOffice_1": args.office_level,
        "GetOfficeLevelOffice_4": args.cashiers - 1,
    }
    for food in range(1, args.food + 1):
        rows["ResearchLv新食品区%d" % food] = 1
    with db:
        db.executemany("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?, ?, ?)",
                       [(k, INT, v) for k, v in rows.items()])
    db.close()
    print("save written to " + os.path.join(args.dir, "prefs.db"))


if __name__ == "__main__":
    main()
