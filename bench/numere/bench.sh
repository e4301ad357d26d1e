#!/usr/bin/env bash
# How long a save holds the numbers' lock for an application number that is free and for one that gives
# way, and its round trips, on a generated town through a server (the relay holds each direction
# NUMERE_DELAY ms, default 25: a 50 ms link). From scripts/bench (VELOR_ROOT, BENCH_WORK, BENCH_BIG,
# BENCH_FACTOR, BENCH_SERVER), or alone after
#   scripts/build velor_bench_numere velor-db velor-gen
# as bench/numere/bench.sh [FACTOR] [SEED]: a town generated at FACTOR (default 1.0, seed 1) and a
# private server of its own.
set -euo pipefail
root=${VELOR_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
prog="$root/build/bench/numere/velor_bench_numere"
delay=${NUMERE_DELAY:-25}
work=$(mktemp -d "${BENCH_WORK:-/tmp}/numere.XXXXXX")
server_dir=""
cleanup() {
  [ -z "$server_dir" ] || "$root/scripts/test-server" stop "$server_dir" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

host=${BENCH_SERVER:-}
if [ -z "$host" ]; then
  server_dir=$(mktemp -d)
  if ! out=$("$root/scripts/test-server" start "$server_dir" 2>/dev/null); then
    echo "numere: the Firebird server could not start here; nothing measured"
    exit 0
  fi
  host=${out% *}
fi

if [ -n "${BENCH_BIG:-}" ]; then
  factor=$BENCH_FACTOR
  cp "$BENCH_BIG" "$work/town.fdb"
else
  factor=${1:-1.0}
  echo "numere: generating a town at factor $factor" >&2
  "$root/build/tools/velor-db/velor-db" create "$work/town.fdb" >/dev/null
  "$root/build/tools/velor-gen/velor-gen" --seed "${2:-1}" --factor "$factor" "$work/town.fdb" >/dev/null
fi
echo "numbers' lock at factor $factor:"
"$prog" --delay "$delay" "$host" "$work/town.fdb" | sed 's/^/  /' || echo "  (not measured: the error above)"
echo "target: a number that gives way holds the lock well under a second, a few round trips more than a free one"
