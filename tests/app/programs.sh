#!/usr/bin/env bash
# Starts the real programs, from the folder given, as a user would.
set -uo pipefail
bin=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
status=0

fail() {
  echo "FAILED: $*"
  status=1
}

# refuses SENTENCE COMMAND...: a non-zero exit, with the sentence as the last thing said.
refuses() {
  local sentence=$1 said
  shift
  said=$(timeout 60 "$@" 2>&1 </dev/null) && fail "$* succeeded"
  tail -n 1 <<<"$said" | grep -qF -- "$sentence" || fail "$* said: $said"
}

refuses "cannot find a display" "$bin/parlour"
refuses "needs OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$bin/parlour"
refuses "toaster not in" "$bin/parlour" --device toaster
refuses "must begin with http" "$bin/parlour" --feed-url file:///etc/passwd
refuses "--seed" "$bin/parlour" --seed many
refuses "no scene called scene_nowhere" "$bin/parlour-drive" --scene scene_nowhere

"$bin/parlour" --help | grep -qF -- --album-dir || fail "--help"

answers=$(cd / && printf 'wait 2\nstate\n' | "$bin/parlour-drive" --device android --preview --data-dir /proc/unwritable)
[[ $answers == '{}'$'\n''{"time":2.0,'*'"missing":[]'* ]] || fail "parlour-drive answered: $answers"

exit $status
