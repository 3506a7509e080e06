#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder (DESTDIR, nothing outside it is
# touched), validates the menu entry and the AppStream metainfo, then plays the
# demo walkthrough with the installed quillbrook-text, HOME pointing at an
# empty temporary folder:
#   - the first start prepares the per-user folder, saves into slot 1 on the
#     way and reaches the victory;
#   - a second start (from another directory) finds the save of the first;
#   - the installed quillbrook (offscreen) and quillbrook-words started by
#     hand in empty folders play in the same per-user folder.
#   install_test.sh BUILD_DIR WALKTHROUGH_TRANSCRIPT
set -euo pipefail
build=$1
walkthrough=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; fail "cmake --install"; }
root="$tmp/stage/usr"
# The game and its terminal version where Debian puts games, the tools with
# the other programs.
for program in games/quillbrook games/quillbrook-text bin/quillbrook-words bin/quillbrook-check \
               bin/quillbrook-scramble; do
    [ -x "$root/$program" ] || fail "$program is not installed"
done
for f in share/quillbrook/world/Quillbrook/data/rooms.dat \
         share/applications/org.quillbrook.Quillbrook.desktop \
         share/metainfo/org.quillbrook.Quillbrook.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.quillbrook.Quillbrook.svg \
         share/icons/hicolor/48x48/apps/org.quillbrook.Quillbrook.png \
         share/man/man6/quillbrook-text.6.gz share/man/man1/quillbrook-check.1.gz \
         share/doc/quillbrook/copyright share/doc/quillbrook/changelog.gz; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
if [ -d "$build/generated/Dictionary" ]; then
    [ -f "$root/share/quillbrook/Dictionary/irreg.dat" ] || fail "the dictionary data set is not installed"
fi
stray=$(find "$root/share/quillbrook" -name '.*')
[ -z "$stray" ] || fail "hidden files installed: $stray"

entry="$root/share/applications/org.quillbrook.Quillbrook.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# The menu entry names the installed game by its full path.
grep -qx 'Exec=/usr/games/quillbrook' "$entry" || { grep Exec "$entry"; fail "the menu entry's Exec line"; }
appstreamcli validate --no-net "$root/share/metainfo/org.quillbrook.Quillbrook.metainfo.xml" ||
    fail "appstreamcli validate"

# The walkthrough's commands, with a save into slot 1 after the first one.
mkdir -p "$tmp/home" "$tmp/elsewhere"
sed -n 's/^> //p' "$walkthrough" | awk 'NR == 2 { print "/save"; print "1" } { print }' \
    >"$tmp/commands"
user="$tmp/home/.local/share/quillbrook"

(cd "$tmp/elsewhere" && env -u XDG_DATA_HOME HOME="$tmp/home" \
    "$root/games/quillbrook-text" --seed 1 <"$tmp/commands" >"$tmp/first.out" 2>&1) ||
    { tail -20 "$tmp/first.out"; fail "the first start"; }
grep -q "Game saved." "$tmp/first.out" || fail "the first start did not save"
grep -q "VICTORY CODE" "$tmp/first.out" || { tail -20 "$tmp/first.out"; fail "no victory"; }
[ -f "$user/Quillbrook/data/rooms.dat" ] || fail "the per-user folder was not prepared"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the first start wrote into its current directory"
if [ -d "$root/share/quillbrook/Dictionary" ]; then
    [ -f "$user/Dictionary/irreg.dat" ] || fail "the data set was not copied to the per-user folder"
fi

# A newer installed world file is brought over; the save stays.
touch -d '+1 hour' "$root/share/quillbrook/world/Quillbrook/data/tips.dat"
printf '/load\n\n/quit\nyes\n' |
    (cd "$tmp" && env -u XDG_DATA_HOME HOME="$tmp/home" "$root/games/quillbrook-text" --seed 1) \
        >"$tmp/second.out" 2>&1 || { cat "$tmp/second.out"; fail "the second start"; }
grep -q '^  1: Railway Station ( *3%)' "$tmp/second.out" || { cat "$tmp/second.out"; fail "the save of the first start is lost"; }
[ "$user/Quillbrook/data/tips.dat" -nt "$root/share/quillbrook/world/Quillbrook/data/rooms.dat" ] ||
    fail "a newer installed world file was not refreshed"

# The Qt programs started by hand from empty folders: the game starts (still
# running after its splash) in the per-user folder of a fresh HOME, which it
# prepares; the vocabulary manager finds the same folder: a second start
# elsewhere reaches the first one's window, which looks words up in the
# installed data set.
qt_env=(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME QT_QPA_PLATFORM=offscreen
        XDG_RUNTIME_DIR="$tmp/run")
mkdir -p "$tmp/home2" "$tmp/run" "$tmp/a" "$tmp/b" "$tmp/c"
chmod 700 "$tmp/run"
user2="$tmp/home2/.local/share/quillbrook"
rc=0
(cd "$tmp/a" && "${qt_env[@]}" HOME="$tmp/home2" timeout 6 "$root/games/quillbrook") \
    >"$tmp/game.out" 2>&1 || rc=$?
[ "$rc" = 124 ] || { cat "$tmp/game.out"; fail "the installed quillbrook ended ($rc) instead of running"; }
[ -f "$user2/Quillbrook/data/rooms.dat" ] || fail "quillbrook did not prepare the per-user folder"
[ -z "$(ls -A "$tmp/a")" ] || fail "quillbrook wrote into its current directory"

(cd "$tmp/b" && exec "${qt_env[@]}" HOME="$tmp/home2" "$root/bin/quillbrook-words" went) \
    >"$tmp/words.out" 2>&1 &
words_pid=$!
shown=""
for _ in $(seq 50); do
    shown=$(cd "$tmp/c" && "${qt_env[@]}" HOME="$tmp/home2" "$root/bin/quillbrook-words" --shown 2>&1) &&
        break
    shown=""
    sleep 0.2
done
(cd "$tmp/c" && "${qt_env[@]}" HOME="$tmp/home2" "$root/bin/quillbrook-words" --quit) >/dev/null 2>&1 || true
wait "$words_pid" || true
[ -n "$shown" ] || { cat "$tmp/words.out"; fail "quillbrook-words started elsewhere does not reach the running one"; }
if [ -d "$root/share/quillbrook/Dictionary" ]; then
    grep -q '^go ' <<<"$shown" || { echo "$shown"; fail "quillbrook-words does not look up in the per-user folder"; }
fi
[ -z "$(ls -A "$tmp/b")$(ls -A "$tmp/c")" ] || fail "quillbrook-words wrote into its current directory"
echo "install test passed"
