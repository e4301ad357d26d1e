#!/usr/bin/env bash
# The monthly situation of the able-to-work persons and their community work on the town and on its
# tenth (scripts/bench sets VELOR_ROOT, BENCH_SMALL, BENCH_BIG, BENCH_FACTOR, BENCH_SMALL_FACTOR,
# BENCH_RUNS): its rows per granting decision, which should cost the same at both sizes (ratio town /
# tenth near 1: no walk of a list per decision), and its PDF per printed row. Each month also pays a
# fixed part (the lists' change checks), which small towns feel most: the cost of a decision the town
# adds over its tenth is printed beside it. Nothing is saved.
set -euo pipefail
prog="$VELOR_ROOT/build/bench/comunitar/velor_bench_comunitar"
runs=${BENCH_RUNS:-3}
[ "$runs" -gt 3 ] && runs=3
work=${BENCH_WORK:-$(mktemp -d)}
out="$work/comunitar"
mkdir -p "$out"
: >"$out/comunitar.tsv"
for pair in "tenth:${BENCH_SMALL_FACTOR:-?}:${BENCH_SMALL:?}" "town:${BENCH_FACTOR:-?}:${BENCH_BIG:?}"; do
  name=${pair%%:*} rest=${pair#*:}
  f=${rest%%:*} db=${rest#*:}
  "$prog" --runs "$runs" "$db" "$out" 2>/dev/null | sed "s/^/$name\t$f\t/" >>"$out/comunitar.tsv"
done
awk -F'\t' '
  BEGIN { printf "%-6s %7s %10s %6s %10s %14s %9s %11s\n", "size", "factor", "decisions", "rows", "rows ms", "us/dec./month", "PDF ms", "ms/prn row" }
  $3 ~ /^#/ { print "comunitar " $1 ": " substr($3, 3); next }
  { printf "%-6s %7s %10d %6d %10.2f %14.3f %9.2f %11.4f\n", $1, $2, $3, $4, $5, $6, $7, $8; us[$1] = $6; n[$1] = $3; ms[$1] = $5 }
  END {
    if (us["tenth"] > 0)
      printf "comunitar: rows per granting decision and month, town / tenth %.2f (wanted near 1)\n", us["town"] / us["tenth"]
    if (n["town"] > n["tenth"]) {
      m = (ms["town"] - ms["tenth"]) * 1000 / 12 / (n["town"] - n["tenth"])
      printf "comunitar: a decision the town adds over its tenth %.3f us a month, its month fixed part about %.2f ms\n", m, (ms["tenth"] * 1000 / 12 - m * n["tenth"]) / 1000
    }
  }' "$out/comunitar.tsv"
