#!/usr/bin/env bash
# Downloads one large body from a loopback server with tarnwick's grabber (grab_bench: events
# taken by a second thread as the page would) and with `curl -o`, several runs each, and prints
# the wall-time and CPU-time ratios and the peak memory of both.
#
#   bench/grab_vs_curl.sh [MiB to download, default 1024] [runs, default 5]
#
# Serves with nginx when it is installed, else with python3 -m http.server. Body and downloads
# live in /dev/shm (or $BENCH_TMPDIR).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/static_server.sh
size_mib="${1:-1024}"
runs="${2:-5}"
build_engine_bench grab_bench
grab_bench="$bench_bin"
make_bench_work_folder tarnwick-bench
head -c "$((size_mib * 1048576))" /dev/urandom >"$work/www/body.bin"

start_static_server "$work" 1
url="http://127.0.0.1:$port/body.bin"
wait_for_url "$url"

out="$work/out.bin"
echo "Body: $size_mib MiB from $server on loopback, $runs runs each"
hyperfine --style basic --warmup 1 --runs "$runs" --prepare "rm -f $out" \
  --export-json "$work/times.json" \
  -n curl "curl -sS -o $out $url" \
  -n tarnwick "$grab_bench $url $out"
cmp -s "$out" "$work/www/body.bin" || { echo "the grabber's file differs from the body" >&2; exit 1; }

peak_kib() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}'; }
rm -f "$out"; curl_peak="$(peak_kib curl -sS -o "$out" "$url")"
rm -f "$out"; grab_peak="$(peak_kib "$grab_bench" "$url" "$out")"

python3 - "$work/times.json" "$curl_peak" "$grab_peak" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
curl, grab = results["curl"], results["tarnwick"]
def cpu(r): return r["user"] + r["system"]
print(f"wall  curl {curl['mean']:.3f} s  tarnwick {grab['mean']:.3f} s  ratio {grab['mean'] / curl['mean']:.2f}")
print(f"cpu   curl {cpu(curl):.3f} s  tarnwick {cpu(grab):.3f} s  ratio {cpu(grab) / cpu(curl):.2f}")
print(f"peak  curl {int(sys.argv[2]) / 1024:.1f} MiB  tarnwick {int(sys.argv[3]) / 1024:.1f} MiB")
PY
