#!/usr/bin/env python3
"""Looks at the statistics panel of a shop that has been busy, as a player would, through
`--drive` in a window: the game starts on a copy of the save, plays a while so the income of
"now" is the shop's own, the HUD's chart button opens the panel, and its graphs must be
readable: a value axis that rises above nothing, the time axes' labels, a label under every
counter and source. Then the same in each language the settings offer, the panel's texts
changing with it. A screenshot of each.

    python3 tools/drive/stats_check.py --save DIR --shots OUT [--binary B] [--play SECONDS]

DIR is a save folder (make a busy one with tools/devsave/devsave.py DIR --whole-shop and a long
headless run on it); it is not changed. Needs a display (xvfb-run). Exits 1 naming the first
thing that did not hold."""
import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive, DriveError  # noqa: E402

PANEL = "UIStatistics/Bg/"
CHART_BUTTON = "UIMain/Bg/bntStats"
CLOSE = PANEL + "btnClose"
GRAPHS = ("LastHour", "LastDay", "Visits", "Sold", "Share")
# The settings' language rows, in the order they are looked at.
LANGUAGES = ("English", "Chinese", "ChineseTraditional", "Japanese", "Korean")


def check(condition, what):
    if not condition:
        raise DriveError("did not hold: " + what)
    print("ok  " + what)


def panel_texts(game):
    return {t["path"][len(PANEL):]: t["text"] for t in game.texts()
            if t["path"].startswith(PANEL)}


def open_panel(game):
    game.tap(path=CHART_BUTTON)
    game.step(1)
    texts = panel_texts(game)
    check(texts, "the chart button opens the statistics")
    return texts


def close_panel(game):
    game.tap(path=CLOSE)
    game.step(1)


def look(texts, language):
    """The graphs' labels as drawn; answers the hour graph's axis top as shown."""
    for graph in GRAPHS:
        top = texts.get(graph + "/Graph/Plot/Axis4")
        check(top not in (None, "0", "1", "1%"),
              "%s: the %s graph's axis rises to %s" % (language, graph, top))
        check(texts.get(graph + "/Title"), "%s: the %s graph has its title" % (language, graph))
    check([texts.get("LastHour/Graph/Plot/Label%d" % i) for i in (0, 15, 30, 45, 59)]
          == ["60", "45", "30", "15", "0"], "%s: the last hour reads 60 .. 0 minutes ago" % language)
    check([texts.get("Visits/Graph/Plot/Label%d" % i) for i in range(6)]
          == [str(n) for n in range(1, 7)], "%s: a bar for each of the six counters" % language)
    check(all(texts.get("Visits/Graph/Plot/Value%d" % i) not in (None, "0") for i in range(6)),
          "%s: every counter had visits, each bar says how many" % language)
    sources = [texts.get("Share/Graph/Plot/Label%d" % i) for i in range(5)]
    check(all(sources), "%s: the five sources are named (%s)" % (language, ", ".join(
        s or "-" for s in sources)))
    return texts["LastHour/Graph/Plot/Axis4"], sources


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--save", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--binary")
    parser.add_argument("--play", type=float, default=60,
                        help="seconds played after the first bill before the panel opens")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="sw-stats-") as temp:
        save = os.path.join(temp, "save")
        shutil.copytree(args.save, save, ignore=shutil.ignore_patterns("game.lock"))
        try:
            with Drive(binary=args.binary, save_dir=save, seed=1, headless=False,
                       size=(1080, 1920), log=os.path.join(args.shots, "game.log")) as game:
                # Customers are not saved: a session's first bills come once the first cars'
                # passengers have been round the shop. They walk at four times their pace
                # until then; the minute of "now" is then played at the shop's own pace.
                money = float(game.get("Money"))
                game.timescale(4)
                waited = 0
                while float(game.get("Money")) <= money and waited < 300:
                    game.step(10)
                    waited += 10
                check(float(game.get("Money")) > money, "the shop takes its first bill")
                game.timescale(1)
                game.step(args.play)
                seen = set()
                for language in LANGUAGES:
                    game.tap(path="UIMain/Bg/bntSettines")
                    game.step(1)
                    game.tap(path="UISettingPanel/Bg/Languages/Content/" + language)
                    game.step(0.2)
                    game.key("Escape")
                    game.step(1)
                    texts = open_panel(game)
                    now = texts.get("PerMinute/texPerMinute")
                    check(now not in (None, "0"), "%s: income per minute now is %s"
                          % (language, now))
                    top, sources = look(texts, language)
                    seen.add(tuple(sources))
                    print("    hour axis to %s, now %s a minute, shares %s" % (
                        top, now, [texts.get("Share/Graph/Plot/Value%d" % i) for i in range(5)]))
                    game.screenshot(os.path.join(os.path.abspath(args.shots),
                                                 "statistics-%s.png" % language))
                    close_panel(game)
                check(len(seen) == len(LANGUAGES), "each language names the sources its own way")
        except DriveError as e:
            print("stats_check: %s" % e, file=sys.stderr)
            return 1
    print("stats_check: the statistics read in %d languages; shots in %s"
          % (len(LANGUAGES), args.shots))
    return 0


if __name__ == "__main__":
    sys.exit(main())
