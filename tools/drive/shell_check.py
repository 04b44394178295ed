#!/usr/bin/env python3
"""Checks the interface shell on the real game, as a player would, through `--drive`:

  a new game shows the loading bar, then the HUD over the shop with the right currencies;
  the settings button opens the settings panel, a language row switches every text, Escape
  closes it; twenty changes of the music switch reveal the developer button, whose panel sets
  the money; the HUD's money text and the save's "Money" key then agree.

    python3 tools/drive/shell_check.py [--binary B] [--windowed --shots DIR]

Exits 1 naming the first step that did not hold. --windowed (needs a display, e.g. xvfb-run)
also writes a screenshot of each step into DIR.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive, DriveError  # noqa: E402
from guide_check import follow  # noqa: E402

HUD_MONEY = "UIMain/Bg/rtMoney/texMoney"


def text_at(game, path):
    for t in game.texts():
        if t["path"] == path:
            return t["text"]
    return None


def check(condition, what):
    if not condition:
        raise DriveError("did not hold: " + what)
    print("ok  " + what)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary")
    parser.add_argument("--windowed", action="store_true")
    parser.add_argument("--shots", default="")
    parser.add_argument("--size", default="540x960")
    args = parser.parse_args()
    size = tuple(int(v) for v in args.size.split("x"))
    shots = []

    def shot(game, name):
        if args.windowed and args.shots:
            path = os.path.join(args.shots, name + ".png")
            game.screenshot(path)
            shots.append(path)

    with Drive(binary=args.binary, seed=7, headless=not args.windowed, size=size) as game:
        game.step(0.5)
        check(game.widget("UILoading/Bg/sliderProgress") is not None, "the loading bar shows")
        check(text_at(game, "UILoading/Bg/texProgress").endswith("%"), "it reads a percentage")
        shot(game, "1-loading")
        game.wait_for_widget("UIMain/Bg/bntSettines", within=6)
        game.step(0.5)
        check(game.widget("UILoading/Bg/sliderProgress") is None, "the loading bar is gone")
        check(text_at(game, HUD_MONEY) == "200", "the HUD shows a new game's 200 money")
        check(text_at(game, "UIMain/Bg/rtDiamond/texDiamond") is not None, "and its diamonds")
        shot(game, "2-hud")
        # A new game teaches itself first: its mask keeps the HUD's buttons until it ends.
        check(follow(game, say=lambda *_: None) is not None, "the newbie tutorial can be followed")

        game.tap("UIMain/Bg/bntSettines")
        game.step(1)
        check(game.widget("UISettingPanel/Bg/bntClose") is not None, "settings opens from the HUD")
        before = {t["path"]: t["text"] for t in game.texts()}
        shot(game, "3-settings")
        game.tap("UISettingPanel/Bg/Languages/Content/Chinese")
        game.step(0.2)
        after = {t["path"]: t["text"] for t in game.texts()}
        changed = [p for p in before if p in after and before[p] != after[p]]
        check(len(changed) >= 3, "choosing 简体中文 switches the texts (%d changed)" % len(changed))
        check(game.get("Language") is not None, "and the language is kept in the save")
        shot(game, "4-settings-chinese")
        game.key("Escape")
        game.step(0.6)
        check(game.widget("UISettingPanel/Bg/bntClose") is None, "Escape closes settings")
        check(game.widget("btnGM") is None, "the developer button is not there yet")

        game.tap("UIMain/Bg/bntSettines")
        game.step(1)
        for _ in range(20):
            game.tap("UISettingPanel/Bg/Rows/Music/togMusic")
        developer = game.widget("btnGM")
        check(developer is not None and developer.get("visible") is False,
              "twenty music changes reveal the hidden developer button")
        game.key("Escape")
        game.step(0.6)
        game.tap("btnGM")
        game.step(0.5)
        check(game.widget("objGMPanel/Connect/MoneyRow/btnSet") is not None,
              "the developer panel opens")
        game.tap("objGMPanel/Connect/MoneyRow/Money")
        game.type("1500")
        game.tap("objGMPanel/Connect/MoneyRow/btnSet")
        game.step(0.2)
        shot(game, "5-developer")
        check(str(game.get("Money")) == "1500", "the developer panel sets the money")
        game.tap("objGMPanel/btnClose")
        game.step(0.5)
        check(text_at(game, HUD_MONEY) == "1.5K", "the HUD's money text agrees with the save")
        shot(game, "6-hud-after")
    for path in shots:
        print("screenshot " + path)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except DriveError as e:
        print("FAILED: %s" % e)
        sys.exit(1)
