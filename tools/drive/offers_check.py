#!/usr/bin/env python3
"""Checks the rewarded offers on the real game through `--drive`, on a save past the first
tutorial (written by tools/devsave): the free-cash button slides in on its cool-down, its panel
opens, the house advert can be skipped (nothing granted) or watched to its end (the shown amount
granted once); then the customer boost raises the cars the lot takes in the run summary for
exactly its duration.

    python3 tools/drive/offers_check.py [--binary B] [--keys build/<preset>/generated/save-keys.json]
"""
import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from drive import Drive, DriveError  # noqa: E402

HUD = "UIMain/Bg/rtGuideFinish/"


def check(condition, what):
    if not condition:
        raise DriveError("did not hold: " + what)
    print("ok  " + what)


def text_at(game, path):
    for t in game.texts():
        if t["path"] == path:
            return t["text"]
    return None


def money(game):
    """The purse apart from the bills customers paid meanwhile: the shop keeps serving while an
    advert plays, and a bill landing in a check's window is not the offer's doing."""
    return float(game.get("Money")) - game.summary()["floor"]["money_earned"]


def watch_to_the_end(game):
    game.wait_for_widget("UIHouseAd/btnSkip", within=3)
    game.wait_for_widget("UIHouseAd/btnClose", within=20)
    game.tap("UIHouseAd/btnClose")
    game.step(0.2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary")
    parser.add_argument("--keys", help="the save-key table for devsave (default: the newest build's)")
    args = parser.parse_args()
    save = tempfile.mkdtemp(prefix="sw-offers-")
    devsave = [sys.executable, os.path.join(HERE, "..", "devsave", "devsave.py"), save,
               "--office-level", "3"]
    if args.keys:
        devsave += ["--keys", args.keys]
    subprocess.run(devsave, check=True, stdout=subprocess.DEVNULL)
    # A known purse, so every change shows in the save's "Money".
    with sqlite3.connect(os.path.join(save, "prefs.db")) as db:
        db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('Money', 2, '1000')")

    with Drive(binary=args.binary, save_dir=save, seed=5) as game:
        game.wait_for_widget("UIMain/Bg/bntSettines", within=8)
        check(game.widget(HUD + "RightOffers/bntFreeNote") is None, "no free cash at the start")
        game.wait_for_widget(HUD + "RightOffers/bntFreeNote", within=60)
        print("    it slid in at %.1f s of play" % game.step(0)["game_seconds"])
        game.tap(HUD + "RightOffers/bntFreeNote")
        game.step(1)
        shown = text_at(game, "UIFREECASH/Bg/bntAdsGet/texAdsPrice")
        check(shown is not None, "its panel opens, offering %s for an advert" % shown)

        before = money(game)
        game.tap("UIFREECASH/Bg/bntAdsGet")
        game.wait_for_widget("UIHouseAd/btnSkip", within=3)
        game.step(2)
        game.tap("UIHouseAd/btnSkip")
        game.step(1)
        check(money(game) == before, "a skipped advert grants nothing")

        game.step(9)  # the next advert loads
        if game.widget("UIFREECASH/Bg/bntAdsGet") is None:  # the panel closed with the skip
            game.wait_for_widget(HUD + "RightOffers/bntFreeNote", within=120)
            game.tap(HUD + "RightOffers/bntFreeNote")
            game.step(1)
            shown = text_at(game, "UIFREECASH/Bg/bntAdsGet/texAdsPrice")
        before = money(game)
        game.tap("UIFREECASH/Bg/bntAdsGet")
        watch_to_the_end(game)
        game.step(3)  # the coins fly to the wallet
        gained = money(game) - before
        check(abs(gained - float(shown)) < 1e-6, "watched to the end it grants the shown %s" % shown)
        game.step(5)
        check(abs(money(game) - before - gained) < 1e-6, "once")

        allowed = game.summary()["floor"]["cars"]["allowed"]
        game.wait_for_widget(HUD + "LeftOffers/bntBoost", within=200)
        game.tap(HUD + "LeftOffers/bntBoost")
        game.step(1)
        game.tap("UIBOOSTCUSTOMER/Bg/bntGet")
        watch_to_the_end(game)
        start = game.step(0)["game_seconds"]
        boosted = game.summary()["floor"]
        check(boosted["boosts"]["customers"] and boosted["cars"]["allowed"] > allowed,
              "the customer boost lets %d cars in instead of %d"
              % (boosted["cars"]["allowed"], allowed))
        game.step(118)
        check(game.summary()["floor"]["boosts"]["customers"], "still on just before two minutes")
        game.step(3)
        after = game.summary()["floor"]
        check(not after["boosts"]["customers"] and after["cars"]["allowed"] == allowed,
              "and off again after two minutes (%.0f s)" % (game.step(0)["game_seconds"] - start))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except DriveError as e:
        print("FAILED: %s" % e)
        sys.exit(1)
