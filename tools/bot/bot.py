#!/usr/bin/env python3
"""Plays the whole game through `scratchworks --drive`, headless, as a committed player: from a
fresh save it follows the tutorial's fingers, then looks after the shop once a game minute
(player.py), spends a night away and collects the offline income, and logs every minute and
every milestone as JSON lines (journal.py). report.py turns the logs into docs/balance/.

    tools/bot/run [--hours 15 | --minutes M] [--after-tutorial] [--seed 1] [--ads | --no-ads]
                  [--out DIR] [--binary B]
                  [--night-after H] [--night-hours 8] [--skip-tutorial-save]

--skip-tutorial-save starts from a save written by tools/devsave, with the tutorial counted as
done (a developer's shortcut while the tutorial is being built; never the default).
Exits 0 after the hours played, 2 on a soft-lock (nothing affordable and no income for 30 game
minutes), 1 when the game refused or ended.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from journal import Journal, MILESTONE_KEYS  # noqa: E402
from player import Player  # noqa: E402
from shop import Shop, DriveError  # noqa: E402
import tutorial  # noqa: E402

SOFT_LOCK = 30 * 60.0
# No takings for this long is worth a look at the screen before it becomes a soft-lock.
QUIET_LOOK = 10 * 60.0
MINUTE = 60.0


def parse(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--hours", type=float, default=15.0, help="game hours to play")
    p.add_argument("--minutes", type=float, help="game minutes to play (instead of --hours)")
    p.add_argument("--after-tutorial", action="store_true",
                   help="count the game time to play from the end of the newbie stage")
    p.add_argument("--seed", type=int, default=1)
    ads = p.add_mutually_exclusive_group()
    ads.add_argument("--ads", dest="ads", action="store_true", help="watch every advert offered")
    ads.add_argument("--no-ads", dest="ads", action="store_false", help="never watch adverts")
    p.set_defaults(ads=False)
    p.add_argument("--out", help="folder for the log (default: a temporary one)")
    p.add_argument("--binary", help="the scratchworks to drive (default: drive.py's choice)")
    p.add_argument("--night-after", type=float, default=6.0,
                   help="game hours played before the night away (0: none)")
    p.add_argument("--night-hours", type=float, default=8.0)
    p.add_argument("--skip-tutorial-save", action="store_true",
                   help="start from a devsave save past the tutorial instead of a fresh one")
    p.add_argument("--keys", help="the save-key table for devsave")
    p.add_argument("--data-dir", help="play with another data folder (trying a balance change)")
    p.add_argument("--quiet", action="store_true")
    return p.parse_args(argv)


def write_dev_save(save_dir, keys):
    """The state a new player has right after the tutorial: the first kind on the shelf, the
    money of the first sales; the later tutorials too, which need the guide to run."""
    cmd = [sys.executable, os.path.join(HERE, "..", "devsave", "devsave.py"), save_dir,
           "--cards", "98", "--money", "211", "--later-guides-done"]
    if keys:
        cmd += ["--keys", keys]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)


def follow_tutorial(shop, journal, say, within=30 * 60.0):
    """A fresh save: presses what the fingers point at and taps the dialogues on until the
    first stage is done."""
    while shop.now() < within:
        if shop.get("FinishGuidance"):
            return True
        did = tutorial.follow_once(shop)
        if did:
            journal.event(shop.now(), "tutorial", did=did)
        else:
            shop.step(0.5)
    say("the tutorial did not finish within %d game minutes" % (within / 60))
    return False


def snapshot(shop, player, out, name, journal, say):
    """What the shop showed when its takings stopped: the summary (lines, shelves, paper, the
    floor), every text on the screen and the paper count, in one JSON file beside the log."""
    path = os.path.join(out, "%s-quiet-%dm.json" % (name, shop.now() / 60))
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"t": shop.now(), "summary": shop.summary(),
                   "texts": [[t["path"], t["text"]] for t in shop.texts("")],
                   "widgets": [w["path"] for w in shop.widgets()],
                   "counters": player.probe_counters()},
                  f, ensure_ascii=False, indent=1)
    journal.event(shop.now(), "quiet", snapshot=os.path.basename(path))
    say("%6.1f min  no takings for %d minutes: %s" % (shop.now() / 60, QUIET_LOOK / 60, path))


def play(args, say):
    out = args.out or tempfile.mkdtemp(prefix="sw-bot-")
    os.makedirs(out, exist_ok=True)
    name = "seed%d-%s" % (args.seed, "ads" if args.ads else "noads")
    save_dir = os.path.join(out, "save-" + name)  # one per run: runs may share --out
    shutil.rmtree(save_dir, ignore_errors=True)  # every run starts a new game
    os.makedirs(save_dir)
    journal = Journal(os.path.join(out, name + ".jsonl"),
                      {"seed": args.seed, "ads": args.ads, "hours": args.hours,
                       "skip_tutorial_save": args.skip_tutorial_save})
    if args.skip_tutorial_save:
        write_dev_save(save_dir, args.keys)
    shop = Shop(args.binary, save_dir, args.seed, log_file=os.path.join(out, name + ".log"),
                data_dir=args.data_dir)
    end = (args.minutes * 60.0) if args.minutes is not None else args.hours * 3600.0
    night_at = args.night_after * 3600.0 if args.night_after else None
    wall_start = time.time()
    player = Player(shop, args.ads, journal)
    result = 0
    try:
        shop.step(4.0)  # the loading panel
        if not args.skip_tutorial_save:
            if follow_tutorial(shop, journal, say):
                journal.event(shop.now(), "newbie stage done")
            else:
                result = 1
        if args.after_tutorial:
            end += shop.now()
        last_income_at = shop.now()
        last_action_at = shop.now()
        last_earned = None
        looked_at_quiet = False
        while result == 0 and shop.now() < end:
            minute_start = shop.now()
            acted = player.play()
            if acted:
                last_action_at = shop.now()
            spent_in_moves = shop.now() - minute_start
            shop.step(max(1.0, MINUTE - spent_in_moves))
            summary = shop.summary()
            floor = summary.get("floor", {})
            earned = floor.get("money_earned", 0.0)
            # money_earned restarts with each session
            income = earned - last_earned if last_earned is not None and earned >= last_earned \
                else earned if last_earned is not None else 0.0
            last_earned = earned
            if income > 0:
                last_income_at = shop.now()
                looked_at_quiet = False
            elif shop.now() - last_income_at >= QUIET_LOOK and not looked_at_quiet:
                looked_at_quiet = True
                snapshot(shop, player, out, name, journal, say)
            player.income = income
            money, diamonds, prestige = shop.wallet()
            journal.minute(shop.now(), money, diamonds, prestige, income, player.bought,
                           visits=floor.get("visits"), watchdog=floor.get("watchdog_moves"),
                           cars=floor.get("cars", {}).get("parked"),
                           bills=floor.get("bills_paid"), prizes=floor.get("prizes_claimed"),
                           empty_handed=floor.get("left_empty_handed"),
                           wall=round(time.time() - wall_start, 1))
            for m in journal.check_milestones(shop.now(), shop.get(*MILESTONE_KEYS)):
                say("%6.1f min  %s" % (shop.now() / 60, m))
            quiet_for = shop.now() - max(last_income_at, last_action_at)
            if quiet_for >= SOFT_LOCK:
                journal.event(shop.now(), "soft-lock", money=money, diamonds=diamonds)
                say("soft-lock at %.1f min: nothing bought and no income for 30 minutes"
                    % (shop.now() / 60))
                result = 2
            if night_at is not None and shop.now() >= night_at:
                night_at = None
                before = shop.wallet()[0]
                shop.night_away(args.night_hours * 3600.0)
                last_earned = None
                shop.step(4.0)
                player.clear_screen()
                after = shop.wallet()[0]
                journal.event(shop.now(), "night away", hours=args.night_hours,
                              money_before=before, money_after=after)
                say("back after %g h away: money %.0f -> %.0f" % (args.night_hours, before,
                                                                  after))
    except DriveError as e:
        say("the game refused or ended: %s" % e)
        result = 1
    finally:
        played = shop.now()
        shop.quit()
        journal.close(played=round(played, 1), wall_seconds=round(time.time() - wall_start, 1),
                      result=result)
    say("played %.1f game minutes in %.0f s (log %s)" % (played / 60, time.time() - wall_start,
                                                          journal.file.name))
    return result


def main(argv=None):
    args = parse(sys.argv[1:] if argv is None else argv)
    say = (lambda *_: None) if args.quiet else (lambda text: print(text, flush=True))
    return play(args, say)


if __name__ == "__main__":
    sys.exit(main())
