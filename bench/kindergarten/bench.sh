#!/usr/bin/env bash
# The kindergarten attendance grid: its fill for every child at kindergarten for one month, at the
# town and at its tenth (the cost per child should not grow with the town: ratio under 1.5), and one
# child's save of its twelve months (a handful of statements whatever the size).
set -euo pipefail
root=${VELOR_ROOT:?}
work=${BENCH_WORK:-$(mktemp -d)}
runs=${BENCH_RUNS:-3}
[ "$runs" -gt 3 ] && runs=3
out="$work/kindergarten"
mkdir -p "$out"
: >"$out/grid.tsv"
for pair in "tenth:${BENCH_SMALL:?}" "town:${BENCH_BIG:?}"; do
  name=${pair%%:*} db=${pair#*:}
  "$root/build/bench/kindergarten/velor_bench_kindergarten" --runs "$runs" "$db" 2>/dev/null | sed "s/^/$name\t/" >>"$out/grid.tsv"
done
awk -F'\t' '
  BEGIN { printf "%-6s %-11s %9s %9s %10s %11s\n", "size", "measure", "units", "ms", "us/unit", "statements" }
  $2 ~ /^#/ { print "kindergarten " $1 ": " substr($2, 3); next }
  {
    printf "%-6s %-11s %9d %9.2f %10.3f %11d\n", $1, $2, $3, $4, $5, $6
    us[$1 FS $2] = $5
  }
  END {
    t = us["tenth" FS "grid fill"]; b = us["town" FS "grid fill"]
    r = t > 0 ? b / t : 0
    printf "kindergarten: grid fill cost per child town / tenth %.2f (%s)\n", r, r < 1.5 ? "under 1.5" : "NOT under 1.5"
    printf "kindergarten: one child save %.2f ms at the town, %.2f ms at the tenth\n", us["town" FS "child save"] / 1000, us["tenth" FS "child save"] / 1000
  }' "$out/grid.tsv"
