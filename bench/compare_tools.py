#!/usr/bin/python3
"""Runs the comparisons of scripts/bench against a server it has already started.

Every comparison runs in rounds; each round is one hyperfine call that runs every contender
once, in an order that turns from round to round, so that a disturbance on the machine touches
the contenders of one round alike. Ratios are taken inside a round (tarnwick against the other
tool of the same round) and summarised by their median.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

MiB = 1048576


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def hyperfine_round(commands, prepare, json_path):
    """commands: list of (name, argv); prepare: {name: command run before it}.
    Returns {name: (wall, user+system)}."""
    cmd = ["hyperfine", "--style", "none", "-N", "--runs", "1", "--export-json", json_path]
    for name, _ in commands:
        cmd += ["--prepare", prepare[name]]
    for name, argv in commands:
        cmd += ["-n", name, " ".join(argv)]
    run(cmd, stdout=subprocess.DEVNULL)
    results = json.load(open(json_path))["results"]
    return {r["command"]: (r["mean"], r["user"] + r["system"]) for r in results}


def peak_kib(argv):
    """Maximum resident set of one run, from /usr/bin/time."""
    with tempfile.NamedTemporaryFile("r") as out:
        run(["/usr/bin/time", "-f", "%M", "-o", out.name] + argv,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(out.read().strip().splitlines()[-1])


def compare(title, commands, reference, rounds, prepare, work):
    """Rounds of all commands; returns {name: {"wall": [...], "cpu": [...]}}."""
    print(f"== {title}: {rounds} rounds", flush=True)
    times = {name: {"wall": [], "cpu": []} for name, _ in commands}
    # One round first that counts for nothing: page cache, Python's byte code, nginx's workers.
    hyperfine_round(commands, prepare, os.path.join(work, "warmup.json"))
    for k in range(rounds):
        turned = commands[k % len(commands):] + commands[:k % len(commands)]
        got = hyperfine_round(turned, prepare, os.path.join(work, f"round{k}.json"))
        for name, (wall, cpu) in got.items():
            times[name]["wall"].append(wall)
            times[name]["cpu"].append(cpu)
        line = "  ".join(f"{n} {got[n][0]:.3f}s" for n, _ in commands)
        print(f"  round {k + 1}: {line}", flush=True)
    for name in times:
        if name == reference:
            continue
        times[name]["wall_ratio"] = [a / b for a, b in zip(times[reference]["wall"], times[name]["wall"])]
        times[name]["cpu_ratio"] = [a / b for a, b in zip(times[reference]["cpu"], times[name]["cpu"])]
    return times


def print_table(title, times, mib, peaks):
    print(title)
    print(f"| {'tool':<10} | {'wall s':>7} | {'MiB/s':>6} | {'cpu s':>6} | {'peak MiB':>8} | "
          f"{'tw/tool wall':>12} | {'tw/tool cpu':>11} |")
    print("|" + "|".join("-" * w for w in [12, 9, 8, 8, 10, 14, 13]) + "|")
    for name, t in times.items():
        wr = f"{med(t['wall_ratio']):.2f}" if "wall_ratio" in t else ""
        cr = f"{med(t['cpu_ratio']):.2f}" if "cpu_ratio" in t else ""
        print(f"| {name:<10} | {med(t['wall']):7.3f} | {mib / med(t['wall']):6.0f} | "
              f"{med(t['cpu']):6.3f} | {peaks[name] / 1024:8.1f} | {wr:>12} | {cr:>11} |")
    print()


def med(values):
    return statistics.median(values) if values else float("nan")


def check_same(path, reference):
    if not os.path.exists(path) or os.path.getsize(path) != os.path.getsize(reference):
        sys.exit(f"{path} is missing or has the wrong size")
    run(["cmp", "-s", path, reference])


def analysis_figures(binary):
    if not binary:
        return None
    print("== analysis of a 2 MiB watch page (bench/analysis_bench)", flush=True)
    out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    figures = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            figures[b["run_name"]] = b["real_time"]  # milliseconds, as the bench sets them
    return figures


def gui_figures(binary, big_mib):
    """The desktop page's own drain bench (it serves its download itself); its lines verbatim."""
    if not binary:
        return None
    print("== desktop page draining a download's events offscreen (page_drain_gui_bench)",
          flush=True)
    out = subprocess.run([binary, str(big_mib)], check=True, capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    return [line for line in out.splitlines() if line.strip()]


def plot(single, parallel, big_mib, part_mib, parts, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, (a, b) = plt.subplots(1, 2, figsize=(10, 4), gridspec_kw={"width_ratios": [5, 2]})
    names = list(single)
    speeds = [big_mib / med(single[n]["wall"]) for n in names]
    colours = ["#d9822b" if n == "tarnwick" else "#6b8fb3" for n in names]
    a.bar(names, speeds, color=colours)
    a.set_title(f"One download of {big_mib} MiB")
    a.set_ylabel("MiB/s (median of rounds)")
    for x, s in enumerate(speeds):
        a.text(x, s, f"{s:.0f}", ha="center", va="bottom")
    names = list(parallel)
    speeds = [parts * part_mib / med(parallel[n]["wall"]) for n in names]
    colours = ["#d9822b" if n == "tarnwick" else "#6b8fb3" for n in names]
    b.bar(names, speeds, color=colours)
    b.set_title(f"{parts} x {part_mib} MiB at once")
    for x, s in enumerate(speeds):
        b.text(x, s, f"{s:.0f}", ha="center", va="bottom")
    fig.suptitle("Throughput on loopback (nginx, sendfile), higher is better")
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    print(f"plot: {path}")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--work", required=True)
    p.add_argument("--base", required=True)
    p.add_argument("--cli", required=True)
    p.add_argument("--big-mib", type=int, default=1024)
    p.add_argument("--part-mib", type=int, default=64)
    p.add_argument("--parts", type=int, default=30)
    p.add_argument("--rounds", type=int, default=5)
    p.add_argument("--analysis-bench", default="")
    p.add_argument("--gui-bench", default="")
    p.add_argument("--json", required=True)
    p.add_argument("--plot", required=True)
    a = p.parse_args()

    work, base, cli = a.work, a.base, os.path.abspath(a.cli)
    out = os.path.join(work, "out")
    www = os.path.join(work, "www")
    big = f"{base}/media/big.mp4"
    tw = [cli, "--video", "--quality", "6", "--no", "--save-to"]
    slugs = ["tarnwick", "curl", "wget", "aria2c", "yt-dlp", "tarnwick30", "curl30"]
    for slug in slugs:
        os.makedirs(os.path.join(out, slug), exist_ok=True)
    # Each contender writes into a folder of its own, emptied just before it runs.
    empty = {slug: f"find {out}/{slug} -mindepth 1 -delete" for slug in slugs}

    single_cmds = [
        ("tarnwick", tw + [f"{out}/tarnwick", f"{base}/big.html"]),
        ("curl", ["curl", "-sS", "-o", f"{out}/curl/big.mp4", big]),
        ("wget", ["wget", "-q", "-O", f"{out}/wget/big.mp4", big]),
        ("aria2c", ["aria2c", "-x1", "-q", "--allow-overwrite=true", "--file-allocation=none",
                    "-d", f"{out}/aria2c", "-o", "big.mp4", big]),
        ("yt-dlp", ["yt-dlp", "-q", "--no-progress", "--force-generic-extractor", "--no-part",
                    "--no-mtime", "--no-cache-dir", "-o", f"{out}/yt-dlp/big.mp4", big]),
    ]
    single = compare(f"one download of {a.big_mib} MiB", single_cmds, "tarnwick", a.rounds,
                     empty, work)
    for name in ["tarnwick/Bench Big.mp4", "curl/big.mp4", "wget/big.mp4", "aria2c/big.mp4",
                 "yt-dlp/big.mp4"]:
        check_same(os.path.join(out, name), os.path.join(www, "media", "big.mp4"))

    numbers = [f"{i:02d}" for i in range(1, a.parts + 1)]
    curls = os.path.join(work, "parallel_curl.sh")
    with open(curls, "w") as f:
        f.write("#!/bin/bash\n")
        for n in numbers:
            f.write(f"curl -sS -o {out}/curl30/{n}.mp4 {base}/media/part{n}.mp4 &\n")
        f.write("wait\n")
    many = f"curl x{a.parts}"
    parallel_cmds = [
        ("tarnwick", tw + [f"{out}/tarnwick30"] + [f"{base}/part{n}.html" for n in numbers]),
        (many, ["bash", curls]),
    ]
    parallel = compare(f"{a.parts} downloads of {a.part_mib} MiB at once", parallel_cmds,
                       "tarnwick", a.rounds, {"tarnwick": empty["tarnwick30"], many: empty["curl30"]},
                       work)
    for n in numbers:
        check_same(os.path.join(out, "tarnwick30", f"Bench Part {n}.mp4"),
                   os.path.join(www, "media", "part.mp4"))
        check_same(os.path.join(out, "curl30", f"{n}.mp4"), os.path.join(www, "media", "part.mp4"))

    def clean():
        for slug in slugs:
            run(empty[slug].split())

    print("== peak memory", flush=True)
    memory = {}
    for name, argv in single_cmds:
        clean()
        memory[name] = peak_kib(argv)
    clean()
    memory["tarnwick idle (4 KiB job)"] = peak_kib(tw + [f"{out}/tarnwick", f"{base}/small.html"])
    clean()
    memory[f"tarnwick {a.parts} at once"] = peak_kib(parallel_cmds[0][1])
    clean()
    # The parallel curls are 30 processes: their peaks add up.
    peaks = os.path.join(work, "peaks")
    os.makedirs(peaks, exist_ok=True)
    with open(curls + ".time", "w") as f:
        f.write("#!/bin/bash\n")
        for n in numbers:
            f.write(f"/usr/bin/time -f %M -o {peaks}/{n} curl -sS -o {out}/curl30/{n}.mp4 "
                    f"{base}/media/part{n}.mp4 &\n")
        f.write("wait\n")
    run(["bash", curls + ".time"])
    memory[f"{many} (sum)"] = sum(int(open(os.path.join(peaks, n)).read().split()[-1])
                                          for n in numbers)
    clean()

    analysis = analysis_figures(a.analysis_bench)
    gui = gui_figures(a.gui_bench, a.big_mib)

    print()
    print_table(f"Single download, {a.big_mib} MiB ({a.rounds} rounds, medians; ratio = tarnwick / "
                "tool, taken round by round)", single, a.big_mib, memory)
    print_table(f"{a.parts} downloads of {a.part_mib} MiB at once", parallel,
                a.parts * a.part_mib,
                {"tarnwick": memory[f"tarnwick {a.parts} at once"], many: memory[f"{many} (sum)"]})
    idle = memory["tarnwick idle (4 KiB job)"]
    print(f"tarnwick-cli peak: idle (4 KiB job) {idle / 1024:.1f} MiB, one {a.big_mib} MiB job "
          f"{memory['tarnwick'] / 1024:.1f} MiB, so the job costs {(memory['tarnwick'] - idle) / 1024:.1f} MiB")
    if analysis:
        print("analysis of a 2 MiB watch page (ms, median of 3): " +
              ", ".join(f"{k} {v:.2f}" for k, v in analysis.items()))
    if gui:
        print("desktop page offscreen:")
        for line in gui:
            print(f"  {line}")

    goals = {
        "single wall <= 1.1x curl": med(single["curl"]["wall_ratio"]),
        "single cpu <= 1.5x curl": med(single["curl"]["cpu_ratio"]),
        f"{a.parts} at once <= 1.2x curls": med(parallel[many]["wall_ratio"]),
        f"{a.parts} at once cpu <= 1.1x curls": med(parallel[many]["cpu_ratio"]),
        # How far tarnwick's CPU time moves from round to round: (max - min) / median.
        f"{a.parts} at once cpu spread between rounds < 0.20":
            (max(parallel["tarnwick"]["cpu"]) - min(parallel["tarnwick"]["cpu"])) /
            med(parallel["tarnwick"]["cpu"]),
        "job memory above idle < 16 MiB": (memory["tarnwick"] - idle) / 1024,
    }
    for line in gui or []:
        m = re.search(r"capacity: .* = (\d+) events/s", line)
        if m:
            goals["page events/s >= 200000"] = float(m.group(1))
        m = re.search(r"last byte to end shown: ([\d.]+) ms", line)
        if m:
            goals["page last event after last byte <= 500 ms"] = float(m.group(1))
    print()
    for goal, value in goals.items():
        print(f"goal {goal}: {value:.2f}")

    with open(a.json, "w") as f:
        json.dump({"single": single, "parallel": parallel, "memory_kib": memory,
                   "analysis_ms": analysis, "gui": gui, "goals": goals,
                   "sizes": {"big_mib": a.big_mib, "part_mib": a.part_mib, "parts": a.parts}},
                  f, indent=1)
    plot(single, parallel, a.big_mib, a.part_mib, a.parts, a.plot)


if __name__ == "__main__":
    main()
