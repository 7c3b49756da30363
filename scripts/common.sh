# Shared settings of the project's scripts; sourced, not run.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${SKORV_BUILD_DIR:-$ROOT/build}"
PG_BIN="${PG_BIN:-/usr/lib/postgresql/15/bin}"
PG_HOME="$ROOT/.pg"
# The cluster runs as the postgres user when we are root; where that user
# cannot enter the checkout (a private home folder), the cluster lives in a
# folder of its own under /tmp, named after the checkout.
if [ "$(id -u)" -eq 0 ] && id postgres >/dev/null 2>&1 && ! runuser -u postgres -- test -x "$ROOT"; then
  PG_HOME="/tmp/skorv-pg-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)"
fi
PG_DATA="$PG_HOME/data"
export SKORV_PG_SOCKET_DIR="$PG_HOME/run"
export SKORV_PG_TEMPLATE="skorv_template"
export SKORV_PG_USER="FINANCEIRO"
# Qt wants a private runtime folder; machines without a login session lack one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# Runs a command as the cluster's owner: the postgres user when we are root.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u postgres -- "$@")
  else
    "$@"
  fi
}

# psql on the private cluster as its superuser.
pg_super() {
  PGOPTIONS="-c client_min_messages=warning" \
  as_pg "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$SKORV_PG_SOCKET_DIR" -U postgres "$@"
}
