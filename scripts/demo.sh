#!/usr/bin/env bash
# All set-up on a fresh machine, then the main job: the host stand-in loads both
# libraries against the demo database, hands its connection over, and unloads them.
# Extra arguments go to the host stand-in (see `skorv_host --help`).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/db.sh" demo
"$ROOT/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
host() { "$BUILD_DIR/host/skorv_host" --socket "$SKORV_PG_SOCKET_DIR" --database skorv_demo "$@"; }
if [ $# -gt 0 ]; then
  host "$@"
  exit
fi
for lib in payplug bankplug; do
  echo "== $lib"
  host --library "$BUILD_DIR/$lib/lib$lib.so" --param "USER NAME=FINANCEIRO" --param LANGUAGE=1
done
