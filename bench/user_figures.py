#!/usr/bin/python3
"""The figures users feel, for scripts/bench: the window under 30 jobs, start-up, a narrow link.

  user_figures.py window  --base URL --work DIR --bench BIN --cli BIN --parts N --part-mib M
                          --rounds R --json OUT [--p99-goal MS]
      The desktop program's main window (window_load_gui_bench, offscreen) and tarnwick-cli
      doing the same N jobs, alternately in each round (the order turns), then one desktop run
      under Xvfb.
  user_figures.py startup --work DIR --tarnwick BIN --floor BIN --probe LIB --rounds R --json OUT
      exec to first paint and idle memory under Xvfb, tarnwick and the floor program alternately.
      Run inside the bench's network namespace: the program's update check finds no way out.
  user_figures.py narrow  --base URL --work DIR --cli BIN --parts N --part-mib M --rounds R
                          --rate-mbit 200 --json OUT --plot PNG
      N downloads at once over the namespace's shaped loopback: tarnwick-cli, N curls and
      aria2c -jN in one run; the sizes of all files sampled every 100 ms.

Every part prints a Markdown table and writes its raw figures as JSON.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

MiB = 1048576


def med(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def span(values):
    values = [v for v in values if v is not None]
    return f"{min(values):.2f}-{max(values):.2f}" if values else "-"


def empty(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(folder, f)) for f in os.listdir(folder))


class Xvfb:
    """A virtual display of our own, on the first free number from 90."""

    def __enter__(self):
        for n in range(90, 120):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                break
        self.display = f":{n}"
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def timed_run(argv, env=None):
    """Wall time, user+system CPU and peak memory (KiB) of one run."""
    with tempfile.NamedTemporaryFile("r") as t:
        start = time.monotonic()
        subprocess.run(["/usr/bin/time", "-f", "%U %S %M", "-o", t.name] + argv, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        wall = time.monotonic() - start
        user, system, peak = t.read().split()[-3:]
        return wall, float(user) + float(system), int(peak)


# ---------------------------------------------------------------------------------------------
# The window under load

def window(a):
    out = os.path.join(a.work, "out", "window")
    pages = [f"{a.base}/part{i:02d}.html" for i in range(1, a.parts + 1)]
    part_bytes = a.part_mib * MiB
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def desktop(extra_env=None, stop_at="0.4"):
        empty(out)
        run_env = dict(env, **(extra_env or {}))
        res = subprocess.run([a.bench, "--base", a.base, "--out", out, "--parts", str(a.parts),
                              "--part-bytes", str(part_bytes), "--stop-at", stop_at],
                             check=True, capture_output=True, text=True, env=run_env)
        fig = json.loads(res.stdout.strip().splitlines()[-1])
        fig["long_waits"] = [l for l in res.stderr.splitlines() if l.startswith("long wait")]
        return fig

    def cli():
        empty(out)
        wall, cpu, peak = timed_run([a.cli, "--video", "--quality", "6", "--no", "--save-to", out]
                                    + pages, env)
        moved = folder_bytes(out)
        return {"bytes": moved, "seconds": wall, "mib_per_s": moved / MiB / wall,
                "process_cpu_s": cpu, "process_cpu_s_per_gib": cpu / (moved / MiB / 1024),
                "peak_rss_kib": peak}

    print(f"== the window under {a.parts} jobs of {a.part_mib} MiB, beside tarnwick-cli: "
          f"{a.rounds} rounds", flush=True)
    desktop(stop_at="0")  # warm-up: page cache, nginx, the libraries
    rounds = []
    for k in range(a.rounds):
        order = ["desktop", "cli"] if k % 2 == 0 else ["cli", "desktop"]
        got = {}
        for who in order:
            got[who] = desktop() if who == "desktop" else cli()
        got["ratio"] = got["desktop"]["mib_per_s"] / got["cli"]["mib_per_s"]
        rounds.append(got)
        d = got["desktop"]
        print(f"  round {k + 1}: desktop {d['mib_per_s']:.0f} MiB/s, cli "
              f"{got['cli']['mib_per_s']:.0f} MiB/s (ratio {got['ratio']:.2f}); posted wait "
              f"p99 {d['posted_wait_ms']['p99']:.1f} max {d['posted_wait_ms']['max']:.1f} ms; "
              f"Stop {d['stop_to_last_byte_ms']:.0f}/{d['stop_to_box_ms']:.0f} ms", flush=True)
    with Xvfb() as x:
        xvfb = desktop({"QT_QPA_PLATFORM": "xcb", "DISPLAY": x.display})
    print(f"  under Xvfb: desktop {xvfb['mib_per_s']:.0f} MiB/s, posted wait p99 "
          f"{xvfb['posted_wait_ms']['p99']:.1f} max {xvfb['posted_wait_ms']['max']:.1f} ms",
          flush=True)
    empty(out)

    d = [r["desktop"] for r in rounds]
    c = [r["cli"] for r in rounds]
    print()
    print(f"The window under {a.parts} jobs ({a.rounds} rounds, medians, ranges in brackets):")
    print()
    print("| figure | desktop, offscreen | desktop, Xvfb (one run) | tarnwick-cli |")
    print("|---|---:|---:|---:|")
    print(f"| aggregate MiB/s | {med([x['mib_per_s'] for x in d]):.0f} "
          f"({span([x['mib_per_s'] for x in d])}) | {xvfb['mib_per_s']:.0f} | "
          f"{med([x['mib_per_s'] for x in c]):.0f} ({span([x['mib_per_s'] for x in c])}) |")
    print(f"| desktop / cli, round by round | {med([r['ratio'] for r in rounds]):.2f} "
          f"({span([r['ratio'] for r in rounds])}) | | |")
    print(f"| GUI thread CPU s per GiB | {med([x['gui_cpu_s_per_gib'] for x in d]):.3f} | "
          f"{xvfb['gui_cpu_s_per_gib']:.3f} | |")
    print(f"| process CPU s per GiB | {med([x['process_cpu_s_per_gib'] for x in d]):.2f} | "
          f"{xvfb['process_cpu_s_per_gib']:.2f} | "
          f"{med([x['process_cpu_s_per_gib'] for x in c]):.2f} |")
    for probe, label in [("posted_wait_ms", "posted no-op waits"), ("timer_late_ms", "10 ms timer late")]:
        for q in ["p50", "p99", "max"]:
            print(f"| {label}, {q}, ms | {med([x[probe][q] for x in d]):.1f} "
                  f"({span([x[probe][q] for x in d])}) | {xvfb[probe][q]:.1f} | |")
    print(f"| Stop click to the job's last byte, ms | "
          f"{med([x['stop_to_last_byte_ms'] for x in d if x['stop_to_last_byte_ms'] >= 0]):.0f} "
          f"({span([x['stop_to_last_byte_ms'] for x in d if x['stop_to_last_byte_ms'] >= 0])}) | "
          f"{xvfb['stop_to_last_byte_ms']:.0f} | |")
    print(f"| Stop click to \"Download canceled by user.\", ms | "
          f"{med([x['stop_to_box_ms'] for x in d if x['stop_to_box_ms'] >= 0]):.0f} "
          f"({span([x['stop_to_box_ms'] for x in d if x['stop_to_box_ms'] >= 0])}) | "
          f"{xvfb['stop_to_box_ms']:.0f} | |")
    print(f"| peak memory MiB | {med([x['peak_rss_kib'] for x in d]) / 1024:.1f} | "
          f"{xvfb['peak_rss_kib'] / 1024:.1f} | {med([x['peak_rss_kib'] for x in c]) / 1024:.1f} |")
    print()
    p99 = med([x["posted_wait_ms"]["p99"] for x in d])
    worst = med([x["posted_wait_ms"]["max"] for x in d])
    ratio = med([r["ratio"] for r in rounds])
    xp99, xworst = xvfb["posted_wait_ms"]["p99"], xvfb["posted_wait_ms"]["max"]
    print("| goal | measured | |")
    print("|---|---|---|")
    print(f"| event loop p99 <= {a.p99_goal:g} ms, offscreen / Xvfb | {p99:.1f} / {xp99:.1f} ms | "
          f"{'met' if max(p99, xp99) <= a.p99_goal else 'missed'} |")
    print(f"| event loop max <= 200 ms, offscreen / Xvfb | {worst:.1f} / {xworst:.1f} ms | "
          f"{'met' if max(worst, xworst) <= 200 else 'missed'} |")
    print(f"| throughput >= 0.95x the CLI's | {ratio:.2f}x | "
          f"{'met' if ratio >= 0.95 else 'missed'} |")
    print()
    json.dump({"rounds": rounds, "xvfb": xvfb}, open(a.json, "w"), indent=1)


# ---------------------------------------------------------------------------------------------
# Start-up

def startup(a):
    home = os.path.join(a.work, "startup-home")
    os.makedirs(home, exist_ok=True)
    mark = os.path.join(a.work, "first-paint")
    print(f"== start-up to first paint under Xvfb, tarnwick and the floor: {a.rounds} rounds",
          flush=True)

    with Xvfb() as x:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=x.display, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), LD_PRELOAD=a.probe,
                   FIRST_PAINT_FILE=mark,
                   # No session bus here: without an address Qt would try to start one through
                   # dbus-launch, which costs both programs a fork and a hundred milliseconds
                   # that a desktop with its bus never pays.
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")

        def once(binary):
            if os.path.exists(mark):
                os.remove(mark)
            start = time.monotonic_ns()
            subprocess.run([binary], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
            got = dict(line.split() for line in open(mark))
            return ((int(got["paint_ns"]) - start) / 1e6, int(got["rss_kib"]),
                    int(got["paint_cpu_ns"]) / 1e6, int(got["paint_main_cpu_ns"]) / 1e6,
                    (int(got["loaded_ns"]) - start) / 1e6, (int(got["app_ns"]) - start) / 1e6)

        programs = [("tarnwick", a.tarnwick), ("floor", a.floor)]
        for _, binary in programs:  # warm-up: page cache, font cache, the first-run mark
            once(binary)
        rounds = []
        for k in range(a.rounds):
            order = programs if k % 2 == 0 else programs[::-1]
            got = {name: once(binary) for name, binary in order}
            rounds.append(got)
            print(f"  round {k + 1}: tarnwick {got['tarnwick'][0]:.0f} ms, floor "
                  f"{got['floor'][0]:.0f} ms, ratio {got['tarnwick'][0] / got['floor'][0]:.2f}",
                  flush=True)

    t = [r["tarnwick"][0] for r in rounds]
    f = [r["floor"][0] for r in rounds]
    ratio = [r["tarnwick"][0] / r["floor"][0] for r in rounds]
    above = [(r["tarnwick"][1] - r["floor"][1]) / 1024 for r in rounds]
    tc = [r["tarnwick"][2] for r in rounds]
    fc = [r["floor"][2] for r in rounds]
    cpu_ratio = [r["tarnwick"][2] / r["floor"][2] for r in rounds]
    print()
    print(f"Start-up under Xvfb ({a.rounds} rounds, medians, ranges in brackets):")
    print()
    print("| figure | tarnwick | floor (minimal_qt_window) | tarnwick / floor |")
    print("|---|---:|---:|---:|")
    print(f"| exec to first paint, ms | {med(t):.0f} ({min(t):.0f}-{max(t):.0f}) | {med(f):.0f} "
          f"({min(f):.0f}-{max(f):.0f}) | {med(ratio):.2f} ({span(ratio)}) |")
    print(f"| CPU time to first paint, ms | {med(tc):.0f} ({min(tc):.0f}-{max(tc):.0f}) | "
          f"{med(fc):.0f} ({min(fc):.0f}-{max(fc):.0f}) | {med(cpu_ratio):.2f} ({span(cpu_ratio)}) |")
    main_ratio = [r["tarnwick"][3] / r["floor"][3] for r in rounds]
    print(f"| main thread's CPU time to first paint, ms | "
          f"{med([r['tarnwick'][3] for r in rounds]):.0f} | "
          f"{med([r['floor'][3] for r in rounds]):.0f} | {med(main_ratio):.2f} ({span(main_ratio)}) |")
    print(f"| exec to libraries loaded / QApplication made, ms | "
          f"{med([r['tarnwick'][4] for r in rounds]):.1f} / "
          f"{med([r['tarnwick'][5] for r in rounds]):.1f} | "
          f"{med([r['floor'][4] for r in rounds]):.1f} / "
          f"{med([r['floor'][5] for r in rounds]):.1f} | |")
    print(f"| idle resident memory, MiB | {med([r['tarnwick'][1] for r in rounds]) / 1024:.1f} | "
          f"{med([r['floor'][1] for r in rounds]) / 1024:.1f} | {med(above):+.1f} MiB |")
    print()
    ratio_med, above_med = med(ratio), med(above)
    # The wall goal with room: the median round within 1.10x, and three rounds in four (the
    # upper quartile) within 1.15x, so that one bench run does not fall either side by chance.
    upper = sorted(ratio)[min(len(ratio) - 1, (3 * len(ratio)) // 4)]
    cpu_med = med(cpu_ratio)
    print("| goal | measured | |")
    print("|---|---|---|")
    print(f"| first paint <= 1.10x the floor, median round | {ratio_med:.2f}x | "
          f"{'met' if ratio_med <= 1.10 else 'missed'} |")
    print(f"| first paint <= 1.15x the floor, upper quartile of rounds | {upper:.2f}x | "
          f"{'met' if upper <= 1.15 else 'missed'} |")
    print(f"| CPU to first paint <= 1.25x the floor, median | {cpu_med:.2f}x | "
          f"{'met' if cpu_med <= 1.25 else 'missed'} |")
    print(f"| idle memory <= 8 MiB above the floor | {above_med:+.1f} MiB | "
          f"{'met' if above_med <= 8 else 'missed'} |")
    print()
    json.dump({"rounds": rounds}, open(a.json, "w"), indent=1)


# ---------------------------------------------------------------------------------------------
# The narrow link

class Sampler(threading.Thread):
    """Sizes of the expected files every 100 ms, from the start of a tool's run."""

    def __init__(self, paths):
        super().__init__(daemon=True)
        self.paths = paths
        self.samples = []  # (seconds, [bytes per file])
        self.stop = threading.Event()
        self.start_time = time.monotonic()

    def run(self):
        while not self.stop.is_set():
            sizes = []
            for p in self.paths:
                # tarnwick writes into "<name>.part" and renames the file once it is whole.
                try:
                    sizes.append(os.path.getsize(p))
                except OSError:
                    try:
                        sizes.append(os.path.getsize(p + ".part"))
                    except OSError:
                        sizes.append(0)
            self.samples.append((time.monotonic() - self.start_time, sizes))
            time.sleep(0.1)


def link_figures(samples, part_bytes, rate_bytes):
    """Fill and fairness while the jobs share the link: from the moment a tenth of all bytes has
    arrived (every job has had its time to start) to the moment the first job is complete (or
    nine tenths have arrived, when that comes first). The whole run counts from the launch."""
    n = len(samples[0][1])
    all_bytes = n * part_bytes
    done = [next((t for t, s in samples if s[i] >= part_bytes), None) for i in range(n)]
    if None in done:
        return None
    total_at = [(t, sum(s)) for t, s in samples]
    ta = next(t for t, total in total_at if total >= all_bytes / 10)
    t90 = next(t for t, total in total_at if total >= all_bytes * 9 / 10)
    tb = min(min(done), t90)
    sa = next(s for t, s in samples if t >= ta)
    sb = next(s for t, s in samples if t >= tb)
    rates = [(sb[i] - sa[i]) / (tb - ta) for i in range(n)] if tb > ta else [0] * n
    total = sum(rates)
    jain = total * total / (n * sum(r * r for r in rates)) if total > 0 else float("nan")
    return {"window_s": [ta, tb], "rates": rates, "fill": total / rate_bytes, "jain": jain,
            "fill_whole_run": all_bytes / max(done) / rate_bytes,
            "finish_spread_s": max(done) - min(done), "last_done_s": max(done)}


def narrow(a):
    out = os.path.join(a.work, "out", "narrow")
    part_bytes = a.part_mib * MiB
    rate_bytes = a.rate_mbit * 1e6 / 8
    numbers = [f"{i:02d}" for i in range(1, a.parts + 1)]
    media = [f"{a.base}/media/part{n}.mp4" for n in numbers]
    curls = os.path.join(a.work, "narrow_curls.sh")
    peaks = os.path.join(a.work, "narrow_peaks")
    os.makedirs(peaks, exist_ok=True)
    with open(curls, "w") as f:
        f.write("#!/bin/bash\n")
        for n, url in zip(numbers, media):
            f.write(f"/usr/bin/time -f %M -o {peaks}/{n} curl -sS -o {out}/{n}.mp4 {url} &\n")
        f.write("wait\n")
    aria_list = os.path.join(a.work, "narrow_aria2.txt")
    with open(aria_list, "w") as f:
        f.write("".join(u + "\n" for u in media))
    tools = {
        "tarnwick": ([a.cli, "--video", "--quality", "6", "--no", "--save-to", out]
                     + [f"{a.base}/part{n}.html" for n in numbers],
                     [os.path.join(out, f"Bench Part {n}.mp4") for n in numbers]),
        f"curl x{a.parts}": (["bash", curls], [os.path.join(out, f"{n}.mp4") for n in numbers]),
        f"aria2c -j{a.parts}": (["aria2c", "-q", f"-j{a.parts}", "-x1", "--allow-overwrite=true",
                                 "--file-allocation=none", "--auto-file-renaming=false",
                                 "-d", out, "-i", aria_list],
                                [os.path.join(out, f"part{n}.mp4") for n in numbers]),
    }
    print(f"== {a.parts} downloads of {a.part_mib} MiB at once over a {a.rate_mbit} Mbit/s link "
          f"(tbf): {a.rounds} rounds", flush=True)
    rounds = []
    for k in range(a.rounds):
        names = list(tools)
        names = names[k % len(names):] + names[:k % len(names)]
        got = {}
        for name in names:
            argv, paths = tools[name]
            empty(out)
            sampler = Sampler(paths)
            sampler.start()
            with tempfile.NamedTemporaryFile("r") as t:
                if name.startswith("curl"):
                    subprocess.run(argv, check=False)
                    peak = sum(int(open(os.path.join(peaks, n)).read().split()[-1]) for n in numbers)
                else:
                    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", t.name] + argv, check=False,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    peak = int(t.read().split()[-1])
            time.sleep(0.15)
            sampler.stop.set()
            sampler.join()
            fig = link_figures(sampler.samples, part_bytes, rate_bytes)
            if fig is None:
                # A transfer broken off (a reset under the queue's drops) spoils that tool's
                # round, not the whole run.
                print(f"  round {k + 1} {name}: not every file was complete; round left out",
                      flush=True)
                continue
            fig["peak_kib"] = peak
            fig["samples"] = sampler.samples
            got[name] = fig
            print(f"  round {k + 1} {name}: fill {100 * fig['fill']:.1f} %, Jain "
                  f"{fig['jain']:.3f}, all done after {fig['last_done_s']:.1f} s, peak "
                  f"{peak / 1024:.1f} MiB", flush=True)
        rounds.append(got)
    empty(out)

    print()
    print(f"{a.parts} downloads of {a.part_mib} MiB at once over {a.rate_mbit} Mbit/s "
          f"({a.rounds} rounds, medians):")
    print()
    print("| tool | link filled while all run | whole run | Jain's index | finish spread s | "
          "peak memory MiB |")
    print("|---|---:|---:|---:|---:|---:|")
    for name in tools:
        figs = [r[name] for r in rounds if name in r]
        if not figs:
            print(f"| {name} | no complete round | | | | |")
            continue
        print(f"| {name} | {100 * med([f['fill'] for f in figs]):.1f} % | "
              f"{100 * med([f['fill_whole_run'] for f in figs]):.1f} % | "
              f"{med([f['jain'] for f in figs]):.3f} | "
              f"{med([f['finish_spread_s'] for f in figs]):.1f} | "
              f"{med([f['peak_kib'] for f in figs]) / 1024:.1f} |")
    tw = med([r["tarnwick"]["peak_kib"] for r in rounds if "tarnwick" in r])
    cu = med([r[f"curl x{a.parts}"]["peak_kib"] for r in rounds if f"curl x{a.parts}" in r])
    print()
    print(f"tarnwick's memory for {a.parts} jobs: {tw / cu:.3f} of the {a.parts} curls' "
          f"({tw / 1024:.1f} MiB against {cu / 1024:.1f} MiB)")
    print()
    json.dump({"rounds": rounds, "rate_mbit": a.rate_mbit, "part_mib": a.part_mib},
              open(a.json, "w"))
    complete = [r for r in rounds if len(r) == len(tools)]
    plot_rates((complete or rounds)[-1], part_bytes, a.rate_mbit, a.plot)


def plot_rates(one_round, part_bytes, rate_mbit, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    names = list(one_round)
    fig, axes = plt.subplots(1, len(names), figsize=(12, 3.8), sharey=True, squeeze=False)
    axes = axes[0]
    for ax, name in zip(axes, names):
        samples = one_round[name]["samples"]
        n = len(samples[0][1])
        # Rates over half-second steps: fine enough to see sharing, coarse enough to be read.
        step = 5
        for i in range(n):
            xs, ys = [], []
            for j in range(step, len(samples), step):
                (t0, s0), (t1, s1) = samples[j - step], samples[j]
                if s0[i] >= part_bytes:
                    break
                xs.append(t1)
                ys.append((s1[i] - s0[i]) / (t1 - t0) / MiB)
            ax.plot(xs, ys, linewidth=0.7)
        fig_ = one_round[name]
        ax.set_title(f"{name}: fill {100 * fig_['fill']:.0f} %, Jain {fig_['jain']:.2f}",
                     fontsize=9)
        ax.set_xlabel("seconds from start")
        ax.axhline(rate_mbit * 1e6 / 8 / MiB / n, color="black", linewidth=0.8, linestyle="--")
    axes[0].set_ylabel("MiB/s per job (0.5 s steps)")
    fig.suptitle(f"{n} downloads sharing a {rate_mbit} Mbit/s link; dashed: the fair share")
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    print(f"plot: {path}")


def job_list(a):
    """The Multiple tab's list of history rows, at 10,000 and 100,000 rows, beside its goals."""
    print(f"== the download list's history in the Multiple tab ({a.rounds} runs each, medians)",
          flush=True)
    results = {}
    for rows in (10000, 100000):
        out = subprocess.run([a.bench, "--rows", str(rows), "--runs", str(a.rounds)],
                             capture_output=True, text=True, timeout=1800, check=True).stdout
        results[rows] = json.loads(out.strip().splitlines()[-1])
    small, big = results[10000], results[100000]
    # The window is held by the opening call (after its first paint) and by each step after it.
    def held(r):
        return max(r["open_call_ms"], r["longest_step_ms"])
    goals = [
        ("window held after the first paint <= 16 ms (the call or a step)", held, 16, "ms"),
        ("heap over an empty list <= 10 MiB", lambda r: r["heap_mib"], 10, "MiB"),
        ("filter keystroke <= 16 ms", lambda r: r["filter_ms"], 16, "ms"),
        ("clearing the filter <= 16 ms", lambda r: r["unfilter_ms"], 16, "ms"),
        ("sort by name <= 16 ms", lambda r: r["sort_name_ms"], 16, "ms"),
        ("sort by status <= 16 ms", lambda r: r["sort_status_ms"], 16, "ms"),
    ]
    print()
    print("| goal | 10,000 rows | 100,000 rows | |")
    print("|---|---:|---:|---|")
    for text, figure, goal, unit in goals:
        a10, a100 = figure(small), figure(big)
        print(f"| {text} | {a10:.1f} {unit} | {a100:.1f} {unit} | "
              f"{'met' if max(a10, a100) <= goal else 'missed'} |")
    print(f"| (all rows in, ms) | {small['all_rows_ms']:.0f} | {big['all_rows_ms']:.0f} | |")
    print()
    json.dump(results, open(a.json, "w"), indent=1)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("part", choices=["window", "startup", "narrow", "joblist"])
    p.add_argument("--work", required=True)
    p.add_argument("--base", default="")
    p.add_argument("--bench", default="")
    p.add_argument("--cli", default="")
    p.add_argument("--tarnwick", default="")
    p.add_argument("--floor", default="")
    p.add_argument("--probe", default="")
    p.add_argument("--parts", type=int, default=30)
    p.add_argument("--part-mib", type=int, default=64)
    p.add_argument("--rounds", type=int, default=3)
    p.add_argument("--rate-mbit", type=int, default=200)
    # The window's p99 goal: 50 ms on unshaped loopback, one frame (16 ms) on a 1 Gbit/s link.
    p.add_argument("--p99-goal", type=float, default=50)
    p.add_argument("--json", required=True)
    p.add_argument("--plot", default="")
    a = p.parse_args()
    {"window": window, "startup": startup, "narrow": narrow, "joblist": job_list}[a.part](a)


if __name__ == "__main__":
    main()
