#!/usr/bin/env python3
"""The flow of play, checked from outside: a short bot session on this build, from a new game:
the newbie stage by its fingers, then ten minutes of play, which must earn money, buy the second
counter and line by their price buttons, start research, claim a task reward and pass the lotto
stage, with no soft-lock, no stuck customer and no refused command.

    python3 tools/bot/bot_check.py --binary B [--keys save-keys.json] [--minutes 10]
                                   [--from-dev-save]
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
    parser.add_argument("--minutes", type=float, default=10.0,
                        help="game minutes played after the newbie stage")
    parser.add_argument("--from-dev-save", action="store_true",
                        help="start from a devsave save past the tutorial instead")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="sw-botcheck-") as out:
        return check_session(args, out)


def check_session(args, out):
    argv = ["--minutes", str(args.minutes), "--after-tutorial", "--seed", "3", "--no-ads",
            "--out", out, "--binary", args.binary, "--night-after", "0", "--quiet"]
    if args.from_dev_save:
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

    started = [r["t"] for r in records if r.get("what") == "newbie stage done"]
    check(code == 0, "the session ran to its end (exit %d)" % code)
    if not args.from_dev_save:
        check(bool(started), "the newbie stage was followed to its end")
    check(minutes and minutes[-1]["t"] >= (started or [0])[0] + args.minutes * 60 - 61,
          "%g minutes were played after it" % args.minutes)
    check(sum(r["income_per_min"] for r in minutes) > 0, "the shop took money")
    check(minutes and minutes[-1]["visits"] > 0 and minutes[-1]["watchdog"] == 0,
          "customers visited and none was stuck")
    for name in ("counter 2", "line 2"):
        check(name in milestones, "%s was bought by its price button" % name)
    check("tutorial 乐透台引导" in milestones, "the lotto stage was followed to its end")
    check(any(b.startswith("research ") for b in bought), "research was started")
    check(any(b == "task reward" for b in bought), "a task reward was claimed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
