#!/usr/bin/env bash
# All set-up on a fresh machine, then every test: packages, private database
# cluster and stand-in template, build, ctest.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/db.sh"
"$ROOT/scripts/build.sh"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
