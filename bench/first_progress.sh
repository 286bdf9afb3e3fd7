#!/usr/bin/env bash
# How soon a one-address tarnwick-cli job that ends with the downloader tool shows its first
# progress, against the tool alone given the very same command line: the time from starting the
# program to the first "% of" the tool prints (alone) or the first tool-progress line of
# tarnwick-cli --json. The page is a loopback one with a <video> tag, which Tarnwick's own
# analysis does not take and the tool's generic extractor does. The tool is the one on PATH
# (Debian's yt-dlp), run through a small script that writes down its arguments and starts it;
# the tool alone is started with those arguments, so both runs ask it for the same work.
#
# Each round runs both, the order turning every round, after one run of each that is not counted
# (the first run of Tarnwick asks the programs their versions and keeps the answers on disk; a
# user's every later run finds them there). Prints each program's median, the ratio and the
# figures of every round, and writes them to build-bench/bench-first-progress.json.
#
#   [ROUNDS=N] bench/first_progress.sh [CLI]     (default build/src/cli/tarnwick-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="$(realpath "${1:-build/src/cli/tarnwick-cli}")"
rounds="${ROUNDS:-15}"
tool="$(command -v yt-dlp)"
work="$(mktemp -d /tmp/first-progress.XXXXXX)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/www" "$work/save" "$work/bin" "$work/home"
ffmpeg -v error -f lavfi -i testsrc=size=640x360:rate=25 -f lavfi \
  -i sine=frequency=440:sample_rate=44100 -t 20 -c:v libx264 -preset ultrafast -c:a aac \
  "$work/www/clip.mp4"
printf '<html><head><title>First Progress</title></head><body><video src="clip.mp4"></video></body></html>\n' \
  > "$work/www/page.html"
cat > "$work/server.py" <<'EOF'
import http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
EOF
(cd "$work/www" && exec /usr/bin/python3 "$work/server.py" > "$work/port") &
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
page="http://127.0.0.1:$(cat "$work/port")/page.html"

# The tool as Tarnwick finds it on PATH: its arguments written down, then the tool itself.
cat > "$work/bin/yt-dlp" <<EOF
#!/bin/sh
[ "\$1" = --version ] || [ "\$1" = -v ] || printf '%s\0' "\$@" > '$work/args'
exec '$tool' "\$@"
EOF
chmod 755 "$work/bin/yt-dlp"

WORK="$work" CLI="$cli" PAGE="$page" ROUNDS="$rounds" TOOL="$tool" \
  PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_CACHE_HOME="$work/home/cache" XDG_DATA_HOME="$work/home/data" \
  /usr/bin/python3 - <<'EOF'
import json, os, shutil, statistics, subprocess, sys, time

work, cli, page, tool = (os.environ[k] for k in ("WORK", "CLI", "PAGE", "TOOL"))
rounds = int(os.environ["ROUNDS"])
save = os.path.join(work, "save")


def first_mark(argv, mark, cwd):
    """Seconds from the start of `argv` to the first `mark` in its output; it then runs to its end."""
    shutil.rmtree(save, ignore_errors=True)
    os.makedirs(save)
    start = time.perf_counter()
    child = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    seen, found = b"", None
    while True:
        chunk = os.read(child.stdout.fileno(), 65536)
        if not chunk:
            break
        if found is None:
            seen = (seen + chunk)[-4096:]
            if mark in seen:
                found = time.perf_counter() - start
    child.wait()
    if found is None:
        sys.exit(f"no {mark!r} from {argv[0]} (exit {child.returncode})")
    return found


def tarnwick():
    return first_mark([cli, "--json", "--save-to", save, page], b'"kind":"tool-progress"', save)


def tool_alone():
    # The arguments the tool got from Tarnwick, its run folder's files (gone with that folder)
    # moved to one of ours.
    with open(os.path.join(work, "args"), "rb") as f:
        args = [a.decode() for a in f.read().split(b"\0")[:-1]]
    out = os.path.join(work, "printed")
    os.makedirs(out, exist_ok=True)
    for i in range(len(args) - 2):
        if args[i] == "--print-to-file":
            args[i + 2] = os.path.join(out, os.path.basename(args[i + 2]))
    return first_mark([tool] + args, b"% of", save)


tarnwick()  # fills the answers kept on disk and writes down the tool's arguments
tool_alone()
figures = {"tarnwick": [], "tool": []}
for r in range(rounds):
    order = [("tarnwick", tarnwick), ("tool", tool_alone)]
    if r % 2:
        order.reverse()
    for name, run in order:
        figures[name].append(run())
median = {name: statistics.median(values) for name, values in figures.items()}
ratio = median["tarnwick"] / median["tool"]
print(f"first progress, median of {rounds}: tool alone {median['tool']*1000:.0f} ms, "
      f"tarnwick-cli {median['tarnwick']*1000:.0f} ms, ratio {ratio:.3f}")
for name, values in figures.items():
    print(f"  {name:9s}" + " ".join(f"{v*1000:.0f}" for v in values))
os.makedirs("build-bench", exist_ok=True)
with open("build-bench/bench-first-progress.json", "w") as f:
    json.dump({"rounds": rounds, "median_s": median, "ratio": ratio, "figures_s": figures}, f,
              indent=1)
EOF
