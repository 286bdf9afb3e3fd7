#!/usr/bin/env bash
# Thirty whole jobs at once (watch page, header query, download, events taken on the main thread)
# against thirty `curl -o` of the same body at once, all from one loopback server. Prints the
# aggregate throughput of both and its ratio, tarnwick's peak memory and thread count with 30
# jobs and with one job, and curl's peak memory per process.
#
#   bench/jobs_vs_curl.sh [MiB per body, default 64] [jobs, default 30] [runs, default 3]
#
# Serves with nginx when it is installed, else with python3 -m http.server. Bodies and downloads
# live in /dev/shm (or $BENCH_TMPDIR), so that disk write-back does not drown the comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/static_server.sh
size_mib="${1:-64}"
jobs="${2:-30}"
runs="${3:-3}"
build_engine_bench jobs_bench
jobs_bench="$bench_bin"
make_bench_work_folder tarnwick-jobs
start_static_server "$work" 2
head -c "$((size_mib * 1048576))" /dev/urandom >"$work/www/body.mp4"
media="http://127.0.0.1:$port/body.mp4"
# One stream of itag 22 (what "Best Available" finds first here) at the body's address.
encoded="$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$media")"
printf '<html><head><title>YouTube - Clip</title></head><body><script>var c = {"video_id": "b1", "url_encoded_fmt_stream_map": "itag=22\\u0026url=%s", "n": 1};</script></body></html>' \
  "$encoded" >"$work/www/watch.html"

watch="http://127.0.0.1:$port/watch.html"
wait_for_url "$watch"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME"
curl_all="for i in \$(seq $jobs); do curl -sS -o $work/curl/\$i.mp4 $media & done; wait"

echo "$jobs bodies of $size_mib MiB at once from $server on loopback, $runs runs each"
hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  --prepare "rm -rf $work/curl $work/jobs; mkdir -p $work/curl $work/jobs" \
  -n curl "bash -c '$curl_all'" \
  -n tarnwick "$jobs_bench $watch $work/jobs $jobs"

rm -rf "$work/jobs"; mkdir -p "$work/jobs"
many="$("$jobs_bench" "$watch" "$work/jobs" "$jobs")"
rm -rf "$work/jobs"; mkdir -p "$work/jobs"
one="$("$jobs_bench" "$watch" "$work/jobs" 1)"
rm -rf "$work/jobs"
curl_peak="$(/usr/bin/time -v curl -sS -o "$work/one.mp4" "$media" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}')"

python3 - "$work/times.json" "$size_mib" "$jobs" "$many" "$one" "$curl_peak" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
mib, jobs = int(sys.argv[2]), int(sys.argv[3])
def fields(line):
    words = line.split()
    return dict(zip(words[0::2], words[1::2]))
many, one = fields(sys.argv[4]), fields(sys.argv[5])
total = mib * jobs
curl, tw = results["curl"], results["tarnwick"]
print(f"throughput  curl {total / curl['mean']:.0f} MiB/s  tarnwick {total / tw['mean']:.0f} MiB/s"
      f"  ratio {curl['mean'] / tw['mean']:.2f}")
print(f"tarnwick, {jobs} jobs: peak {int(many['peak_kib']) / 1024:.1f} MiB, {many['threads']} threads at most,"
      f" {many['events']} events taken, {many['succeeded']} succeeded,"
      f" {int(many['bytes']) / 1048576:.0f} of {total} MiB saved")
print(f"tarnwick, 1 job: peak {int(one['peak_kib']) / 1024:.1f} MiB, {one['threads']} threads at most")
print(f"curl: peak {int(sys.argv[6]) / 1024:.1f} MiB per process, {jobs} processes")
PY
