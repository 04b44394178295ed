#!/usr/bin/env python3
"""Plays the newbie tutorial of a new game as a player who only does what it is shown: it taps
where the strong finger points and taps the dialogue bubble to read on, nothing else, until the
first stage is over ("FinishGuidance"). Fails when the stage does not end within 15 minutes of
game time, or stands still (no finger, no dialogue, no milestone) for two minutes. Prints each
step it took and the game time the stage took.

    python3 tools/drive/guide_check.py [--binary PATH] [--seed N] [--windowed] [--shots DIR]

How a client follows the tutorial (docs/drive.md):
- the strong finger is the widget "UIFinger/Finger" in `widgets`: tap the middle of its rect;
- the dialogue is the text "UIDialog/Dialog/txtMsg" in `texts`: a tap anywhere (here: the middle
  of that text's rect) finishes the line being typed, the next tap shows the next line.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive  # noqa: E402

FINGER = "UIFinger/Finger"
DIALOG_TEXT = "UIDialog/Dialog/txtMsg"
LIMIT = 15 * 60.0
STILL = 120.0
MILESTONES = ["GetOff", "Paper", "CanUnlockPipeline", "UnlockPipeline", "Card", "CardFinish",
              "PutCard", "Buy", "Close", "FinishGuidance"]


def middle(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def finger(game):
    for w in game.widgets():
        if w["path"] == FINGER:
            return w
    return None


def dialog_line(game):
    for t in game.send("texts")["texts"]:
        if t["path"] == DIALOG_TEXT:
            return t
    return None


def follow(game, shots=None, say=print):
    """Follows the newbie stage to its end; answers the game seconds it took, or None."""
    start = game.step(0.5)["game_seconds"]
    seen = {}
    last_change = start
    shot = 0
    while True:
        now = game.step(0)["game_seconds"]
        values = game.get(*MILESTONES)
        for key in MILESTONES:
            if values.get(key) and key not in seen:
                seen[key] = now
                last_change = now
                say("%7.1f s  %s" % (now - start, key))
        if values.get("FinishGuidance"):
            return now - start
        if now - start > LIMIT or now - last_change > STILL:
            say("stuck at %.1f s; milestones so far: %s" % (now - start, sorted(seen)))
            return None
        hand = finger(game)
        if hand:
            game.step(0.3)  # it fades in and takes its place
            hand = finger(game) or hand
            x, y = middle(hand["rect"])
            answer = game.tap(x=x, y=y)
            say("%7.1f s  finger at (%.0f, %.0f) -> %s" % (now - start, x, y, answer["hit"]))
            if shots:
                shot += 1
                game.screenshot(os.path.join(shots, "finger_%02d.png" % shot))
            last_change = now
            game.step(0.6)  # the finger closes, the next step sets up
            continue
        line = dialog_line(game)
        if line:
            if line["text"]:
                say("%7.1f s  says: %s" % (now - start, line["text"]))
            x, y = middle(line["rect"])
            game.tap(x=x, y=y)  # the line completes ...
            game.step(0.2)
            game.tap(x=x, y=y)  # ... and the next one starts
            last_change = now
            game.step(0.4)
            continue
        game.step(0.5)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--binary", help="the scratchworks to drive (default: this checkout's)")
    parser.add_argument("--windowed", action="store_true", help="needs a display (xvfb-run)")
    parser.add_argument("--shots", help="a screenshot after each finger press (windowed)")
    parser.add_argument("--log", help="write the game's log here")
    args = parser.parse_args()
    with Drive(binary=args.binary, seed=args.seed, headless=not args.windowed, log=args.log,
               size=(540, 960) if args.windowed else None) as game:
        took = follow(game, shots=args.shots)
        if took is None:
            print("FAIL: the newbie stage did not finish")
            return 1
        print("newbie stage finished in %.1f s of game time" % took)
        return 0


if __name__ == "__main__":
    sys.exit(main())
