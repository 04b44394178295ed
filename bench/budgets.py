#!/usr/bin/env python3
"""The figures a player feels, each on one line beside its budget (docs: DESIGN.md's
performance budgets), measured on the whole shop at work: the save tools/devsave writes with
--whole-shop (six lines making, every counter and food area, the full car park, four cashiers, a
lotto draw running).

    bench/budgets.py BUILD_DIR [--floor-json FILE] [--runs N]

- logic per frame: the in-process floor bench (bench_floor, boosts on) from its JSON, and the
  real executable headless (boosts off: the HUD clears them at every start);
- the logic cost at two and four customers a car, against one (the car park holds 30 cars at
  most, so the bench lets out more passengers from each);
- the rendered frame at 1080x1920 at each quality level, windowed under Xvfb;
- cold start to the first drawn frame, and the peak resident memory windowed and headless.
The headless run must really serve: visits climbing, no watchdog move, all six lines producing.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEVSAVE = os.path.join(ROOT, "tools", "devsave", "devsave.py")
HEADLESS_SECONDS = 600
WINDOWED_SECONDS = 30
SCREEN = "1080x1920"

rows = []


def row(what, figure, budget, ok):
    rows.append((what, figure, budget, "ok" if ok else "OVER"))
    print("%-58s %-24s %-26s %s" % rows[-1], flush=True)


def whole_shop(keys):
    folder = tempfile.mkdtemp(prefix="sw-budgets-")
    subprocess.run([sys.executable, DEVSAVE, folder, "--whole-shop", "--keys", keys], check=True,
                   stdout=subprocess.DEVNULL)
    return folder


def start_display():
    """An X server of our own for the windowed runs, started once so no run waits for it."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1080x1920x24",
                               "-nolisten", "tcp"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    number = server.stdout.readline().strip()
    if not number:
        server.kill()
        return None, None
    return server, ":" + number


def run_game(game, keys, extra, display=None):
    """One run on a fresh copy of the whole shop: (summary, seconds to the first frame)."""
    save = whole_shop(keys)
    args = [game, "--seed", "1", "--summary", "--save-dir", save] + extra
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    if display:
        env["DISPLAY"] = display
    start = time.monotonic()
    game_run = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                encoding="utf-8", env=env)
    first_frame = None
    errors = []
    for line in game_run.stderr:
        if first_frame is None and "first frame on screen" in line:
            first_frame = time.monotonic() - start
        errors.append(line)
    out = game_run.stdout.read()
    game_run.wait()
    shutil.rmtree(save, ignore_errors=True)
    if game_run.returncode != 0:
        sys.exit("budgets: %s exited %d:\n%s" % (" ".join(args), game_run.returncode,
                                                "".join(errors[-20:])))
    return json.loads(out.strip().splitlines()[-1]), first_frame


def floor_bench(path):
    with open(path, encoding="utf-8") as f:
        found = {}
        for b in json.load(f)["benchmarks"]:
            m = re.match(r"BM_WholeShopFrame/passengers:(\d+)", b["name"])
            if m and b.get("run_type", "iteration") == "iteration":
                found[int(m.group(1))] = b
        return found


def logic_rows(floor):
    one = floor.get(1)
    if not one:
        print("(no BM_WholeShopFrame figures in the floor bench's output)")
        return
    ms = one["real_time"] if one["time_unit"] == "ms" else one["real_time"] / 1e6
    row("logic per frame, whole shop, boosts on (bench_floor)", "%.3f ms" % ms,
        "<= 0.2 ms (aim 0.1)", ms <= 0.2)
    print("    served while timed: %d customers, %d cars, %d lines, %d visits ended, "
          "%d watchdog moves, lotto %s, %d boosts" %
          (one["customers"], one["cars"], one["lines"], one["visits"], one["watchdog"],
           "running" if one["lotto"] else "not running", one["boosts"]))
    for k in (2, 4):
        b = floor.get(k)
        if not b:
            continue
        ratio = b["real_time"] / one["real_time"]
        crowd = b["customers"] / max(one["customers"], 1)
        # The budget is growth no worse than linear: k times the customers for at most k times
        # the cost. The crowd a car park of k-passenger cars holds is what the run measured.
        row("logic at %d customers a car (%.1fx the crowd)" % (k, crowd), "%.2fx of 1" % ratio,
            "<= %.1fx (as the crowd)" % crowd, ratio <= crowd)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--floor-json", help="bench_floor's --benchmark_out JSON")
    parser.add_argument("--runs", type=int, default=3, help="runs of each whole-process figure")
    args = parser.parse_args()
    game = os.path.join(args.build, "scratchworks")
    keys = os.path.join(args.build, "generated", "save-keys.json")

    print("%-58s %-24s %-26s %s" % ("figure", "measured", "budget", ""))
    if args.floor_json:
        logic_rows(floor_bench(args.floor_json))

    headless = [run_game(game, keys, ["--headless", "--seconds", str(HEADLESS_SECONDS)])[0]
                for _ in range(args.runs)]
    mean = statistics.median(s["logic_ms"]["mean"] for s in headless)
    p99 = statistics.median(s["logic_ms"]["p99"] for s in headless)
    row("logic per frame, whole shop headless, %d s (mean)" % HEADLESS_SECONDS, "%.3f ms" % mean,
        "<= 0.2 ms (aim 0.1)", mean <= 0.2)
    print("    p99 %.3f ms; median of %d runs" % (p99, args.runs))
    floor = headless[0]["floor"]
    producing = sum(1 for line in headless[0]["lines"]
                    if any(o["state"] == "running" for o in line["orders"]))
    tens = floor["bills_per_ten_minutes"]
    serving = floor["visits"] > 0 and floor["watchdog_moves"] == 0 and producing == 6
    print("    served: %d visits, bills per ten minutes %s, %d watchdog moves, %d of 6 lines "
          "producing, %d cars" % (floor["visits"], tens, floor["watchdog_moves"], producing,
                                  floor["cars"]["reserved"]))
    if not serving:
        print("budgets: the whole shop did not serve; its figures prove nothing", file=sys.stderr)
    rss = statistics.median(s["peak_rss_mb"] for s in headless)
    row("resident memory, headless", "%.1f MB" % rss, "< 50 MB", rss < 50)

    server, display = start_display() if shutil.which("Xvfb") else (None, None)
    if not display:
        print("(no Xvfb: the windowed figures are left out)")
    else:
        print("    windowed: Xvfb with Mesa's software rasteriser (llvmpipe), %s, %d s of play "
              "each (the car park is still filling)" % (SCREEN, WINDOWED_SECONDS))
        starts, rss_windowed = [], []
        for quality in ("low", "mid", "high"):
            runs = [run_game(game, keys, ["--size", SCREEN, "--quality", quality, "--seconds",
                                          str(WINDOWED_SECONDS)], display=display)
                    for _ in range(args.runs if quality == "low" else 1)]
            median = statistics.median(s["frame_ms"]["median"] for s, _ in runs)
            p99 = statistics.median(s["frame_ms"]["p99"] for s, _ in runs)
            row("frame at %s, quality %s (llvmpipe): median" % (SCREEN, quality),
                "%.2f ms" % median, "<= 8 ms (aim 5)", median <= 8)
            row("frame at %s, quality %s (llvmpipe): p99" % (SCREEN, quality), "%.2f ms" % p99,
                "<= 8 ms (aim 5)", p99 <= 8)
            if quality == "low":
                starts = [first for _, first in runs if first is not None]
                rss_windowed = [s["peak_rss_mb"] for s, _ in runs]
        if starts:
            start_ms = statistics.median(starts) * 1000
            row("cold start to the first frame (windowed, quality low)", "%.0f ms" % start_ms,
                "< 300 ms", start_ms < 300)
            print("    from the process's start to the log line of its first swap; the file "
                  "cache is warm")
        rss = statistics.median(rss_windowed)
        row("resident memory, windowed (quality low)", "%.1f MB" % rss, "< 150 MB", rss < 150)
        server.terminate()
        server.wait()
    over = [r for r in rows if r[3] == "OVER"]
    print("%d figures, %d over budget" % (len(rows), len(over)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
