#!/usr/bin/env bash
# One large file from a server that limits every connection (nginx `limit_rate`, as many
# hosts do): tarnwick-cli on one connection, on N connections, and aria2c -xN -sN, in rounds
# that turn the order, with wall and CPU time (user + system) of each and the goals beside the
# medians.
#
#   bench/connections.sh [BUILD_DIR] [MiB, default 200] [rounds, default 3] [N, default 8]
#                        [rate per connection, default 5m]
#
# nginx and aria2 are installed here when missing (apt-get). The file and the downloads live in
# /dev/shm (or $BENCH_TMPDIR); nginx has its own prefix and configuration in the work folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/static_server.sh
build_dir="${1:-${BUILD_DIR:-build-bench}}"
size_mib="${2:-200}"
rounds="${3:-3}"
connections="${4:-8}"
rate="${5:-5m}"

need=()
command -v nginx >/dev/null 2>&1 || need+=(nginx)
command -v aria2c >/dev/null 2>&1 || need+=(aria2)
[ -x /usr/bin/time ] || need+=(time)
if [ "${#need[@]}" -gt 0 ]; then
  as_root=""
  [ "$(id -u)" -ne 0 ] && as_root="sudo"
  echo "== installing ${need[*]}"
  $as_root apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi

cli="$PWD/$build_dir/src/cli/tarnwick-cli"
if [ ! -x "$cli" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_BENCH=ON \
    -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_GUI=OFF >/dev/null
  cmake --build "$build_dir" -j 2 --target tarnwick-cli >/dev/null
fi

make_bench_work_folder tarnwick-connections
mkdir -p "$work/out" "$work/home"
head -c "$((size_mib * 1048576))" /dev/urandom >"$work/www/file.mp4"
nginx_extra="limit_rate $rate;"
start_static_server "$work" 1 nginx-only
url="http://127.0.0.1:$port/file.mp4"
wait_for_url "$url"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"

# Runs one contender into a fresh folder; prints "wall user system".
run_one() {
  local name="$1"
  rm -rf "$work/out/$name"; mkdir -p "$work/out/$name"
  local cmd
  case "$name" in
    one) cmd=("$cli" --connections 1 --video --no-continue -q --save-to "$work/out/$name" "$url") ;;
    many) cmd=("$cli" --connections "$connections" --video --no-continue -q --save-to "$work/out/$name"
                "$url") ;;
    limited) cmd=("$cli" --connections "$connections" --limit-rate 10240 --video --no-continue -q
                   --save-to "$work/out/$name" "$url") ;;
    aria2c) cmd=(aria2c -q -x"$connections" -s"$connections" -k1M --file-allocation=none
                 --allow-overwrite=true -d "$work/out/$name" -o file.mp4 "$url") ;;
  esac
  /usr/bin/time -f "%e %U %S" -o "$work/time.txt" "${cmd[@]}" >/dev/null 2>"$work/err.txt" || {
    cat "$work/err.txt" >&2; return 1; }
  local saved
  saved="$(find "$work/out/$name" -type f -name '*.mp4' | head -1)"
  cmp -s "$saved" "$work/www/file.mp4" || { echo "$name: the file differs" >&2; return 1; }
  cat "$work/time.txt"
}

echo "== $size_mib MiB, nginx limit_rate $rate per connection, $connections connections, $rounds rounds"
: >"$work/results.txt"
order=(one many aria2c)
for round in $(seq "$rounds"); do
  for name in "${order[@]}"; do
    figures="$(run_one "$name")" || exit 1
    echo "$round $name $figures" | tee -a "$work/results.txt"
  done
  order=("${order[@]:1}" "${order[0]}")
done

# The user's speed limit is the download's, not each connection's: 8 connections under a limit
# of 10 MiB/s together, where each could take 5 MB/s.
limited="$(run_one limited)" || exit 1
echo "limited $limited"

python3 - "$work/results.txt" "$size_mib" "$connections" "$limited" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
size, n = float(sys.argv[2]), int(sys.argv[3])
limited_wall = float(sys.argv[4].split()[0])
by = {}
for r, name, wall, user, system in rows:
    by.setdefault(int(r), {})[name] = (float(wall), float(user) + float(system))
def med(f): return statistics.median(f(v) for v in by.values())
print(f"\n| contender | wall s | MiB/s | CPU s |\n|---|---:|---:|---:|")
for name, label in (("one", "tarnwick, 1 connection"), ("many", f"tarnwick, {n} connections"),
                    ("aria2c", f"aria2c -x{n} -s{n}")):
    wall = med(lambda v: v[name][0]); cpu = med(lambda v: v[name][1])
    print(f"| {label} | {wall:.2f} | {size / wall:.1f} | {cpu:.3f} |")
speedup = med(lambda v: v["one"][0] / v["many"][0])
vs_aria = med(lambda v: v["many"][0] / v["aria2c"][0])
cpu_aria = med(lambda v: v["many"][1] / v["aria2c"][1])
def verdict(ok): return "met" if ok else "NOT met"
print(f"\n| goal | measured | |\n|---|---|---|")
print(f"| {n} connections at >= 7x the single stream's speed | {speedup:.2f}x | {verdict(speedup >= 7)} |")
print(f"| ahead of aria2c -x{n} -s{n} in wall time (< 1) | {vs_aria:.3f}x | {verdict(vs_aria < 1)} |")
print(f"| CPU within 1.2x aria2c's | {cpu_aria:.2f}x | {verdict(cpu_aria <= 1.2)} |")
limited_rate = size / limited_wall
print(f"| {n} connections under --limit-rate 10240 (KiB/s) keep to 10 MiB/s together | "
      f"{limited_rate:.2f} MiB/s | {verdict(limited_rate <= 10.5)} |")
PY
