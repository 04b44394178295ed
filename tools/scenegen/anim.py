"""Animator clips as the Animator component reads them."""


def key(t, v):
    return {"time": round(t, 4), "value": v}


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def clip(name, length, loop, tracks):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def animator(clips, default=None):
    a = {"type": "Animator", "clips": clips}
    if default:
        a["defaultState"] = default
    return a


def bob(path, name, period, height, loop=True, lean=0, sway=0, base_y=0.0):
    """A body bobbing up and down, leaning forward and swaying."""
    tracks = [track(path, "position", [key(0, [0, base_y, 0]), key(period / 2, [0, base_y + height, 0]),
                                       key(period, [0, base_y, 0])])]
    if lean or sway:
        tracks.append(track(path, "rotation", [key(0, [lean, 0, -sway]),
                                               key(period / 2, [lean, 0, sway]),
                                               key(period, [lean, 0, -sway])]))
    return clip(name, period, loop, tracks)


def spin(name, paths, period, axis=1):
    end = [0, 0, 0]
    end[axis] = 360
    return clip(name, period, True, [
        track(p, "rotation", [key(0, [0, 0, 0]), key(period, end)]) for p in paths])


def pulse(name, path, length=0.5, amount=1.08):
    return clip(name, length, False, [track(path, "scale", [
        key(0, 1), key(length / 2, amount), key(length, 1)])])
