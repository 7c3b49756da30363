#!/usr/bin/env bash
# The tests of the code that builds or writes a file on several threads,
# built again with the thread sanitizer: a data race fails them. Run by test.sh.
set -euo pipefail
source "$(dirname "$0")/common.sh"
TSAN_DIR="${SKORV_TSAN_BUILD_DIR:-$ROOT/build-tsan}"
# The programs, and the tests of theirs that ctest runs (a program of tests
# without a database lists each test on its own).
TESTS=(test_pagfor_equivalencia test_arquivo_remessa)
RUN=(test_pagfor_equivalencia 'Casos/ArquivoGrande\..*')
cmake -S "$ROOT" -B "$TSAN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$TSAN_DIR" -j "$(nproc)" --target "${TESTS[@]}" -- --no-print-directory
cd "$TSAN_DIR"
regex="^($(IFS='|'; echo "${RUN[*]}"))\$"
TSAN_OPTIONS="halt_on_error=1 ${TSAN_OPTIONS:-}" ctest --output-on-failure -R "$regex"
