#!/usr/bin/env bash
# Starts the game on the X display it is given, and checks what the window really shows.
set -euo pipefail

scratch=$(mktemp -d)
# What the two first screens look like at rest.
for scene in scene_home scene_selection_One; do
  printf 'wait 6\nshot %s\n' "$scratch/$scene.png" |
    build/bin/parlour-drive --device iphone4 --data-dir "$scratch/data" --scene $scene >/dev/null 2>&1
done

./run --device iphone4 --data-dir "$scratch/data" --album-dir "$scratch/album" 2>"$scratch/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Primrose Parlour$')

# shows IMAGE: waits until the window looks like it.
shows() {
  for _ in $(seq 100); do
    xwd -silent -id "$window" | convert xwd:- "$scratch/window.png"
    # Like for like is at most four pixels in a hundred that differ by more than a tenth.
    convert "$scratch/window.png" "$1" -compose difference -composite -threshold 10% \
      -format '%[fx:mean < 0.04]' info: | grep -q 1 && return
    sleep 0.2
  done
  cat "$scratch/log" >&2
  echo "The window never showed $1." >&2
  return 1
}

shows "$scratch/scene_home.png"

# Play is pressed in a window of another shape, so the pointer has to be mapped into the game's frame.
xdotool windowsize --sync "$window" 900 720
mogrify -resize 900x720 -background black -gravity center -extent 900x720 "$scratch"/scene_*.png
shows "$scratch/scene_home.png"
sleep 3 # until Play has come to rest
xdotool mousemove --window "$window" 450 625 mousedown 1 sleep 0.1 mouseup 1
shows "$scratch/scene_selection_One.png"

kill -TERM $game
wait $game

# A start that fails says why in a box of its own, which waits for the player before the program ends. The box
# comes once the program has logged the same sentence and its window has gone.
build/bin/parlour --scene scene_nowhere --data-dir "$scratch/data" 2>"$scratch/failed.log" &
failed=$!
box() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Primrose Parlour".*/\1/p' | head -n 1; }
for _ in $(seq 300); do
  grep -qF "no scene called scene_nowhere" "$scratch/failed.log" && break
  sleep 0.2
done
sleep 1
if ! kill -0 $failed 2>/dev/null || [[ -z $(box) ]]; then
  echo "The failed start showed no box." >&2
  exit 1
fi
# Until it listens for keys, a box lets them pass.
for _ in $(seq 50); do
  kill -0 $failed 2>/dev/null || break
  xdotool key --window "$(box)" Return 2>/dev/null || true
  sleep 0.2
done
kill -0 $failed 2>/dev/null && { echo "The box did not close on Return." >&2; exit 1; }
if wait $failed; then
  echo "The failed start ended with success." >&2
  exit 1
fi
echo "The window opened, kept its shape when resized, went on when Play was pressed, and closed cleanly;"
echo "a failed start said why in a box of its own."
