"""Follows the tutorial as a new player does: while a strong finger is up, press where it points;
while a dialogue is open, tap it on; a soft finger is pressed where it points too. Nothing here
knows the tutorial's steps: a step the guide adds or moves is followed the same way."""

FINGER = "UIFinger/Finger"
FINGER_SCENE = "[Persistent]/UiRoot/CanvasLevel/UIFinger/Finger"
SOFT_FINGER = "UIFingerWeak/Finger"
DIALOG = "UIDialog/Dialog"
DIALOG_NEXT = "UIDialog/Dialog/Next"


def middle(rect):
    x, y, w, h = rect
    return x + w / 2.0, y + h / 2.0


def finger_widget(shop):
    for path in (FINGER, FINGER_SCENE, SOFT_FINGER):
        w = shop.widget(path)
        if w:
            return w
    return None


def guide_showing(shop):
    """What the guide is asking for right now: 'finger', 'dialog' or None."""
    if finger_widget(shop):
        return "finger"
    if shop.widget(DIALOG) or shop.widget(DIALOG_NEXT):
        return "dialog"
    return None


def follow_once(shop):
    """Does what the guide shows, once; answers what it did (None when the guide shows
    nothing)."""
    finger = finger_widget(shop)
    if finger:
        x, y = middle(finger["rect"])
        shop.tap_point(x, y, settle=0.3)
        return "finger " + finger["path"]
    for path in (DIALOG_NEXT, DIALOG):
        if shop.widget(path):
            shop.tap(path, settle=0.3)
            return "dialog"
    return None
