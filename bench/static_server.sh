# Sourced by the benchmark scripts: serves "$work/www" on 127.0.0.1 with nginx (sendfile, its own
# prefix under "$work") or, where nginx is missing and the caller allows it, python3's
# http.server. Uses $port when the caller chose one already (pages that name the address are
# written first), else picks a free one. Sets: port, server (its name), server_pid. The caller
# kills server_pid on exit.
#
#   start_static_server WORK NGINX_WORKERS [nginx-only]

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
  server { listen 127.0.0.1:$port; root $work/www; }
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
