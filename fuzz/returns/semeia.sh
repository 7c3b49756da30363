#!/usr/bin/env bash
# Writes the seed corpus of fuzz_returns into the folder given (default
# ./corpus_returns): each return file of tests/returns/data behind the byte
# that picks its reader.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
dados="$raiz/tests/returns/data"
saida="${1:-corpus_returns}"
mkdir -p "$saida"
semente() { # reader-byte file
  { printf "\\x$1"; cat "$dados/$2"; } > "$saida/$1_$2"
}
semente 00 cnab240.ret
semente 01 cnab240.ret
semente 02 real.ret
semente 03 itau.ret
semente 04 santander.ret
semente 05 hsbc.ret
semente 0e hsbc_consistencia.ret
semente 06 pagfor.ret
semente 0f pagfor_agendamento.ret
semente 07 safra.ret
semente 08 unibanco.ret
