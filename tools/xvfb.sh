# Sourced by the scripts that need a virtual X server of their own (tools/bench,
# tools/check-run). `start_xvfb SCREEN` starts Xvfb with a screen of that size and exports
# DISPLAY; $xvfb_dir is a private folder that goes with it. `stop_xvfb STATUS` ends the
# server and removes the folder; the script calls it on its way out, with its exit status.
#
# The server picks a free display itself and writes its number once it accepts clients, so
# runs side by side never share one. It must not reset when its last client leaves, as it
# does after each program that starts and ends on it: a client connecting during the reset
# is turned away. What it says goes to a log, shown when it fails to start or when the
# script fails.
start_xvfb() {
  if ! command -v Xvfb >/dev/null; then
    echo "$(basename "$0"): Xvfb is missing (Debian's package xvfb)" >&2
    exit 1
  fi
  xvfb_dir=$(mktemp -d)
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp \
    3>"$xvfb_dir/display" 2>"$xvfb_dir/xvfb.log" &
  xvfb_server=$!
  for _ in $(seq 200); do
    [ -s "$xvfb_dir/display" ] && break
    kill -0 "$xvfb_server" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$xvfb_dir/display" ]; then
    echo "$(basename "$0"): Xvfb did not start" >&2
    exit 1
  fi
  DISPLAY=":$(cat "$xvfb_dir/display")"
  export DISPLAY
}

stop_xvfb() {
  [ -n "${xvfb_dir:-}" ] || return 0
  if [ -n "${xvfb_server:-}" ]; then
    kill "$xvfb_server" 2>/dev/null || true
    wait "$xvfb_server" 2>/dev/null || true
  fi
  if [ "${1:-0}" -ne 0 ] && [ -s "$xvfb_dir/xvfb.log" ]; then
    echo "$(basename "$0"): what Xvfb said:" >&2
    sed 's/^/  /' "$xvfb_dir/xvfb.log" >&2
  fi
  rm -rf "$xvfb_dir"
  xvfb_dir=
}
