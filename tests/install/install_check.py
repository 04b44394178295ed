#!/usr/bin/env python3
"""Installs the build into a temporary prefix and plays the installed game from elsewhere, as a
player who installed it would: the tree is laid out (bin/, share/scratchworks/, the desktop
entry, metainfo and icons), the desktop entry's command starts the game headless from another
folder on the installed data alone, and the desktop files pass their validators.

    install_check.py --build BUILD_DIR [--seconds N]"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

APP_ID = "com.mirvane.scratchworks"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def fail(message):
    sys.exit("install_check: " + message)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def desktop_exec(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                return line[len("Exec="):].split()
    fail("%s has no Exec line" % path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--seconds", default="3")
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="sw-install-")
    try:
        prefix = os.path.join(root, "prefix")
        run = subprocess.run(["cmake", "--install", args.build, "--prefix", prefix],
                             capture_output=True, text=True)
        if run.returncode != 0:
            fail("cmake --install failed:\n" + run.stdout + run.stderr)

        data = os.path.join(prefix, "share", "scratchworks")
        expected = [os.path.join(prefix, "bin", "scratchworks"),
                    os.path.join(data, "JsonData", "Localization.json"),
                    os.path.join(data, "Scenes", "Main.json"),
                    os.path.join(data, "Atlases", "CommonAtlas.png"),
                    os.path.join(data, "Atlases", "CommonAtlas.json"),
                    os.path.join(prefix, "share", "applications", APP_ID + ".desktop"),
                    os.path.join(prefix, "share", "metainfo", APP_ID + ".metainfo.xml")]
        for path in expected:
            if not os.path.isfile(path):
                fail("not installed: " + os.path.relpath(path, prefix))
        if not any(n.endswith(".wav") for n in os.listdir(os.path.join(data, "Sounds"))):
            fail("no sounds installed in share/scratchworks/Sounds")
        for size in ICON_SIZES:
            icon = os.path.join(prefix, "share", "icons", "hicolor", "%dx%d" % (size, size),
                                "apps", "scratchworks.png")
            if not os.path.isfile(icon):
                fail("no %dx%d icon" % (size, size))
            if png_size(icon) != (size, size):
                fail("the %dx%d icon is %dx%d" % ((size, size) + png_size(icon)))

        # The desktop entry's command, found on the PATH as a menu finds it, started in a
        # folder that is neither the build nor the install, with the player's folders there.
        elsewhere = os.path.join(root, "elsewhere")
        os.makedirs(elsewhere)
        env = dict(os.environ, PATH=os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"],
                   HOME=elsewhere, XDG_DATA_HOME=os.path.join(elsewhere, "data"),
                   XDG_CONFIG_HOME=os.path.join(elsewhere, "config"))
        command = desktop_exec(expected[5]) + ["--headless", "--seconds", args.seconds]
        game = subprocess.run(command, cwd=elsewhere, env=env, capture_output=True, text=True,
                              timeout=600)
        if game.returncode != 0:
            fail("the installed game exited with %d:\n%s" % (game.returncode, game.stderr[-4000:]))
        found = "data folder: " + os.path.realpath(data)
        if found not in game.stderr:
            fail("the installed game did not play on its installed data (no '%s'):\n%s"
                 % (found, game.stderr[-4000:]))
        if not os.path.isdir(os.path.join(elsewhere, "data", "scratchworks")):
            fail("the installed game kept no save in $XDG_DATA_HOME/scratchworks")

        for tool, target in (("desktop-file-validate", expected[5]),
                             ("appstreamcli", expected[6])):
            if shutil.which(tool) is None:
                print("install_check: %s is not installed; %s not validated" % (tool, target))
                continue
            cmd = [tool, target] if tool != "appstreamcli" else [tool, "validate", "--no-net",
                                                                  target]
            check = subprocess.run(cmd, capture_output=True, text=True)
            if check.returncode != 0:
                fail("%s refuses %s:\n%s%s" % (tool, target, check.stdout, check.stderr))
        print("install_check: installed, played from %s on %s" % (elsewhere, data))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
