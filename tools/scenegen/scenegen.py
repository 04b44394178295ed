#!/usr/bin/env python3
"""Writes assets/Scenes/Main.json (the shop) and the object templates in assets/Prefabs.
Deterministic: the same sources give byte-identical files.

    python3 tools/scenegen/scenegen.py [--check]

--check compares instead of writing and fails when a file is out of date."""
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from factory import factory  # noqa: E402
from floor import sales_floor  # noqa: E402
from grounds import outdoors  # noqa: E402
from layout import *  # noqa: E402,F401
from lotto import lotto  # noqa: E402
from markers import paths, points  # noqa: E402
from particles import effects  # noqa: E402
from prefabs import templates  # noqa: E402
from shapes import node  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def camera():
    cam = {
        "type": "CameraManager", "moveSpeed": 150, "size": 15,
        "counterOffSets": [camera_at(COUNTER_X + 2, z) for z in COUNTER_Z],
        "pipelineOffSets": [camera_at(24, z) for z in LINE_Z],
        # One view per machine, five to a line in the order of their ids (Equipment_1-5 on
        # line 1): an upgrade flies to the machine it buys.
        "EquipOffSets": [camera_at(LINE_X[0] + 4 + 5.5 * k, z + 1) for z in LINE_Z
                         for k in range(5)],
        "foodOffSets": [camera_at(x, FOOD_Z + 3) for x in FOOD_X],
        "officeOffSets": camera_at(56, 0),
        "lottoOffSets": camera_at(LOTTO[0], LOTTO[1]),
    }
    return node("Main Camera", tag="MainCamera", pos=camera_at(34.5, -29.5), rot=[50, 45, 0], comps=[
        {"type": "Camera", "orthographic": True, "orthographicSize": 20, "near": 0.3,
         "far": 400, "background": "#BFE3F5"},
        cam, {"type": "TouchCamera"}])


def scene():
    return node("Shop", comps=[{"type": "MapManager"}], children=[
        camera(), outdoors(), sales_floor(), factory(), lotto(), points(), paths(), effects()])


def rounded(v):
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) and abs(r) < 1e9 else r
    if isinstance(v, list):
        return [rounded(x) for x in v]
    if isinstance(v, dict):
        return {k: rounded(x) for k, x in v.items()}
    return v


def one_line(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def write_node(n, depth, out):
    """A node on one line when it has no children, else its children one per line below it."""
    pad = " " * depth
    if "children" not in n:
        out.append(pad + one_line(n))
        return
    head = {k: v for k, v in n.items() if k != "children"}
    out.append(pad + one_line(head)[:-1] + ', "children": [')
    for i, child in enumerate(n["children"]):
        write_node(child, depth + 1, out)
        if i + 1 < len(n["children"]):
            out[-1] += ","
    out.append(pad + "]}")


def dump(obj):
    out = []
    write_node(rounded(obj), 0, out)
    return "\n".join(out) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    files = {os.path.join("Scenes", "Main.json"): dump(scene())}
    for name, tpl in templates().items():
        files[os.path.join("Prefabs", name + ".json")] = dump(tpl)
    stale = []
    for rel, text in sorted(files.items()):
        path = os.path.join(ROOT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    verb = "out of date" if check else "written"
    for rel in stale:
        print("%s %s" % (rel, verb))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
