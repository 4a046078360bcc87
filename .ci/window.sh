#!/usr/bin/env bash
# Starts the game on the X display it is given, and checks what the window really shows.
set -euo pipefail

scratch=$(mktemp -d)
./run --device iphone4 --data-dir "$scratch/data" --album-dir "$scratch/album" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Primrose Parlour$')

# shows IMAGE: waits until the window looks like it.
shows() {
  for _ in $(seq 100); do
    xwd -silent -id "$window" | convert xwd:- "$scratch/window.png"
    # Like for like is at most two pixels in a hundred that differ by more than a tenth.
    convert "$scratch/window.png" "$1" -compose difference -composite -threshold 10% \
      -format '%[fx:mean < 0.02]' info: | grep -q 1 && return
    sleep 0.2
  done
  echo "The window never showed $1." >&2
  return 1
}

picture=build/assets/iPhone/lib/loadings/KVO/portrait/640x960.png
shows $picture

xdotool windowsize --sync "$window" 900 720
convert $picture -resize 900x720 -background black -gravity center -extent 900x720 "$scratch/fitted.png"
shows "$scratch/fitted.png"

kill -TERM $game
wait $game
echo "The window opened, showed the game, kept its shape when resized, and closed cleanly."
