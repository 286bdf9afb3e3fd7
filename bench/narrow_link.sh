#!/usr/bin/env bash
# Run by scripts/bench inside the network namespace it made (its loopback is the only way out,
# shaped by a tbf queue): serves PARTS bodies from an nginx of its own and measures tarnwick-cli,
# PARTS curls and aria2c on the shaped link; then the start-up of tarnwick beside the floor
# program under Xvfb, where the program's update check finds no way out of the machine; last,
# the window under PARTS jobs again with the link at 1 Gbit/s, where its goal is one frame.
#
#   bench/narrow_link.sh WORK BUILD_DIR PARTS PART_MIB ROUNDS RATE_MBIT STARTUP_ROUNDS PLOT
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/static_server.sh
work="$1" build_dir="$2" parts="$3" part_mib="$4" rounds="$5" rate="$6" startup_rounds="$7"
plot="$8"

mkdir -p "$work/www/media" "$work/out"
head -c $((part_mib * 1048576)) /dev/urandom >"$work/www/media/part.mp4"
port="$(free_loopback_port)"
for i in $(seq -w 1 "$parts"); do
  ln -f "$work/www/media/part.mp4" "$work/www/media/part$i.mp4"
  write_watch_page "$work/www" "$port" "part$i" "Bench Part $i" "part$i.mp4"
done
server_pid=""
trap '[[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null; wait' EXIT
start_static_server "$work" 1 nginx-only
wait_for_url "http://127.0.0.1:$port/media/part01.mp4"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
/usr/bin/python3 bench/user_figures.py narrow --work "$work" --base "http://127.0.0.1:$port" \
  --cli "$build_dir/src/cli/tarnwick-cli" --parts "$parts" --part-mib "$part_mib" \
  --rounds "$rounds" --rate-mbit "$rate" --json "$build_dir/bench-narrow.json" --plot "$plot"
/usr/bin/python3 bench/user_figures.py startup --work "$work" \
  --tarnwick "$build_dir/src/desktop/tarnwick" --floor "$build_dir/bench/minimal_qt_window" \
  --probe "$build_dir/bench/libfirst_paint_probe.so" --rounds "$startup_rounds" \
  --json "$build_dir/bench-startup.json"

if [ -x "$build_dir/bench/window_load_gui_bench" ]; then
  # A gigabit line: the bodies arrive at a rate a real connection may have, not at loopback's
  # gigabytes a second, and the window's worst waits are held to one frame.
  tc qdisc change dev lo root tbf rate 1000mbit burst 1mb latency 200ms
  /usr/bin/python3 bench/user_figures.py window --work "$work" \
    --base "http://127.0.0.1:$port" --bench "$build_dir/bench/window_load_gui_bench" \
    --cli "$build_dir/src/cli/tarnwick-cli" --parts "$parts" --part-mib "$part_mib" \
    --rounds "$rounds" --p99-goal 16 --json "$build_dir/bench-window-gbit.json"
fi
