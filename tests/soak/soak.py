#!/usr/bin/env python3
"""One soak run of the shop: a save at a given office level, cashier count and number of food
areas, run headless for a stretch of game time. The floor must keep serving to the end, no agent
may need the watchdog, and the wallet must hold exactly the bills the cashiers took.

    soak.py GAME DEVSAVE --office-level L --cashiers C --food F --seed S --seconds N
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

START_MONEY = 200  # a fresh save's money
WATCHDOG_ALLOWANCE = 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("devsave")
    parser.add_argument("--office-level", type=int, required=True)
    parser.add_argument("--cashiers", type=int, required=True)
    parser.add_argument("--food", type=int, required=True)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--seconds", type=int, required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as save:
        subprocess.run([sys.executable, args.devsave, save, "--office-level",
                        str(args.office_level), "--cashiers", str(args.cashiers),
                        "--food", str(args.food)], check=True, stdout=subprocess.DEVNULL)
        run = subprocess.run([args.game, "--headless", "--seconds", str(args.seconds), "--seed",
                              str(args.seed), "--summary", "--save-dir", save],
                             capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stderr[-4000:])
        return fail("the game exited with %d" % run.returncode)
    summary = json.loads(run.stdout.strip().splitlines()[-1])
    floor = summary["floor"]
    tens = floor["bills_per_ten_minutes"]
    print("visits per hour %.0f, bills per ten minutes %s, longest waits %s" %
          (floor["visits_per_hour"], tens, floor["longest_waits"]))

    problems = []
    # A healthy floor needs no watchdog: any move it made names a place where walkers stick.
    if floor["watchdog_moves"] > WATCHDOG_ALLOWANCE:
        watchdog = [l for l in run.stderr.splitlines() if "看门狗" in l]
        problems.append("the watchdog moved %d agents on:\n  %s" %
                        (floor["watchdog_moves"], "\n  ".join(watchdog[:5])))
    # Past the first ten minutes (the first cars are still arriving) every ten minutes serve
    # about as many as the others: a floor that jams shows as a last ten that falls away.
    steady = tens[1:-1] or tens[:1]
    mean = sum(steady) / len(steady)
    if tens[-1] == 0 or tens[-1] < 0.6 * mean:
        problems.append("the last ten minutes took %d bills against %.1f before" %
                        (tens[-1], mean))
    money = summary["wallet"]["money"]
    if money != START_MONEY + floor["money_earned"]:
        problems.append("the wallet holds %s, the bills came to %s" %
                        (money - START_MONEY, floor["money_earned"]))
    if floor["left_empty_handed"] != 0:
        problems.append("%d shoppers left empty-handed with cards on the shelf" %
                        floor["left_empty_handed"])
    if floor["watchdog_moves"]:
        print("watchdog moves: %d" % floor["watchdog_moves"])
    for problem in problems:
        fail(problem)
    if problems:
        return 1
    print("1 passed, 0 failed")
    return 0


def fail(message):
    print("soak: " + message, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
