#!/usr/bin/env python3
"""The window kept across launches, on the real executable and a real (virtual) display: the
first launch remembers the window it opened, a window remembered off every display opens back
on the screen, and a run given --size leaves the remembered window alone.

    window_check.py --binary build/dev/scratchworks

Needs xvfb-run (one 1280x1920 screen). Exits 1 naming the first step that did not hold."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

SCREEN = (1280, 1920)


def fail(message):
    sys.exit("window_check: " + message)


def play(binary, root, *extra):
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(root, "config"))
    env.pop("SDL_VIDEODRIVER", None)
    # The sanitizer build: libdbus (opened by SDL's video) keeps one buffer it never frees.
    env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "windowed.supp"))
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % SCREEN, binary, "--seconds", "1",
           "--save-dir", os.path.join(root, "save")] + list(extra)
    run = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        fail("%s exited with %d:\n%s" % (" ".join(cmd), run.returncode, run.stderr[-3000:]))


def remembered(root):
    path = os.path.join(root, "config", "scratchworks", "window.json")
    if not os.path.isfile(path):
        fail("no remembered window in " + path)
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    if shutil.which("xvfb-run") is None:
        fail("xvfb-run is not installed (scripts/setup installs it)")
    root = tempfile.mkdtemp(prefix="sw-window-")
    try:
        play(args.binary, root)
        first = remembered(root)
        if (first["width"], first["height"]) != (540, 960) or first["maximized"] or \
                first["fullscreen"]:
            fail("the first launch remembered %s, not the default 540x960 window" % first)

        lost = dict(first, x=5000, y=4000, width=600, height=800)
        with open(os.path.join(root, "config", "scratchworks", "window.json"), "w") as f:
            json.dump(lost, f)
        play(args.binary, root)
        back = remembered(root)
        if (back["width"], back["height"]) != (600, 800):
            fail("the window remembered at 600x800 came back at %dx%d"
                 % (back["width"], back["height"]))
        if not (0 <= back["x"] and back["x"] + back["width"] <= SCREEN[0] and
                0 <= back["y"] and back["y"] + back["height"] <= SCREEN[1]):
            fail("the window remembered off the screen opened off it again: %s" % back)

        play(args.binary, root, "--size", "300x400")
        if remembered(root) != back:
            fail("a run with --size overwrote the remembered window: %s" % remembered(root))
        print("window_check: remembered %s, brought back to %s" % (lost, back))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
