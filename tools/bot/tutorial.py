"""Follows the tutorial as a new player does (docs/drive.md, "Following the tutorial"): while the
strong finger is up, press where it points once it has settled; while a dialogue line shows, tap
it to finish the line and read on; otherwise the stage waits for the shop (a car, the truck)
and the player goes on playing. Nothing here knows the stages' steps: a stage that starts later in
play (research, the lotto, the offices) is followed the same way as the newbie one."""

FINGER = "UIFinger/Finger"
DIALOG_TEXT = "UIDialog/Dialog/txtMsg"


def middle(rect):
    x, y, w, h = rect
    return x + w / 2.0, y + h / 2.0


def finger_widget(shop):
    return shop.widget(FINGER)


def dialog_line(shop):
    for t in shop.texts("UIDialog/"):
        if t["path"] == DIALOG_TEXT:
            return t
    return None


def guide_showing(shop):
    """What the guide is asking for right now: 'finger', 'dialog' or None."""
    if finger_widget(shop):
        return "finger"
    if dialog_line(shop):
        return "dialog"
    return None


def follow_once(shop):
    """Does what the guide shows, once; answers what it did, or None when it shows nothing."""
    if finger_widget(shop):
        shop.step(0.3)  # it fades in and takes its place over its target
        finger = finger_widget(shop)
        if finger:
            x, y = middle(finger["rect"])
            shop.tap_point(x, y, settle=0.6)
            return "finger"
    line = dialog_line(shop)
    if line:
        x, y = middle(line["rect"])
        shop.tap_point(x, y, settle=0.2)  # the line being typed completes ...
        shop.tap_point(x, y, settle=0.4)  # ... and the next one starts
        return "dialog"
    return None
