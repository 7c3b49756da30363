#!/usr/bin/env bash
# Starts the private PostgreSQL cluster of this checkout (Unix socket in .pg/run,
# no TCP port) and (re)creates the stand-in databases:
#   skorv_template  every schema, table, view, sequence and routine of host/db
#   skorv_demo      the template plus the demo data of host/db/demo
# Usage: scripts/db.sh [start|template|demo|stop]   (default: start + template)
set -euo pipefail
source "$(dirname "$0")/common.sh"

start_cluster() {
  mkdir -p "$PG_HOME"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$PG_HOME"
    if ! runuser -u postgres -- test -w "$PG_HOME"; then
      echo "db.sh: the postgres user cannot reach $PG_HOME" >&2
      exit 1
    fi
  fi
  if [ ! -f "$PG_DATA/PG_VERSION" ]; then
    as_pg mkdir -p "$PG_DATA" "$SKORV_PG_SOCKET_DIR"
    as_pg "$PG_BIN/initdb" -D "$PG_DATA" -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 >/dev/null
  fi
  as_pg mkdir -p "$SKORV_PG_SOCKET_DIR"
  # Up to 16 parallel helpers at once: a large batch's item query sorts its
  # rows on eight of them while others total the batch.
  if ! as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" status >/dev/null 2>&1; then
    as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" -w -l "$PG_HOME/server.log" \
      -o "-c listen_addresses='' -c unix_socket_directories='$SKORV_PG_SOCKET_DIR' -c fsync=off -c max_connections=200 -c max_worker_processes=16 -c max_parallel_workers=16" \
      start >/dev/null
  fi
}

# Runs the ordered SQL files of a folder into a database.
load_folder() {
  local db="$1" folder="$2" f
  for f in "$folder"/[0-9]*.sql; do
    [ -e "$f" ] || continue
    pg_super -d "$db" <"$f" >/dev/null
  done
}

create_template() {
  pg_super -d postgres -c "ALTER DATABASE $SKORV_PG_TEMPLATE IS_TEMPLATE false" 2>/dev/null || true
  pg_super -d postgres -c "DROP DATABASE IF EXISTS $SKORV_PG_TEMPLATE WITH (FORCE)"
  pg_super -d postgres <"$ROOT/host/db/roles.sql" >/dev/null
  pg_super -d postgres -c "CREATE DATABASE $SKORV_PG_TEMPLATE"
  load_folder "$SKORV_PG_TEMPLATE" "$ROOT/host/db"
  pg_super -d postgres -c "ALTER DATABASE $SKORV_PG_TEMPLATE IS_TEMPLATE true"
}

create_demo() {
  pg_super -d postgres -c "DROP DATABASE IF EXISTS skorv_demo WITH (FORCE)"
  pg_super -d postgres -c "CREATE DATABASE skorv_demo TEMPLATE $SKORV_PG_TEMPLATE"
  load_folder skorv_demo "$ROOT/host/db/demo"
}

case "${1:-all}" in
  start) start_cluster ;;
  template) start_cluster; create_template ;;
  demo) start_cluster; create_template; create_demo ;;
  stop) as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" -w stop >/dev/null || true ;;
  all) start_cluster; create_template ;;
  *) echo "usage: $0 [start|template|demo|stop]" >&2; exit 2 ;;
esac
