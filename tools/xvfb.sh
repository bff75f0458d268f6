# Sourced by the scripts that need a virtual X server of their own (tools/bench,
# tools/check-run). `start_xvfb SCREEN` starts Xvfb with a screen of that size, exports
# DISPLAY, and ends the server when the script exits; $xvfb_dir is a private folder that
# goes with it.
#
# The server picks a free display itself and writes its number once it accepts clients, so
# runs side by side never share one. It must not reset when its last client leaves, as it
# does after each program that starts and ends on it: a client connecting during the reset
# is turned away.
start_xvfb() {
  xvfb_dir=$(mktemp -d)
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$xvfb_dir/display" 2>/dev/null &
  xvfb_server=$!
  trap 'kill "$xvfb_server" 2>/dev/null; rm -rf "$xvfb_dir"' EXIT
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
