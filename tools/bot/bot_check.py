#!/usr/bin/env python3
"""The flow of play, checked from outside: a short bot session on this build (the tutorial's
fingers on a fresh save once the tutorial runs, else from the dev save past it, then minutes of
play), which must earn money, buy the second counter by its price button, a new card kind through the counter's
panel and order it, claim a task reward and order paper, with no soft-lock and no refused command.

    python3 tools/bot/bot_check.py --binary B [--keys save-keys.json] [--minutes 9]
"""
import argparse
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bot  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--keys")
    parser.add_argument("--minutes", type=float, default=9.0)
    parser.add_argument("--fresh", action="store_true",
                        help="start from a fresh save and follow the tutorial")
    args = parser.parse_args()
    out = tempfile.mkdtemp(prefix="sw-botcheck-")
    argv = ["--minutes", str(args.minutes), "--seed", "3", "--no-ads", "--out", out,
            "--binary", args.binary, "--night-after", "0", "--quiet"]
    if not args.fresh:
        argv.append("--skip-tutorial-save")
    if args.keys:
        argv += ["--keys", args.keys]
    code = bot.main(argv)
    records = [json.loads(line) for line in open(os.path.join(out, "seed3-noads.jsonl"),
                                                 encoding="utf-8")]
    minutes = [r for r in records if r["kind"] == "minute"]
    bought = [b for r in minutes for b in r["bought"]]
    milestones = {r["name"] for r in records if r["kind"] == "milestone"}
    failures = []

    def check(condition, what):
        print(("ok  " if condition else "FAILED  ") + what)
        if not condition:
            failures.append(what)

    check(code == 0, "the session ran to its end (exit %d)" % code)
    check(minutes and minutes[-1]["t"] >= args.minutes * 60 - 61,
          "%g minutes were played" % args.minutes)
    check(sum(r["income_per_min"] for r in minutes) > 0, "the shop took money")
    check(minutes and minutes[-1]["visits"] > 0 and minutes[-1]["watchdog"] == 0,
          "customers visited and none was stuck")
    check("counter 2" in milestones, "the second counter was bought by its price button")
    check("card Scratchcard_2" in milestones, "a second card kind was bought")
    check(any(b.startswith("research ") for b in bought), "research was started")
    check(any(b == "task reward" for b in bought), "a task reward was claimed")
    check(any(b == "paper" for b in bought), "paper was ordered")
    check(any(b.startswith("order ") for b in bought), "cards were ordered")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
