# Sourced by the benchmark scripts. build_engine_bench builds one engine benchmark;
# make_bench_work_folder makes the scratch folder and cleans it (and the server) up on exit;
# start_static_server serves "$work/www" on 127.0.0.1 with nginx (sendfile, its own
# prefix under "$work") or, where nginx is missing and the caller allows it, python3's
# http.server. Uses $port when the caller chose one already (pages that name the address are
# written first), else picks a free one. Sets: port, server (its name), server_pid. The caller
# kills server_pid on exit. $nginx_extra, when set, goes into nginx's server block (a
# per-connection `limit_rate`, say).
#
#   start_static_server WORK NGINX_WORKERS [nginx-only]

# Builds TARGET of bench/ in Release, without tests and GUI, in $BUILD_DIR (default
# build-bench). Sets: bench_bin, the path of the built benchmark.
build_engine_bench() {
  local target="$1" build_dir="${BUILD_DIR:-build-bench}"
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_BENCH=ON \
    -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_GUI=OFF >/dev/null
  cmake --build "$build_dir" -j 2 --target "$target" >/dev/null
  bench_bin="$PWD/$build_dir/bench/$target"
}

# Makes the scratch folder with www/ and tmp/ in it, memory-backed by default ($BENCH_TMPDIR, else
# /dev/shm, else /tmp) so that disk write-back does not drown what is compared, and removes it
# and stops the server on exit. Sets: work, server_pid (empty until a server starts).
make_bench_work_folder() {
  local name="$1"
  work="$(mktemp -d "${BENCH_TMPDIR:-$( [[ -d /dev/shm ]] && echo /dev/shm || echo /tmp)}/$name.XXXXXX")"
  server_pid=""
  trap remove_bench_work_folder EXIT
  mkdir -p "$work/www" "$work/tmp"
}

remove_bench_work_folder() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# A watch page whose stream map leads to one media file on the server: "Best Available" in
# video mode takes the itag-22 entry without a question.
#   write_watch_page WWW PORT NAME TITLE MEDIA   (writes WWW/NAME.html for WWW/media/MEDIA)
write_watch_page() {
  local www="$1" port="$2" name="$3" title="$4" media="$5"
  local encoded="http%3A%2F%2F127.0.0.1%3A$port%2Fmedia%2F$media%3Fid%3Dbench"
  cat >"$www/$name.html" <<PAGE
<html><head><meta name="title" content="$title"></head><body>
<script>var cfg = {"args": {"video_id": "bench$name", "url_encoded_fmt_stream_map": "quality=hd720\\u0026type=video%2Fmp4\\u0026itag=22\\u0026url=$encoded\\u0026sig=0A1B2C3D.4E5F,quality=small\\u0026type=video%2Fmp4\\u0026itag=17\\u0026url=$encoded\\u0026sig=9"}};</script>
</body></html>
PAGE
}

free_loopback_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start_static_server() {
  local work="$1" workers="$2" nginx_only="${3:-}"
  port="${port:-$(free_loopback_port)}"
  mkdir -p "$work/tmp"
  if command -v nginx >/dev/null 2>&1; then
    server="nginx"
    cat >"$work/nginx.conf" <<CONF
worker_processes $workers;
daemon off;
pid $work/nginx.pid;
error_log $work/error.log;
events { worker_connections 256; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_timeout 30;
  types { text/html html; video/mp4 mp4; }
  default_type application/octet-stream;
  client_body_temp_path $work/tmp;
  proxy_temp_path $work/tmp;
  fastcgi_temp_path $work/tmp;
  uwsgi_temp_path $work/tmp;
  scgi_temp_path $work/tmp;
  server { listen 127.0.0.1:$port; root $work/www; ${nginx_extra:-} }
}
CONF
    # nginx's worker drops to an unprivileged user when started as root.
    chmod -R a+rX "$work"
    nginx -p "$work" -c "$work/nginx.conf" -e "$work/error.log" &
  elif [[ "$nginx_only" == nginx-only ]]; then
    echo "nginx is not installed (TARNWICK_SETUP_BENCH=1 scripts/setup installs it)" >&2
    return 1
  else
    server="python3 http.server"
    python3 -m http.server --bind 127.0.0.1 --directory "$work/www" "$port" >/dev/null 2>&1 &
  fi
  server_pid=$!
}

# Waits until URL answers; fails after about ten seconds.
wait_for_url() {
  local url="$1"
  for _ in $(seq 100); do curl -sf -o /dev/null -r 0-0 "$url" && return 0; sleep 0.1; done
  echo "the loopback server did not come up" >&2
  return 1
}
