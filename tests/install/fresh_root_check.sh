#!/usr/bin/env bash
# The game on a machine that never saw its build: a minimal Debian bookworm root is laid out
# with debootstrap, the package goes in with `apt install ./scratchworks_*.deb` as a player
# would install it, and a fresh player account starts the game headless with the desktop
# entry's own command. A runtime library the package forgot to depend on stops the game there.
#
#     tests/install/fresh_root_check.sh [--deb FILE] [--root DIR] [--seconds N]
#                                       [--no-window] [--shot FILE] [--keep]
#
# Then, unless --no-window, the same command opens its window on a virtual display (Xvfb,
# installed into the root for the test alone) and writes a screenshot, so the GL drivers and
# the fonts the package pulls in are proven too; --shot keeps that picture. Without --deb it
# runs scripts/package first. The root is made in a new temporary folder (or
# DIR, which must not exist yet) and removed at the end unless --keep. It downloads the base
# system and the package's dependencies from the Debian mirror, so it is not part of ctest.
# Needs root (debootstrap, chroot, mount) and takes about two minutes once the .deb exists.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
suite=bookworm
app_id=com.mirvane.scratchworks
deb="" root="" seconds=20 keep=0 window=1 shot=""

while [ $# -gt 0 ]; do
    case "$1" in
        --deb) deb="$(realpath "$2")"; shift 2 ;;
        --root) root="$(realpath -m "$2")"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --keep) keep=1; shift ;;
        --no-window) window=0; shift ;;
        --shot) shot="$(realpath -m "$2")"; shift 2 ;;
        *) echo "fresh_root_check: unknown argument $1" >&2; exit 2 ;;
    esac
done

fail() {
    echo "fresh_root_check: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot and mount)"
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null

if [ -z "$deb" ]; then
    deb="$("$repo/scripts/package" | tail -n 1)"
fi
[ -f "$deb" ] || fail "no package at $deb"

if [ -z "$root" ]; then
    root="$(mktemp -d /tmp/fresh-root.XXXXXX)"
    rmdir "$root"
fi
[ -e "$root" ] && fail "$root already exists; give a new folder"

cleanup() {
    for mounted in "$root/dev/pts" "$root/dev" "$root/proc"; do
        mountpoint -q "$mounted" 2>/dev/null && umount -l "$mounted"
    done
    if [ "$keep" -eq 0 ]; then
        rm -rf "$root"
    else
        echo "fresh_root_check: the root is kept in $root"
    fi
}
trap cleanup EXIT

started=$SECONDS
echo "fresh_root_check: laying out Debian $suite in $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    fail "debootstrap failed (see $root.debootstrap.log)"
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive "$@"; }

echo "fresh_root_check: apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root sh -c "cd /tmp && apt-get install -y -qq ./$(basename "$deb")" >"$root/tmp/install.log" 2>&1 ||
    fail "apt install failed:
$(tail -n 30 "$root/tmp/install.log")"

entry="$root/usr/share/applications/$app_id.desktop"
[ -f "$entry" ] || fail "the package installed no desktop entry at /usr/share/applications/$app_id.desktop"
# The menu's command, its field codes (%f, %U ...) dropped as a launcher without files would.
exec_line="$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ %[a-zA-Z]//g')"
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"

# A player who never ran the game: a new account, its own home, no display.
in_root useradd --create-home --shell /bin/sh player
echo "fresh_root_check: as a new player: $exec_line --headless --seconds $seconds --summary"
set +e
chroot --userspec=player:player "$root" /usr/bin/env -i HOME=/home/player \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    sh -c "cd /home/player && exec $exec_line --headless --seconds $seconds --summary" \
    >"$root/tmp/summary.json" 2>"$root/tmp/game.log"
status=$?
set -e
[ "$status" -eq 0 ] || fail "the installed game exited with $status:
$(tail -n 40 "$root/tmp/game.log")"

python3 - "$root/tmp/summary.json" "$seconds" <<'EOF' || fail "the run's summary is not a game that played"
import json, sys
text = open(sys.argv[1], encoding="utf-8").read()
start = text.find("{")
summary = json.loads(text[start:]) if start >= 0 else {}
frames = summary.get("frames", 0)
wanted = int(float(sys.argv[2]) * 60 * 0.9)
if frames < wanted:
    sys.exit("fresh_root_check: %d frames played, wanted at least %d: %s" % (frames, wanted, text))
print("fresh_root_check: summary " + json.dumps(summary, sort_keys=True))
EOF
saves="$root/home/player/.local/share/scratchworks"
[ -d "$saves" ] || fail "the game kept no save in the player's ~/.local/share/scratchworks"

if [ "$window" -eq 1 ]; then
    # The display is the test's, not the game's: it is not among the package's dependencies.
    in_root apt-get install -y -qq xvfb xauth >"$root/tmp/xvfb.log" 2>&1 ||
        fail "could not install Xvfb in the root:
$(tail -n 20 "$root/tmp/xvfb.log")"
    echo "fresh_root_check: in a window: $exec_line --seconds 5 --screenshot ~/shot.png"
    set +e
    chroot --userspec=player:player "$root" /usr/bin/env -i HOME=/home/player \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        sh -c "cd /home/player && exec xvfb-run -a -s '-screen 0 1280x1024x24' \
            $exec_line --seconds 5 --screenshot /home/player/shot.png" \
        >"$root/tmp/window.log" 2>&1
    status=$?
    set -e
    [ "$status" -eq 0 ] || fail "the installed game exited with $status in a window:
$(tail -n 40 "$root/tmp/window.log")"
    picture="$root/home/player/shot.png"
    [ -s "$picture" ] || fail "the windowed game wrote no screenshot"
    # A frame of the shop, not a blank one: a PNG of a flat colour packs to almost nothing.
    size=$(stat -c %s "$picture")
    [ "$size" -gt 20000 ] || fail "the windowed game's screenshot is $size bytes: a blank frame?"
    # The game's own words when a font the package depends on (or recommends) is not there.
    if grep -Eq 'text: (cannot open|SDL_ttf cannot start|no emoji font)' "$root/tmp/window.log"; then
        fail "the windowed game is missing a font:
$(grep -E 'text: ' "$root/tmp/window.log" | head -n 5)"
    fi
    [ -n "$shot" ] && cp "$picture" "$shot"
    echo "fresh_root_check: the window drew a $size-byte frame"
fi
echo "fresh_root_check: installed from a bare $suite and played in $((SECONDS - started)) s"
