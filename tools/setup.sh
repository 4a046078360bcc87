# Shared by ./run, ./test and CI. Source it from the top of the project.

# install_packages LIST: installs those of the listed Debian packages that are missing.
install_packages() {
  local wanted missing as_root=()
  wanted=$(grep -vE '^(#|$)' "$1" | sort)
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    [ -f build/build.ninja ] || echo "This is not Debian. Make sure you have what it calls:" $wanted >&2
    return
  fi

  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0

  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed, then try again:" $missing >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing:" $missing >&2
  if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing; } >&2; then
    echo "These packages could not be installed:" $missing >&2
    return 1
  fi
}

# configure FOLDER [cmake options]: only the first time; after that the build looks after itself.
configure() {
  [ -f "$1/build.ninja" ] || cmake -S . -B "$@" -G Ninja --log-level=WARNING >&2
}

# build FOLDER TARGET...: shows progress only if it takes more than a moment, or fails.
build() {
  local folder=$1 output pid
  shift
  output=$folder/last-build.log
  ninja -C "$folder" "$@" >"$output" 2>&1 &
  pid=$!
  if timeout 2 tail -s 0.02 --pid=$pid -f /dev/null; then
    wait $pid || { cat "$output" >&2; return 1; }
  else
    tail -s 0.1 --pid=$pid -n +1 -f "$output" >&2
    wait $pid
  fi
}
