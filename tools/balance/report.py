#!/usr/bin/env python3
"""Runs sim.py over several seeds and prints the curves of docs/balance.md as Markdown tables.

    python3 tools/balance/report.py [--seeds 5] [--hours 18]
"""
import argparse
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sim  # noqa: E402

T = sim.fmt_time
N = sim.fmt_num


def median_time(values):
    values = [v for v in values if v is not None]
    if not values:
        return "not reached"
    return f"{T(statistics.median(values))} ({T(min(values))} – {T(max(values))})"


def milestone(s, text):
    return next((t for t, w in s.milestones if w == text), None)


def runs(seeds, hours, ads):
    return [sim.run(hours, seed, ads) for seed in range(1, seeds + 1)]


def table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    out += ["| " + " | ".join(str(c) for c in r) + " |" for r in rows]
    return "\n".join(out)


def window(series, minute, width=10):
    w = series[max(0, minute - width):minute]
    return sum(w) / len(w) if w else 0.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--hours", type=float, default=18.0)
    args = ap.parse_args()
    free = runs(args.seeds, args.hours, False)
    ads = runs(args.seeds, args.hours, True)

    print("### Time to each counter and line (median of", args.seeds, "seeds, range)\n")
    rows = []
    for k in range(2, 7):
        rows.append([k,
                     median_time([milestone(s, f"counter {k}") for s in free]),
                     median_time([milestone(s, f"line {k}") for s in free]),
                     median_time([milestone(s, f"selling at counter {k}") for s in free]),
                     median_time([milestone(s, f"line {k}") for s in ads])])
    print(table(["k", "counter k", "line k", "counter k sells", "line k, with ads"], rows))

    print("\n### Takings per minute (median of the seeds; averaged over the 5 minutes (to 20 min) "
          "or 20 minutes before; gross sales, and after paying for the orders)\n")
    rows = []
    for minutes in (5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 360, 480, 600, 720, 900):
        width = 5 if minutes <= 20 else 20
        g = statistics.median(window(s.minute_income, minutes, width) for s in free)
        o = statistics.median(window(s.minute_orders, minutes, width) for s in free)
        a = statistics.median(window(s.minute_income, minutes, width) for s in ads)
        rows.append([T(minutes * 60), N(g), N(g - o), N(a)])
    print(table(["time", "gross / min", "net / min", "gross / min, with ads"], rows))

    print("\n### Task stages (ad-free, median time each stage is finished)\n")
    rows = []
    stages = max(t["StateID"] for t in free[0].d.tasks)
    for st in range(1, stages + 1):
        ts = [next((t for t, x in s.stage_log if x == st), None) for s in free]
        rows.append([st, median_time(ts)])
    print(table(["stage", "finished"], rows))

    print("\n### Hour by hour (ad-free, seed 1)\n")
    s = free[0]
    print(table(["", "value"], [
        ["customers arriving", s.arrivals],
        ["of them prize winners", f"{s.winners_total} ({s.winners_total / s.arrivals:.0%})"],
        ["prestige at the end", int(s.prestige)],
        ["average visit", f"{sum(s.visit_times) / len(s.visit_times):.0f} s"],
        ["cards sold", s.cards_sold],
        ["research items finished", f"{len(s.research_log)} of {len(s.d.items)}"],
        ["diamonds earned", json.dumps(s.diamond_earned)],
        ["diamonds spent", json.dumps(s.diamond_spent)],
        ["offices at the end", json.dumps(s.office_level)],
        ["food share of takings", f"{s.earned_food / s.earned:.1%}"],
        ["money by source", json.dumps({k: N(v) for k, v in s.earned_by.items()})],
        ["money spent", json.dumps({k: N(v) for k, v in s.spent.items()})],
    ]))
    print("\n### Offline income and bonus panels (ad-free, seed 1, on the hour)\n")
    rows = []
    for snap in s.snapshots:
        if round(snap["t"] / 3600) in (1, 2, 4, 6, 8, 10, 12, 15):
            h = round(snap["t"] / 3600)
            inc = window(s.minute_income, h * 60, 30)
            rows.append([f"{h} h", N(snap["A"]), snap["C"], snap["Q"], snap["L"], N(snap["F"]),
                         N(snap["offline_per_min"]), N(snap["offline_per_min"] * 120),
                         N(snap["base"] * 1.5), N(inc)])
    print(table(["time", "A", "C", "Q", "L", "F", "offline / min", "offline, 2 h cap",
                 "VIP bonus", "takings / min"], rows))
    a = ads[0]
    print("\nWith ads (seed 1): diamonds earned", json.dumps(a.diamond_earned), "spent",
          json.dumps(a.diamond_spent))


if __name__ == "__main__":
    main()
