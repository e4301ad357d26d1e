#!/usr/bin/env bash
# The decision lists of a month and their save, on the town and on its tenth (scripts/bench sets
# VELOR_ROOT, BENCH_WORK, BENCH_SMALL, BENCH_BIG, BENCH_FACTOR, BENCH_SMALL_FACTOR, BENCH_RUNS). Every save is
# rolled back, on a copy: the engine undoes a rolled-back update's rows but leaves its keys in the
# descending FC_HASH index of DOSARE, where every later change-counter read of DOSARE (each refresh of
# the case files, the person file's opening) would step over them, and the benchmarks after this one
# would measure them.
set -euo pipefail
prog="$VELOR_ROOT/build/bench/decisions/velor_bench_decisions"
runs=${BENCH_RUNS:-3}
work=$(mktemp -d "${BENCH_WORK:-/tmp}/decisions.XXXXXX")
trap 'rm -rf "$work"' EXIT
for pair in "$BENCH_SMALL_FACTOR:$BENCH_SMALL" "$BENCH_FACTOR:$BENCH_BIG"; do
  f=${pair%%:*} db=${pair#*:}
  cp "$db" "$work/copy.fdb"
  "$prog" --runs "$runs" "$work/copy.fdb" | awk -F'\t' -v f="$f" '
    /^#/ { print "decisions factor " f ": " substr($0, 3); next }
    { ms[$2] = $4; rows[$2] = $3
      printf "%-11s %-42s %9s %12.2f  (factor %s)\n", $1, $2, $3, $4, f }
    END {
      walk = ms["bare walk of the read lists"]; pop = ms["Populeaza"]
      save = ms["Salveaza"]; ins = ms["bulk insert of the decisions alone"]; n = rows["Populeaza"]; d = rows["Salveaza"]
      if (n > 0) printf "decisions factor %s: Populeaza per case file %.4f ms\n", f, pop / n
      if (walk > 0) printf "decisions factor %s: Populeaza / bare walk of the same lists: %.2f (target at most 3)\n", f, pop / walk
      if (d > 0) printf "decisions factor %s: Salveaza per decision %.4f ms, bulk insert alone %.4f ms\n", f, save / d, ins / d
      if (ins > 0) printf "decisions factor %s: Salveaza / bulk insert alone: %.2f (target at most 1.5)\n", f, save / ins
    }'
  rm -f "$work/copy.fdb"
done
