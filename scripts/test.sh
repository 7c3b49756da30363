#!/usr/bin/env bash
# All set-up on a fresh machine, then every test: packages (and the pt_BR.UTF-8
# locale), private database cluster and stand-in template, build, ctest. Each
# test runs under C.UTF-8 and again, as "<test>.pt_BR", under pt_BR.UTF-8.
# Then the tests of code that runs on several threads, under the thread
# sanitizer (scripts/tsan.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/db.sh"
"$ROOT/scripts/build.sh"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
"$ROOT/scripts/tsan.sh"
