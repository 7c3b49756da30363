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
  echo "== $lib: load, DBSync, LibExit"
  host --library "$BUILD_DIR/$lib/lib$lib.so" --param "USER NAME=FINANCEIRO" --param LANGUAGE=1
done
# A remittance file of the demo payment batch 1 (Bradesco PAGFOR 500).
out="$BUILD_DIR/demo-out"
rm -rf "$out" && mkdir -p "$out"
echo "== bankplug: remittance of the demo batch 1 into $out"
host --library "$BUILD_DIR/bankplug/libbankplug.so" --date "14/12/2024 10:30:00" \
  --export ex_gera_pagamento_eletronico_bradesco --out "$out" -- 1
# Boletos of the demo invoice titles on a print log, and the Quarnfield
# duplicatas of invoices 42 and 43 into Dup.txt and a file standing in for
# the printer port.
echo "== bankplug: Bradesco boletos of the demo titles into $out/boletos.log"
host --library "$BUILD_DIR/bankplug/libbankplug.so" --print-log "$out/boletos.log" \
  --export ex_imprime_boletos_nota_saida_bradesco -- 1234 25301 25302 25303
echo "== bankplug: Quarnfield duplicatas into $out/Dup.txt and $out/lp0"
host --library "$BUILD_DIR/bankplug/libbankplug.so" --printer-port "$out/lp0" --out "$out" \
  --export ex_impressao_duplicata_quarnfield -- 25201 25202
