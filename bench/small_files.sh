#!/usr/bin/env bash
# The cost of each job where the transfer itself costs next to nothing: many small files, each a
# direct link, fetched by one `tarnwick-cli -a LIST` and by one `curl -Z --parallel-max 30` (which
# keeps its connections between transfers), from one nginx on loopback. The downloads go to
# tmpfs and to a folder on the disk (ext4 here) in turns; the bodies stay in tmpfs. Rounds run
# both contenders in an order that turns each round; ratios are taken inside a round, medians
# printed beside the goals.
#
#   bench/small_files.sh [CLI] [files, default 1000] [KiB each, default 100] [rounds, default 5]
#
# CLI defaults to build-bench/src/cli/tarnwick-cli (scripts/bench builds it). DISK_DIR chooses
# the disk folder (default: a folder under the worktree's build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/static_server.sh
cli="$(realpath "${1:-build-bench/src/cli/tarnwick-cli}")"
files="${2:-1000}"
kib="${3:-100}"
rounds="${4:-5}"
make_bench_work_folder tarnwick-small
disk_root="${DISK_DIR:-$PWD/build-bench}"
mkdir -p "$disk_root"
disk="$(mktemp -d "$disk_root/small-files.XXXXXX")"
trap 'remove_bench_work_folder; rm -rf "$disk"' EXIT

mkdir -p "$work/www/f"
head -c $((kib * 1024)) /dev/urandom >"$work/www/f/body"
for i in $(seq -w 1 "$files"); do ln "$work/www/f/body" "$work/www/f/$i.mp4"; done
start_static_server "$work" 1 nginx-only
base="http://127.0.0.1:$port"
wait_for_url "$base/f/body"

for i in $(seq -w 1 "$files"); do echo "$base/f/$i.mp4"; done >"$work/list"
# curl's own list: one address and one output name each.
for i in $(seq -w 1 "$files"); do printf 'url = "%s/f/%s.mp4"\noutput = "%s.mp4"\n' "$base" "$i" "$i"; done \
  >"$work/curl.cfg"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
mkdir -p "$HOME"

python3 - "$work" "$disk" "$cli" "$rounds" "$files" "$kib" <<'PY'
import json, os, statistics, subprocess, sys
work, disk, cli, rounds, files, kib = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])

def contenders(folder):
    tw = os.path.join(folder, "tw")
    cu = os.path.join(folder, "curl")
    return [
        ("tarnwick", f"{cli} --video --quality 6 --no -q --save-to {tw} -a {work}/list",
         f"bash -c 'rm -rf {tw}; mkdir -p {tw}'", tw),
        ("curl", f"bash -c 'cd {cu} && exec curl -sS -Z --parallel-max 30 -K {work}/curl.cfg'",
         f"bash -c 'rm -rf {cu}; mkdir -p {cu}'", cu),
    ]

def round_of(cmds, path):
    argv = ["hyperfine", "--style", "none", "-N", "--runs", "1", "--export-json", path]
    for _, _, prep, _ in cmds:
        argv += ["--prepare", prep]
    for name, cmd, _, _ in cmds:
        argv += ["-n", name, cmd]
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL)
    return {r["command"]: (r["mean"], r["user"] + r["system"]) for r in json.load(open(path))["results"]}

goals = []
for place, folder in (("tmpfs", os.path.join(work, "out")), ("ext4", disk)):
    os.makedirs(folder, exist_ok=True)
    cmds = contenders(folder)
    round_of(cmds, os.path.join(work, "warm.json"))
    times = {n: {"wall": [], "cpu": []} for n, _, _, _ in cmds}
    ratios = {"wall": [], "cpu": []}
    for k in range(rounds):
        turned = cmds[k % 2:] + cmds[:k % 2]
        got = round_of(turned, os.path.join(work, f"r{k}.json"))
        for n in got:
            times[n]["wall"].append(got[n][0]); times[n]["cpu"].append(got[n][1])
        ratios["wall"].append(got["tarnwick"][0] / got["curl"][0])
        ratios["cpu"].append(got["tarnwick"][1] / got["curl"][1])
        print(f"  {place} round {k + 1}: tarnwick {got['tarnwick'][0]:.3f}s wall {got['tarnwick'][1]:.3f}s cpu,"
              f" curl {got['curl'][0]:.3f}s wall {got['curl'][1]:.3f}s cpu", flush=True)
    for n, _, _, out in cmds:
        count = len([f for f in os.listdir(out) if f.endswith(".mp4")])
        if count != files:
            sys.exit(f"{n} saved {count} of {files} files in {out}")
    med = statistics.median
    print(f"{files} files of {kib} KiB on {place} ({rounds} rounds, medians): tarnwick wall "
          f"{med(times['tarnwick']['wall']):.3f}s cpu {med(times['tarnwick']['cpu']):.3f}s; curl -Z wall "
          f"{med(times['curl']['wall']):.3f}s cpu {med(times['curl']['cpu']):.3f}s")
    goals.append((f"{files} small files on {place}: wall <= 1.1x curl -Z", med(ratios["wall"]), 1.1))
    goals.append((f"{files} small files on {place}: cpu <= 1.5x curl -Z", med(ratios["cpu"]), 1.5))
for goal, value, limit in goals:
    print(f"goal {goal}: {value:.2f} ({'met' if value <= limit else 'missed'})")
PY
