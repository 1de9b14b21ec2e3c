#!/bin/sh
# Installs a build into a temporary folder and starts what was installed. Usage: check.sh CMAKE BUILD_FOLDER
set -eux
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage "$1" --install "$2" --prefix /opt/games >/dev/null
prefix=$stage/opt/games
cd /

grep -qx 'Exec="/opt/games/bin/vantrel"' "$prefix/share/applications/vantrel.desktop"
test -s "$prefix/share/icons/hicolor/scalable/apps/vantrel.svg"
test -s "$prefix/share/doc/vantrel/fonts/Title.licence.txt"
test -s "$prefix/share/doc/vantrel/fonts/Body.licence.txt"
test -z "$(find "$prefix" -type l)"
test -z "$(grep -rlE 'DebugPanel|KitGallery|PlayFab_TestController' "$prefix")"

# The game makes its backend's folder once it has found its assets.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/vantrel" --data "$stage/data" &
game=$!
while [ ! -d "$stage/data/backend" ]; do
    kill -0 $game
    sleep 0.2
done
kill $game
wait $game

"$prefix/bin/vantrel-server" --data "$stage/data/backend" tickets
