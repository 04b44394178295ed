"""The bot's hold on one driven game: starting it from a save folder, quitting and coming back
after a night away, and the few reads and taps every move is built from. Everything goes through
`scratchworks --drive` (docs/drive.md): taps on widgets and buildings, and reads of the screen and
the save; nothing here writes the save."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
from drive import Drive, DriveError  # noqa: E402

HUD = "UIMain/Bg/"
# The game's fixed frame: every step and tap is counted in these.
FRAME = 1.0 / 60.0


class Shop:
    """One running game. `played` is the game time of all sessions so far (a restart starts the
    game's own clock again at zero); `away` the wall-clock seconds spent away from the shop."""

    def __init__(self, binary, save_dir, seed, log_file=None, data_dir=None):
        self.data_dir = data_dir
        self.binary = binary
        self.save_dir = save_dir
        self.seed = seed
        self.log_file = log_file
        self.played = 0.0
        self.away = 0.0
        self.session_start = 0.0
        self.game = None
        self._widgets = None
        self._start()

    # The session ---------------------------------------------------------------------------
    def _start(self, clock_advance=0.0):
        self.game = Drive(binary=self.binary, save_dir=self.save_dir, seed=self.seed,
                          log=self.log_file, data_dir=self.data_dir)
        if clock_advance:
            # Before the first frame: the game comes up as the player opens it the next morning,
            # so the play start sees the whole night on the wall clock.
            self.game.clock(clock_advance)
        self._now = 0.0
        self._widgets = None

    def night_away(self, seconds):
        """Quits (the game saves), then opens it again `seconds` of wall clock later. A seeded
        start always puts the player's clock at the same morning, so the clock is moved on by
        the time already played as well as the night."""
        self.played = self.now()
        self.game.quit()
        self.away += seconds
        self.session_start = self.played
        self._start(clock_advance=self.played + self.away)

    def quit(self):
        if self.game:
            self.played = self.now()
            code = self.game.quit()
            self.game = None
            return code
        return 0

    # Time ---------------------------------------------------------------------------------
    def now(self):
        """Game time played, over every session."""
        return self.session_start + self._now

    def _clocks(self, answer):
        if "real_seconds" in answer:
            self._now = answer["real_seconds"]
        self._widgets = None
        return answer

    def step(self, seconds):
        return self._clocks(self.game.step(seconds))

    # Reads --------------------------------------------------------------------------------
    def widgets(self):
        if self._widgets is None:
            self._widgets = self.game.widgets()
        return self._widgets

    def widget(self, path):
        for w in self.widgets():
            if path in (w["path"], w.get("scene_path")):
                return w
        return None

    def shown(self, path):
        return self.widget(path) is not None

    def enabled(self, path):
        w = self.widget(path)
        return bool(w and w["enabled"])

    def matching(self, start="", end=""):
        return [w for w in self.widgets() if w["path"].startswith(start)
                and w["path"].endswith(end)]

    def texts(self, start=""):
        return [t for t in self.game.texts() if t["path"].startswith(start)]

    def get(self, *keys):
        return self.game.get(*keys)

    def wallet(self):
        v = self.game.get("Money", "Diamond", "Prestige")
        return (number(v["Money"], 200.0), number(v["Diamond"], 3.0), number(v["Prestige"], 0.0))

    def summary(self):
        return self.game.summary()

    # Taps ---------------------------------------------------------------------------------
    def tap(self, path, settle=0.1):
        """Taps a shown widget; False when it is not there (a panel closed under the finger)."""
        try:
            self._clocks(self.game.tap(path=path))
        except DriveError:
            self._widgets = None
            return False
        if settle:
            self.step(settle)
        return True

    def tap_point(self, x, y, settle=0.1):
        try:
            self._clocks(self.game.tap(x=x, y=y))
        except DriveError:
            return False
        if settle:
            self.step(settle)
        return True

    def tap_world(self, name, settle=0.6):
        """Taps a building where it stands; False when it is off the screen."""
        try:
            answer = self._clocks(self.game.tap_world(name))
        except DriveError:
            self._widgets = None
            return False
        if settle:
            self.step(settle)
        return answer.get("hit") is None

    def drag(self, start, end, seconds=0.3):
        try:
            self._clocks(self.game.drag(start, end, seconds))
        except DriveError:
            pass
        self.step(0.5)

    def key(self, name, settle=0.4):
        self._clocks(self.game.key(name))
        if settle:
            self.step(settle)


def number(text, default=0.0):
    """A stored money text ("1.5E+05", "200") as a number."""
    if text is None:
        return default
    try:
        return float(text)
    except (TypeError, ValueError):
        return default


def shown_number(text):
    """A number as a panel shows it ("1.2K", "3.40M", "250") as a float, or None."""
    if text is None:
        return None
    t = text.strip().replace(",", "")
    scale = 1.0
    for suffix, factor in (("K", 1e3), ("M", 1e6), ("B", 1e9), ("T", 1e12)):
        if t.endswith(suffix):
            t, scale = t[:-1], factor
            break
    try:
        return float(t) * scale
    except ValueError:
        return None
