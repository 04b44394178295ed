"""Reading a panel as a player reads it: its rows (pooled items share one path, so a row is the
texts and buttons drawn between one name and the next), the numbers on its buttons, and getting
a building on the screen before pressing it."""
import re

from shop import shown_number

SCREEN_MIDDLE = (540.0, 1100.0)


def middle(rect):
    x, y, w, h = rect
    return x + w / 2.0, y + h / 2.0


class Row:
    """One pooled row: its texts by the last part of their path, its buttons by the path below
    the row."""

    def __init__(self, top):
        self.top = top
        self.texts = {}
        self.buttons = {}

    def text(self, name):
        return self.texts.get(name)

    def number(self, name):
        return shown_number(self.texts.get(name))

    def button(self, name):
        return self.buttons.get(name)


def rows(shop, row_path, name_text="texName"):
    """The rows under `row_path` (".../rtContent/UIScratchcardItem"), top to bottom: each starts
    at its name text."""
    prefix = row_path + "/"
    names = sorted((t["rect"][1], t) for t in shop.texts(prefix)
                   if t["path"] == prefix + name_text)
    found = [Row(y) for y, _ in names]
    if not found:
        return []

    def owner(y):
        best = found[0]
        for r in found:
            if r.top - 30 <= y:
                best = r
        return best

    for t in shop.texts(prefix):
        r = owner(t["rect"][1])
        r.texts.setdefault(t["path"][len(prefix):], t["text"])
    for w in shop.matching(prefix):
        r = owner(w["rect"][1])
        r.buttons.setdefault(w["path"][len(prefix):], w)
    return found


def tap_widget(shop, widget, settle=0.4):
    x, y = middle(widget["rect"])
    if not (0 <= x < 1080 and 0 <= y < 1920):
        return False
    return shop.tap_point(x, y, settle=settle)


OFF_SCREEN = re.compile(r"point \[(-?[\d.]+), (-?[\d.]+)\] is off the screen")


def pan_towards(shop, x, y):
    """Drags the view so that the point (x, y) moves towards the middle of the screen."""
    dx = max(-450.0, min(450.0, SCREEN_MIDDLE[0] - x))
    dy = max(-700.0, min(700.0, SCREEN_MIDDLE[1] - y))
    cx, cy = SCREEN_MIDDLE
    shop.drag([cx - dx / 2, cy - dy / 2], [cx + dx / 2, cy + dy / 2], 0.5)


def tap_building(shop, name, offset=(0.0, 0.0), settle=2.5):
    """Taps a building (a scene path) where it stands, panning it onto the screen first; the
    camera flies there and its panel opens on arrival. False when it never came into view."""
    from drive import DriveError
    for _ in range(8):
        try:
            if offset == (0.0, 0.0):
                shop._clocks(shop.game.tap_world(name))
                shop.step(settle)
                return True
            answer = shop.game.send("tap_world", object=name)
            # The press on the building's middle may land on what stands in front of it: the
            # building's own edge is pressed instead.
            shop._clocks(answer)
            shop.step(0.3)
            x, y = answer["at"]
            shop.tap_point(x + offset[0], y + offset[1], settle=settle)
            return True
        except DriveError as refused:
            m = OFF_SCREEN.search(str(refused))
            if not m:
                return False
            pan_towards(shop, float(m.group(1)), float(m.group(2)))
    return False


def bring_into_view(shop, path):
    """Pans until the world widget at `path` is wholly on the screen; answers it or None."""
    for _ in range(6):
        w = shop.widget(path)
        if w is None:
            return None
        x, y = middle(w["rect"])
        if 80 < x < 1000 and 300 < y < 1500:
            return w
        pan_towards(shop, x, y)
    return shop.widget(path)


def look_at(shop, path, tries=5):
    """Pans until the world widget at `path` (a price button over a building) is on the
    screen; answers whether it is."""
    from drive import DriveError
    for _ in range(tries):
        w = shop.widget(path)
        if w:
            x, y = middle(w["rect"])
            if 80 < x < 1000 and 300 < y < 1500:
                return True
            pan_towards(shop, x, y)
            continue
        try:
            # Where it stands: refused with its screen point while off the screen.
            shop._clocks(shop.game.send("tap_world", object=path))
            shop.step(0.5)
        except DriveError as refused:
            m = OFF_SCREEN.search(str(refused))
            if not m:
                return False
            pan_towards(shop, float(m.group(1)), float(m.group(2)))
    return shop.widget(path) is not None
