#!/usr/bin/env bash
# Round trips to the server (counted, not timed) of the saves a clerk waits for on a slow link: the
# person file's OK with the surname changed and a change request filing a new case file, on a copy of
# the tenth and of the town, then a save of 36 decisions on a database of their own. The program
# reaches the server through a counting relay that holds each direction ROUNDTRIPS_DELAY ms (default
# 25: a 50 ms link) while a save runs. The count does not grow with the town: the tenth's is the figure.
# From scripts/bench (VELOR_ROOT, BENCH_WORK, BENCH_SMALL, BENCH_BIG, BENCH_FACTOR, BENCH_SMALL_FACTOR and
# BENCH_SERVER, the server it started), or alone after
#   scripts/build velor_bench_roundtrips velor-db velor-gen
# as bench/roundtrips/bench.sh [FACTOR] [SEED]: a town generated at FACTOR (default 0.01, seed 11) and a
# private server of its own.
set -euo pipefail
root=${VELOR_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
prog="$root/build/bench/roundtrips/velor_bench_roundtrips"
delay=${ROUNDTRIPS_DELAY:-25}
work=$(mktemp -d "${BENCH_WORK:-/tmp}/roundtrips.XXXXXX")
server_dir=""
cleanup() {
  [ -z "$server_dir" ] || "$root/scripts/test-server" stop "$server_dir" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/run"
  export XDG_RUNTIME_DIR="$work/run"
fi

host=${BENCH_SERVER:-}
if [ -z "$host" ]; then
  server_dir=$(mktemp -d)
  if ! out=$("$root/scripts/test-server" start "$server_dir" 2>/dev/null); then
    echo "roundtrips: the Firebird server could not start here; nothing counted"
    exit 0
  fi
  host=${out% *}
fi

# an empty database, copied for the generated town and for the decisions
"$root/build/tools/velor-db/velor-db" create "$work/empty.fdb" >/dev/null

bases=()
if [ -n "${BENCH_SMALL:-}" ]; then
  bases=("$BENCH_SMALL_FACTOR:$BENCH_SMALL" "$BENCH_FACTOR:$BENCH_BIG")
else
  factor=${1:-0.01}
  echo "roundtrips: generating a town at factor $factor" >&2
  cp "$work/empty.fdb" "$work/town.fdb"
  "$root/build/tools/velor-gen/velor-gen" --seed "${2:-11}" --factor "$factor" "$work/town.fdb" >/dev/null
  bases=("$factor:$work/town.fdb")
fi

# the saves write: each runs on a copy
for pair in "${bases[@]}"; do
  f=${pair%%:*} db=${pair#*:}
  cp "$db" "$work/copy.fdb"
  echo "round trips at factor $f:"
  "$prog" --delay "$delay" "$host" "$work/copy.fdb" | sed 's/^/  /' || echo "  (not counted: the error above)"
  rm -f "$work/copy.fdb"
done

cp "$work/empty.fdb" "$work/decisions.fdb"
echo "round trips of the decisions (36 new case files, March 2024):"
"$prog" --delay "$delay" --decisions 36 "$host" "$work/decisions.fdb" | sed 's/^/  /' || echo "  (not counted: the error above)"
echo "targets: person-file OK at most 30, change request with a new case file at most 20, 36-decision save at most 125"
