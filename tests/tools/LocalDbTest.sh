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

db=$("$src/scripts/local-db" "$build" "$work/var/DB")
[ "$db" = "$work/var/DB/Velor.FDB" ] || fail "the step printed '$db'"
[ -f "$db" ] || fail "no database was created"
"$tool" upgrade "$db" || fail "the created database cannot be upgraded"
[ "$("$src/scripts/local-db" "$build" "$work/var/DB")" = "$db" ] || fail "a second run changed its answer"

# without the tool the step leaves the creation to the program
[ "$("$src/scripts/local-db" "$work/no-build" "$work/empty")" = "$work/empty/Velor.FDB" ] || fail "no tool"
[ ! -e "$work/empty/Velor.FDB" ] || fail "a database appeared without the tool"

k="$work/killed/Velor.FDB"
mkdir -p "$work/killed"
"$tool" create "$k" 2>/dev/null &
pid=$!
for _ in $(seq 1 500); do
  { [ -e "$k.incomplet" ] || [ -e "$k" ]; } && break
  sleep 0.01
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
if [ -e "$k" ]; then
  "$tool" upgrade "$k" || fail "a creation killed after its base file was in place cannot be finished"
else
  "$tool" create "$k" || fail "a creation killed early cannot be redone"
fi
[ ! -e "$k.incomplet" ] || fail "the unfinished base file was left behind"
echo ok
