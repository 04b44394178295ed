#!/usr/bin/env python3
"""A client for `scratchworks --drive`: starts the game, sends commands, waits for what a
player would wait for. The protocol is in docs/drive.md.

    from drive import Drive
    with Drive(seed=1) as game:
        game.step(4)
        game.wait_for_widget("UIMain/Bottom/bntShop")
        game.tap(path="UIMain/Bottom/bntShop")
        print(game.get("Money"))

Every command answers a dict; an answer with "ok": false raises DriveError (pass check=False to
send() to get it instead).
"""
import json
import os
import subprocess
import tempfile

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class DriveError(RuntimeError):
    """The game refused a command; the message is its answer's "error"."""


def default_binary():
    """$SCRATCHWORKS, else the release build, else the dev build of this checkout."""
    if os.environ.get("SCRATCHWORKS"):
        return os.environ["SCRATCHWORKS"]
    for preset in ("release", "dev"):
        path = os.path.join(REPO, "build", preset, "scratchworks")
        if os.path.exists(path):
            return path
    raise DriveError("no scratchworks built here: build a preset or set $SCRATCHWORKS")


class Drive:
    """One driven game. The save folder defaults to a fresh temporary one (a new game)."""

    def __init__(self, binary=None, save_dir=None, seed=None, headless=True, size=None,
                 data_dir=None, log=None, extra=()):
        self._temp = None
        if save_dir is None:
            self._temp = tempfile.TemporaryDirectory(prefix="sw-drive-")
            save_dir = self._temp.name
        self.save_dir = save_dir
        args = [binary or default_binary(), "--drive", "--save-dir", save_dir]
        if headless:
            args.append("--headless")
        if seed is not None:
            args += ["--seed", str(seed)]
        if size:
            args += ["--size", "%dx%d" % size]
        if data_dir:
            args += ["--data-dir", data_dir]
        args += list(extra)
        self._log = open(log, "w") if log else subprocess.DEVNULL
        self._game = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=self._log, text=True, encoding="utf-8", bufsize=1)
        self._next_id = 1

    # The session ------------------------------------------------------------------------
    def send(self, cmd, check=True, **fields):
        """Sends one command and answers its answer."""
        request = dict(fields, cmd=cmd, id=self._next_id)
        self._next_id += 1
        self._game.stdin.write(json.dumps(request, ensure_ascii=False) + "\n")
        self._game.stdin.flush()
        line = self._game.stdout.readline()
        if not line:
            raise DriveError("the game ended (exit %s) before answering %s"
                             % (self._game.wait(), json.dumps(request)))
        answer = json.loads(line)
        if answer.get("id") != request["id"]:
            raise DriveError("answer out of step: %s for %s" % (line.strip(), request))
        if check and not answer.get("ok"):
            raise DriveError(answer.get("error", line.strip()))
        return answer

    def quit(self):
        """Saves and ends the game; answers its exit code."""
        if self._game.poll() is None:
            self.send("quit")
            self._game.stdin.close()
        code = self._game.wait()
        if self._log is not subprocess.DEVNULL:
            self._log.close()
        if self._temp:
            self._temp.cleanup()
            self._temp = None
        return code

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()

    # Commands -------------------------------------------------------------------------
    def step(self, seconds):
        return self.send("step", seconds=seconds)

    def widgets(self):
        return self.send("widgets")["widgets"]

    def texts(self):
        return self.send("texts")["texts"]

    def tap(self, path=None, x=None, y=None):
        if path is not None:
            return self.send("tap", path=path)
        return self.send("tap", x=x, y=y)

    def hold(self, path, seconds):
        return self.send("hold", path=path, seconds=seconds)

    def drag(self, start, end, seconds=0.3):
        """start and end: widget paths or (x, y) points."""
        point = lambda p: list(p) if isinstance(p, (tuple, list)) else p
        return self.send("drag", **{"from": point(start), "to": point(end), "seconds": seconds})

    def key(self, name):
        return self.send("key", name=name)

    def type(self, text):
        """Types text into the field that has the focus (tap the field first)."""
        return self.send("type", text=text)

    def tap_world(self, name):
        return self.send("tap_world", object=name)

    def get(self, *keys):
        """One key: its stored value; several: a dict."""
        values = self.send("get", keys=list(keys))["values"]
        return values[keys[0]] if len(keys) == 1 else values

    def keys(self, prefix=""):
        return self.send("keys", prefix=prefix)["keys"]

    def summary(self):
        return self.send("summary")["summary"]

    def clock(self, advance):
        return self.send("clock", advance=advance)

    def timescale(self, value):
        return self.send("timescale", value=value)

    def screenshot(self, file):
        return self.send("screenshot", file=file)

    # Waiting as a player waits ----------------------------------------------------------
    def step_until(self, predicate, within, every=0.25):
        """Steps `every` seconds until predicate(self) answers something true; answers it.
        Raises DriveError once `within` seconds of game time passed without it."""
        waited = 0.0
        while True:
            result = predicate(self)
            if result:
                return result
            if waited >= within:
                raise DriveError("not within %g s" % within)
            self.step(every)
            waited += every

    def widget(self, path):
        """The shown widget at that path (its path or scene path), or None."""
        for w in self.widgets():
            if path in (w["path"], w.get("scene_path")):
                return w
        return None

    def wait_for_widget(self, path, within=30, every=0.25):
        return self.step_until(lambda g: g.widget(path), within, every)

    def find_text(self, words):
        """The first shown text containing the words, or None."""
        for t in self.texts():
            if words in t["text"]:
                return t
        return None

    def wait_for_text(self, words, within=30, every=0.25):
        return self.step_until(lambda g: g.find_text(words), within, every)
