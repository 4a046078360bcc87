#!/usr/bin/env bash
# Installs the game from the build folder given, moves the installation elsewhere, and plays it from there.
set -uo pipefail
cmake=$1 build=$2
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

fail() {
  echo "FAILED: $*"
  status=1
}

said=$("$cmake" --install "$build" --prefix "$scratch/installed" 2>&1) || {
  echo "FAILED: the installation: $said"
  exit 1
}
# Nothing may depend on where it was installed.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved

# The developer's programs stay behind.
installed=$(ls "$prefix/bin")
[[ $installed == parlour ]] || fail "bin/ holds: $installed"

# The desktop entry starts the program and shows the icon that were installed beside it.
entry=$prefix/share/applications/primrose-parlour.desktop
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -n $program && -x $prefix/bin/$program ]] || fail "the desktop entry starts '$program'"
if command -v desktop-file-validate >/dev/null; then
  said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $said"
fi

# The icon's folder names its size, which must be the picture's own.
icon=$(echo "$prefix"/share/icons/hicolor/*/apps/"$(sed -n 's/^Icon=//p' "$entry")".png)
if [[ -f $icon ]]; then
  read -r _ _ w1 w2 _ _ h1 h2 < <(od -An -tu1 -j16 -N8 "$icon")
  size=$((w1 * 256 + w2))x$((h1 * 256 + h2))
  [[ $icon == */$size/apps/* ]] || fail "$icon is $size"
else
  fail "the desktop entry's icon is not in the theme: $icon"
fi

# The game plays until it is told to stop, and then it closes cleanly. Started through a link from another
# folder, it must still find every asset: it names in its log each one that it cannot load.
ln -s "$prefix/bin/parlour" "$scratch/parlour"
said=$(cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -k 20 -s TERM 8 \
  "$scratch/parlour" --data-dir "$scratch/data" --album-dir "$scratch/album" 2>&1 </dev/null)
code=$?
((code == 0)) || fail "the installed game stopped with status $code: $said"
grep -F "cannot load" <<<"$said" && fail "the installed game missed assets"

exit $status
