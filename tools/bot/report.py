#!/usr/bin/env python3
"""Turns bot logs (tools/bot/run's JSON lines) into the balance pictures and table of
docs/balance/: money and income over time (log scale) with and without adverts, the milestone
timeline, and a markdown table of milestone times (median and range over the seeds).

    python3 tools/bot/report.py LOG.jsonl... [--out docs/balance]
"""
import argparse
import json
import os
import statistics
import sys

try:
    import matplotlib
except ImportError:  # another Python first on the PATH: the system's has python3-matplotlib
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Milestones in the table, in the order a player meets them.
TABLE = (["counter %d" % k for k in range(2, 7)] + ["line %d" % k for k in range(2, 7)]
         + ["card Scratchcard_%d" % k for k in range(1, 31)]
         + ["Office_%d level %d" % (o, lv) for o in range(1, 6) for lv in range(1, 14)]
         + ["task stage %d" % s for s in range(1, 17)] + ["lotto stage"]
         + ["tutorial " + g for g in ("新手引导", "研究引导", "乐透台引导", "办公室引导")])


def load(path):
    run = {"minutes": [], "milestones": {}, "events": [], "start": {}, "end": {}}
    with open(path, encoding="utf-8") as f:
        for line in f:
            r = json.loads(line)
            kind = r.get("kind")
            if kind == "minute":
                run["minutes"].append(r)
            elif kind == "milestone":
                run["milestones"].setdefault(r["name"], r["t"])
            elif kind == "event":
                run["events"].append(r)
            elif kind == "start":
                run["start"] = r
            elif kind == "end":
                run["end"] = r
    run["ads"] = bool(run["start"].get("ads"))
    run["seed"] = run["start"].get("seed")
    return run


def hm(seconds):
    if seconds is None:
        return "—"
    m = int(round(seconds / 60.0))
    return "%dh%02dm" % (m // 60, m % 60)


def smooth(values, width=10):
    out = []
    for i in range(len(values)):
        window = values[max(0, i - width + 1):i + 1]
        out.append(sum(window) / len(window))
    return out


def plot_money(runs, out):
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 8), sharex=True)
    for run in runs:
        t = [m["t"] / 3600.0 for m in run["minutes"]]
        style = "-" if run["ads"] else "--"
        label = "seed %s, %s" % (run["seed"], "adverts" if run["ads"] else "no adverts")
        top.plot(t, [max(1.0, m["money"]) for m in run["minutes"]], style, label=label)
        bottom.plot(t, [max(1.0, v) for v in smooth([m["income_per_min"]
                                                     for m in run["minutes"]])], style,
                    label=label)
    top.set_yscale("log")
    top.set_ylabel("money in the wallet")
    bottom.set_yscale("log")
    bottom.set_ylabel("takings per minute (10-minute mean)")
    bottom.set_xlabel("game hours played")
    top.legend(fontsize=8)
    top.grid(True, which="both", alpha=0.3)
    bottom.grid(True, which="both", alpha=0.3)
    fig.suptitle("Money and takings, bot runs")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "money.png"), dpi=90)
    plt.close(fig)


def plot_timeline(runs, out):
    names = [n for n in TABLE if n.startswith(("counter", "line", "task stage"))]
    fig, ax = plt.subplots(figsize=(10, 7))
    for i, run in enumerate(runs):
        xs, ys = [], []
        for y, name in enumerate(names):
            t = run["milestones"].get(name)
            if t is not None:
                xs.append(t / 3600.0)
                ys.append(y + (i - len(runs) / 2) * 0.08)
        ax.plot(xs, ys, "o" if run["ads"] else "x", label="seed %s, %s" % (
            run["seed"], "adverts" if run["ads"] else "no adverts"))
    ax.set_yticks(range(len(names)))
    ax.set_yticklabels(names, fontsize=7)
    ax.set_xlabel("game hours played")
    ax.grid(True, alpha=0.3)
    ax.legend(fontsize=8)
    ax.set_title("Milestones, bot runs")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "milestones.png"), dpi=90)
    plt.close(fig)


def cell(times, runs_count):
    if not times:
        return "—"
    text = hm(statistics.median(times))
    if len(times) > 1:
        text += " (%s – %s)" % (hm(min(times)), hm(max(times)))
    if len(times) < runs_count:
        text += ", %d of %d runs" % (len(times), runs_count)
    return text


def table(runs):
    groups = [("no adverts", [r for r in runs if not r["ads"]]),
              ("adverts", [r for r in runs if r["ads"]])]
    lines = ["| milestone | " + " | ".join("%s (%d seeds)" % (g, len(rs)) for g, rs in groups)
             + " |", "|---|" + "---|" * len(groups)]
    for name in TABLE:
        cells = [cell([r["milestones"][name] for r in rs if name in r["milestones"]], len(rs))
                 for _, rs in groups]
        if all(c == "—" for c in cells):
            continue
        lines.append("| %s | %s |" % (name, " | ".join(cells)))
    lines.append("")
    for run in runs:
        end = run["end"]
        locks = [e for e in run["events"] if e.get("what") == "soft-lock"]
        last = run["minutes"][-1] if run["minutes"] else {}
        lines.append("- seed %s, %s: %s played in %.0f s of wall time%s; visits %s, watchdog "
                     "moves %s at the end" % (
                         run["seed"], "adverts" if run["ads"] else "no adverts",
                         hm(end.get("played")), end.get("wall_seconds", 0),
                         ", soft-lock at " + hm(locks[0]["t"]) if locks else "",
                         last.get("visits"), last.get("watchdog")))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", nargs="+")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "balance"))
    args = parser.parse_args()
    runs = sorted((load(p) for p in args.logs), key=lambda r: (r["ads"], r["seed"] or 0))
    os.makedirs(args.out, exist_ok=True)
    plot_money(runs, args.out)
    plot_timeline(runs, args.out)
    text = "# Milestone times, bot runs\n\nFrom `python3 tools/bot/report.py` over " \
           "`tools/bot/run` logs; game time played, median (range) over the seeds.\n\n" \
           "![money](money.png)\n\n![milestones](milestones.png)\n\n" + table(runs)
    with open(os.path.join(args.out, "milestones.md"), "w", encoding="utf-8") as f:
        f.write(text)
    print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
