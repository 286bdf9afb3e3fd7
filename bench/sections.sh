#!/usr/bin/env bash
# What downloading a 30 s part of a 10-minute loopback video costs against the whole, on both
# paths: through the downloader tool on HLS (which can fetch only the segments the part needs)
# and through the program's own download of a direct link (which fetches the whole and cuts it
# with the converter). Prints wall time, bytes the server sent and the made file's length.
#
#   bench/sections.sh [path/to/tarnwick-cli]   (default build/src/cli/tarnwick-cli)
set -euo pipefail
cli="$(realpath "${1:-build/src/cli/tarnwick-cli}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-sections.XXXXXX")"
server_pid=""
cleanup() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/www/hls" "$work/home" "$work/out"

echo "making a 10-minute video (640x360, 25 fps, a keyframe every 2 s)..."
ffmpeg -v error -f lavfi -i testsrc=s=640x360:r=25:d=600 -f lavfi -i sine=frequency=440:duration=600 \
  -c:v libx264 -preset ultrafast -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -shortest \
  "$work/www/clip.mp4"
ffmpeg -v error -i "$work/www/clip.mp4" -c copy -f hls -hls_time 2 -hls_playlist_type vod \
  -hls_segment_filename "$work/www/hls/seg%d.ts" "$work/www/hls/index.m3u8"

# A static server that counts the bytes of every body it sends; /__bytes tells and resets.
cat >"$work/server.py" <<'PY'
import http.server, os, sys, threading
root, sent, lock = sys.argv[1], [0], threading.Lock()
class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *a, **k): super().__init__(*a, directory=root, **k)
    def log_message(self, *a): pass
    def do_GET(self):
        if self.path == "/__bytes":
            with lock: body, sent[0] = str(sent[0]).encode(), 0
            self.send_response(200); self.send_header("Content-Length", str(len(body)))
            self.end_headers(); self.wfile.write(body); return
        super().do_GET()
    def copyfile(self, source, outputfile):
        while chunk := source.read(65536):
            outputfile.write(chunk)
            with lock: sent[0] += len(chunk)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
coproc SERVER { exec python3 "$work/server.py" "$work/www"; }
server_pid=$SERVER_PID
read -r port <&"${SERVER[0]}"
base="http://127.0.0.1:$port"
whole_bytes=$(stat -c %s "$work/www/clip.mp4")
echo "whole file: $whole_bytes bytes"

run() {
  local name="$1"; shift
  rm -rf "$work/out"; mkdir -p "$work/out"
  curl -s "$base/__bytes" >/dev/null
  local start end
  start=$(date +%s.%N)
  env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    "$cli" --no-settings --video --tool-follows-mode --quiet --save-to "$work/out" "$@" >/dev/null
  end=$(date +%s.%N)
  local bytes file length
  bytes=$(curl -s "$base/__bytes")
  file=$(ls "$work/out" | head -1)
  length=$(ffprobe -v quiet -show_entries format=duration -of csv=p=0 "$work/out/$file")
  printf '%-40s %7.2f s %11d bytes (%5.1f%% of the whole)  %7.2f s long\n' "$name" \
    "$(echo "$end - $start" | bc)" "$bytes" "$(echo "100 * $bytes / $whole_bytes" | bc -l)" "$length"
}

run "tool, HLS, whole" "$base/hls/index.m3u8"
run "tool, HLS, 2:00-2:30" --section 2:00-2:30 "$base/hls/index.m3u8"
run "tool, HLS, 2:00-2:30, exact cuts" --section 2:00-2:30 --exact-cuts "$base/hls/index.m3u8"
# No tool on PATH beyond this point is needed: a direct link is the program's own download.
run "own, direct link, whole" "$base/clip.mp4"
run "own, direct link, 2:00-2:30" --section 2:00-2:30 "$base/clip.mp4"
run "own, direct link, 2:00-2:30, exact cuts" --section 2:00-2:30 --exact-cuts "$base/clip.mp4"
