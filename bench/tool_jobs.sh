#!/usr/bin/env bash
# Whole tarnwick-cli runs whose jobs all end with the downloader tool, on loopback: one
# --list-formats of a page with a <video> tag, ten such pages downloaded one at a time and all at
# once, and twenty https addresses that fail (an HTTPS server with a certificate made here, which
# the tool is told not to check, answering 404 for everything), one at a time and all at once.
# Each CLI given is timed with the tool run a process per job (TARNWICK_TOOL_HELPER=0) and
# through its helper; a CLI built before the helper ignores the variable (it is run once). The
# HTTPS server counts the tool's runs that came back over plain http.
#
#   [ROUNDS=N] bench/tool_jobs.sh [CLI...]     (default build/src/cli/tarnwick-cli)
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
for i in $(seq 0 10); do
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
failing=()
for i in $(seq 20); do failing+=("$https/gone/video-$i"); done

# run LABEL MODE HELPER CLI ARGS...: prints the seconds the run took and the plain-http runs it
# made.
run() {
  local label="$1" mode="$2" helper="$3" cli="$4"
  shift 4
  rm -rf "$work/save" && mkdir -p "$work/save"
  : > "$work/plain.log"
  local start end
  start=$(date +%s.%N)
  (cd "$work/save" && TARNWICK_TOOL_HELPER=$helper "$cli" --no-settings --save-to "$work/save" \
    --tool-args "--no-check-certificates" "$@" > /dev/null 2>&1) || true
  end=$(date +%s.%N)
  local way
  case $mode in 1) way=helper ;; 0) way=process ;; *) way=$mode ;; esac
  printf '%-44s %-8s %8.2f s %6s %6s\n' "$label" "$way" "$(echo "$end - $start" | bc)" \
    "$(grep -c "plain http" "$work/plain.log" || true)" "$(find "$work/save" -type f | wc -l)"
}

# Row by row, every CLI and way in turn, so that a machine whose load changes meanwhile weighs on
# all of them alike.
declare -A modes
for cli in "${clis[@]}"; do
  modes[$cli]="0 1"
  strings "$cli" | grep -c TARNWICK_TOOL_HELPER > /dev/null || modes[$cli]="before"
done
rows=(list sequential parallel failing-sequential failing-parallel)
printf '%-44s %-8s %10s %6s %6s\n' "run" "tool" "time" "http" "files"
for _ in $(seq "${ROUNDS:-1}"); do
  for row in "${rows[@]}"; do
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
