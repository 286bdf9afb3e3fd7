#!/usr/bin/env bash
# Whole tarnwick-cli runs whose jobs all end with the downloader tool, on loopback: one
# --list-formats of a page with a <video> tag, ten such pages downloaded one at a time and all at
# once, and twenty https addresses that fail (an HTTPS server with a certificate made here, which
# the tool is told not to check, answering 404 for everything), one at a time and all at once.
# Each CLI given is timed with the tool run a process per job (TARNWICK_TOOL_HELPER=0) and
# through its helper; a CLI built before the helper ignores the variable (it is run once). The
# HTTPS server counts the tool's runs that came back over plain http.
#
# Last, twenty such pages through the helper, all at once and one at a time, beside one
# `yt-dlp -a` given the same twenty addresses and the arguments the CLI gives the tool: what
# running the tool once for many addresses costs, the floor of a tool job. Wall time and CPU
# time (user + system of the whole tree of processes) of each; the summary gives the median
# ratios over the rounds beside their goal (CPU within 1.5x, wall no slower).
#
#   [ROUNDS=N] [ROWS="list sequential ..."] bench/tool_jobs.sh [CLI...]
#       (default build/src/cli/tarnwick-cli; rows: list sequential parallel failing-sequential
#       failing-parallel batch, all by default)
set -euo pipefail
cd "$(dirname "$0")/.."
clis=()
for cli in "${@:-build/src/cli/tarnwick-cli}"; do clis+=("$(realpath "$cli")"); done
work="$(mktemp -d /tmp/tool-jobs.XXXXXX)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/www" "$work/save"
ffmpeg -v error -f lavfi -i testsrc=size=160x120:rate=10 -f lavfi \
  -i sine=frequency=440:sample_rate=22050 -t 1 -c:v libx264 -preset ultrafast -c:a aac \
  "$work/www/clip.mp4"
# Titled apart, so that jobs at once never write to one file.
for i in $(seq 0 20); do
  printf '<html><head><title>Clip %s</title></head><body><video src="clip.mp4"></video></body></html>\n' \
    "$i" > "$work/www/page$i.html"
done
openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
cat > "$work/server.py" <<'EOF'
import http.server, ssl, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass
class Server(http.server.ThreadingHTTPServer):
    def get_request(self):
        try:
            return super().get_request()
        except ssl.SSLError as error:
            # A plain http request on the TLS port (a certificate refused is another error).
            if "HTTP_REQUEST" in str(error):
                sys.stderr.write("plain http\n")
                sys.stderr.flush()
            raise
server = Server(("127.0.0.1", 0), Handler)
if len(sys.argv) > 1:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
EOF
(cd "$work/www" && exec /usr/bin/python3 "$work/server.py" > "$work/http-port" 2>/dev/null) &
pids+=($!)
mkdir -p "$work/empty"
(cd "$work/empty" && exec /usr/bin/python3 "$work/server.py" "$work/cert.pem" "$work/key.pem" \
  > "$work/https-port" 2> "$work/plain.log") &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/http-port" ] && [ -s "$work/https-port" ] && break; sleep 0.05; done
http="http://127.0.0.1:$(cat "$work/http-port")"
https="https://127.0.0.1:$(cat "$work/https-port")"

pages=()
for i in $(seq 10); do pages+=("$http/page$i.html"); done
twenty=()
for i in $(seq 20); do twenty+=("$http/page$i.html"); done
printf '%s\n' "${twenty[@]}" > "$work/twenty.txt"
failing=()
for i in $(seq 20); do failing+=("$https/gone/video-$i"); done

# timed FILE COMMAND...: runs it in an empty save folder; FILE gets its wall and CPU seconds.
timed() {
  local into="$1"
  shift
  rm -rf "$work/save" && mkdir -p "$work/save"
  : > "$work/plain.log"
  # CPU time is the command's with all it waited for: the CLI's helper, the helper's children
  # and whatever the tool started.
  (cd "$work/save" && /usr/bin/time -f "%e %U %S" -o "$into" "$@" > /dev/null 2>&1) || true
  # A command that fails puts a line of its own before the figures.
  tail -n 1 "$into" | awk '{ printf "%s %.2f\n", $1, $2 + $3 }' > "$into.last"
  mv "$into.last" "$into"
}

# run LABEL MODE HELPER CLI ARGS...: prints the seconds the run took, its CPU seconds and the
# plain-http runs it made.
run() {
  local label="$1" mode="$2" helper="$3" cli="$4" wall cpu way
  shift 4
  timed "$work/took" env TARNWICK_TOOL_HELPER="$helper" "$cli" --no-settings --save-to \
    "$work/save" --tool-args "--no-check-certificates" "$@"
  case $mode in 1) way=helper ;; 0) way=process ;; *) way=$mode ;; esac
  read -r wall cpu < "$work/took"
  printf '%-44s %-8s %8.2f s %6.2f s %6s %6s\n' "$label" "$way" "$wall" "$cpu" \
    "$(grep -c "plain http" "$work/plain.log" || true)" "$(find "$work/save" -type f | wc -l)"
  echo "$label|$way|$wall|$cpu|$cli" >> "$work/results"
}

# The tool once for all twenty addresses, with what the CLI gives it for each job.
batch() {
  local wall cpu
  timed "$work/took" yt-dlp --ignore-config --no-playlist -f "bestvideo+bestaudio/best" \
    -o "%(title)s.%(ext)s" --abort-on-unavailable-fragments --no-check-certificates \
    -a "$work/twenty.txt"
  read -r wall cpu < "$work/took"
  printf '%-44s %-8s %8.2f s %6.2f s %6s %6s\n' "20 pages, yt-dlp -a" "yt-dlp" "$wall" "$cpu" \
    "" "$(find "$work/save" -type f | wc -l)"
  echo "batch|yt-dlp|$wall|$cpu|" >> "$work/results"
}

# Row by row, every CLI and way in turn, so that a machine whose load changes meanwhile weighs on
# all of them alike.
declare -A modes
for cli in "${clis[@]}"; do
  modes[$cli]="0 1"
  strings "$cli" | grep -c TARNWICK_TOOL_HELPER > /dev/null || modes[$cli]="before"
done
read -r -a rows <<< "${ROWS:-list sequential parallel failing-sequential failing-parallel batch}"
printf '%-44s %-8s %10s %8s %6s %6s\n' "run" "tool" "time" "CPU" "http" "files"
: > "$work/results"
for _ in $(seq "${ROUNDS:-1}"); do
  for row in "${rows[@]}"; do
    if [ "$row" = batch ]; then
      batch
      for cli in "${clis[@]}"; do
        [ "${modes[$cli]}" = before ] && continue
        run "20 pages, all at once" 1 1 "$cli" --video --tool-follows-mode "${twenty[@]}"
        run "20 pages, one at a time" 1 1 "$cli" --video --tool-follows-mode --max-jobs 1 \
          "${twenty[@]}"
      done
      continue
    fi
    for cli in "${clis[@]}"; do
      for mode in ${modes[$cli]}; do
        helper=$([ "$mode" = 1 ] && echo 1 || echo 0)
        case $row in
          list) run "one --list-formats of a page" "$mode" $helper "$cli" \
            --list-formats "$http/page0.html" ;;
          sequential) run "10 pages, one at a time" "$mode" $helper "$cli" --video \
            --tool-follows-mode --max-jobs 1 "${pages[@]}" ;;
          parallel) run "10 pages, all at once" "$mode" $helper "$cli" --video \
            --tool-follows-mode "${pages[@]}" ;;
          failing-sequential) run "20 failing https addresses, one at a time" "$mode" $helper \
            "$cli" --max-jobs 1 "${failing[@]}" ;;
          failing-parallel) run "20 failing https addresses, all at once" "$mode" $helper \
            "$cli" "${failing[@]}" ;;
        esac
      done
    done
  done
done

# The twenty pages against yt-dlp -a: the median of each round's ratio, beside the goal, for
# each CLI given.
if grep -q "^batch|" "$work/results"; then
  echo
  /usr/bin/python3 - "$work/results" <<'EOF'
import statistics, sys
rows = [line.rstrip("\n").split("|") for line in open(sys.argv[1])]
batches = [(float(wall), float(cpu)) for label, way, wall, cpu, _ in rows if label == "batch"]
clis = list(dict.fromkeys(cli for label, way, _, _, cli in rows if way == "helper"))
print("20 tool jobs against one yt-dlp -a, median of %d rounds" % len(batches))
print("%-26s %7s %7s %8s %8s   %s" % ("run", "wall s", "CPU s", "wall/-a", "CPU/-a", "goal"))
print("%-26s %7.2f %7.2f" % ("yt-dlp -a", statistics.median(w for w, _ in batches),
                             statistics.median(c for _, c in batches)))
for cli in clis:
    if len(clis) > 1:
        print(cli)
    for label in ("20 pages, all at once", "20 pages, one at a time"):
        # The n-th run of a row is of the n-th round, as the n-th batch is.
        runs = [(float(w), float(c)) for l, way, w, c, c2 in rows
                if l == label and way == "helper" and c2 == cli]
        if not runs:
            continue
        walls = [w / b[0] for (w, _), b in zip(runs, batches)]
        cpus = [c / b[1] for (_, c), b in zip(runs, batches)]
        print("%-26s %7.2f %7.2f %7.2fx %7.2fx   CPU <= 1.50x, wall <= 1.00x" % (
            label, statistics.median(w for w, _ in runs), statistics.median(c for _, c in runs),
            statistics.median(walls), statistics.median(cpus)))
EOF
fi
