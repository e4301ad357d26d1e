#!/usr/bin/env bash
# Annex 21 per heating-aid case file and the street register per person, at the town and at its tenth:
# both read the cached lists once, so the cost per unit should not grow with the town (ratio near 1),
# and the statements they run stay a handful whatever the size (no statement per row).
set -euo pipefail
root=${VELOR_ROOT:?}
work=${BENCH_WORK:-$(mktemp -d)}
runs=${BENCH_RUNS:-3}
[ "$runs" -gt 3 ] && runs=3
out="$work/heatreports"
mkdir -p "$out"
: >"$out/heat.tsv"
for pair in "tenth:${BENCH_SMALL:?}" "town:${BENCH_BIG:?}"; do
  name=${pair%%:*} db=${pair#*:}
  "$root/build/bench/heatreports/velor_bench_heatreports" --runs "$runs" "$db" 2>/dev/null | sed "s/^/$name\t/" >>"$out/heat.tsv"
done
awk -F'\t' '
  BEGIN { printf "%-6s %-12s %9s %9s %10s %11s\n", "size", "report", "units", "ms", "us/unit", "statements" }
  $2 ~ /^#/ { print "heatreports " $1 ": " substr($2, 3); next }
  {
    printf "%-6s %-12s %9d %9.2f %10.3f %11d\n", $1, $2, $3, $4, $5, $6
    us[$1 FS $2] = $5; st[$1 FS $2] = $6; if ($1 == "town") order[++n] = $2
  }
  END {
    for (i = 1; i <= n; ++i) {
      r = order[i]
      printf "heatreports: %-12s cost per unit town / tenth %.2f; statements town %d, tenth %d\n", r,
        (us["tenth" FS r] > 0 ? us["town" FS r] / us["tenth" FS r] : 0), st["town" FS r], st["tenth" FS r]
    }
  }' "$out/heat.tsv"
