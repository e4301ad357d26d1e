#!/usr/bin/env bash
# The database step of scripts/run on an empty folder, and a velor-db create killed
# in its first moments, then done again as the next start would.
#   LocalDbTest.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
tool="$build/tools/velor-db/velor-db"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The embedded engine keeps its shared state (locks, mutexes) in FIREBIRD_LOCK. A process
# killed while it holds one of those mutexes leaves it locked for every later process of
# that folder, so this test keeps its own, and a fresh one for the run after the kill.
export FIREBIRD_LOCK="$work/lock"
mkdir -p "$FIREBIRD_LOCK"
db_tool() { timeout 300 "$tool" "$@"; }

db=$("$src/scripts/local-db" "$build" "$work/var/DB")
[ "$db" = "$work/var/DB/Velor.FDB" ] || fail "the step printed '$db'"
[ -f "$db" ] || fail "no database was created"
db_tool upgrade "$db" || fail "the created database cannot be upgraded"
[ "$("$src/scripts/local-db" "$build" "$work/var/DB")" = "$db" ] || fail "a second run changed its answer"

# without the tool the step leaves the creation to the program
[ "$("$src/scripts/local-db" "$work/no-build" "$work/empty")" = "$work/empty/Velor.FDB" ] || fail "no tool"
[ ! -e "$work/empty/Velor.FDB" ] || fail "a database appeared without the tool"

k="$work/killed/Velor.FDB"
mkdir -p "$work/killed"
FIREBIRD_LOCK="$work/lock-killed" && mkdir -p "$FIREBIRD_LOCK"
"$tool" create "$k" 2>/dev/null &
pid=$!
for _ in $(seq 1 500); do
  { [ -e "$k.incomplet" ] || [ -e "$k" ]; } && break
  sleep 0.01
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
FIREBIRD_LOCK="$work/lock"
if [ -e "$k" ]; then
  db_tool upgrade "$k" || fail "a creation killed after its base file was in place cannot be finished"
else
  db_tool create "$k" || fail "a creation killed early cannot be redone"
fi
[ ! -e "$k.incomplet" ] || fail "the unfinished base file was left behind"
echo ok
