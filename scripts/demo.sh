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
if [ $# -eq 0 ]; then
  set -- --library "$BUILD_DIR/payplug/libpayplug.so" --database skorv_demo --export DBSync
fi
exec "$BUILD_DIR/host/skorv_host" --socket "$SKORV_PG_SOCKET_DIR" "$@"
