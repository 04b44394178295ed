#!/usr/bin/env python3
"""Plays the first minute of a new game through `scratchworks --drive`, as a curious player
would: waits for the shop to come up, reads the screen, taps every button it offers once, taps
the first counter, pans the view, and lets the minute run out. Prints what it saw and did, and
what the save holds at the end.

    python3 tools/drive/first_minute.py [--seed N] [--windowed] [--screenshot FILE]

--windowed needs a display (xvfb-run -s '-screen 0 1280x1920x24' ...); --screenshot then writes
the last frame.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive, DriveError  # noqa: E402

MINUTE = 60.0


def show(label, items):
    print("%s:" % label)
    for item in items:
        extra = "" if item.get("enabled", True) else "  (greyed)"
        print("  %-70s %r%s" % (item["path"], item["text"], extra))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--windowed", action="store_true")
    parser.add_argument("--screenshot")
    parser.add_argument("--binary")
    args = parser.parse_args()

    game = Drive(binary=args.binary, seed=args.seed, headless=not args.windowed,
                 size=(540, 960) if args.windowed else None)
    try:
        play(game, args)
    finally:
        code = game.quit()
    print("the game saved and exited with", code)
    return code


def play(game, args):
    # The loading panel's time, then the first thing to press.
    game.step(2)
    first = game.step_until(lambda g: g.widgets(), within=20)
    show("On the screen", first)
    show("Texts", game.texts())

    tapped = set()
    for widget in first:
        if widget["enabled"] and widget["path"] not in tapped:
            tapped.add(widget["path"])
            try:
                answer = game.tap(path=widget["path"])
                print("tapped %s (the press went to %s)" % (widget["path"], answer["hit"]))
            except DriveError as refused:
                print("could not tap %s: %s" % (widget["path"], refused))
            game.step(1)

    try:
        answer = game.tap_world("Counter_1")
        print("tapped the first counter at %s (the press went to %s)"
              % (answer["at"], answer["hit"] or "the world"))
    except DriveError as refused:
        print("could not tap the first counter: %s" % refused)
    game.step(3)
    game.drag((540, 1100), (540, 800), seconds=0.5)
    print("panned the view up")

    now = game.step(0)["real_seconds"]
    end = game.step(max(0.0, MINUTE - now))
    print("a minute in: game time %.1f s, the player's clock at %s"
          % (end["game_seconds"], end["wall_clock"]))
    show("On the screen", game.widgets())
    stored = game.keys()
    print("the save holds %d keys: %s" % (len(stored), json.dumps(game.get(*stored) if stored else {},
                                                               ensure_ascii=False)))
    if args.screenshot:
        game.screenshot(os.path.abspath(args.screenshot))
        print("screenshot written to", args.screenshot)
    summary = game.summary()
    print("summary: %d frames, %d objects, %s customers" % (
        summary["frames"], summary["objects"],
        json.dumps(summary.get("floor", {}).get("customers", {}))))


if __name__ == "__main__":
    sys.exit(main())
