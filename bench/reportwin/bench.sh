#!/usr/bin/env bash
# The report window's statements at the town and at its tenth: the standard filter's count and list
# per person, the Annex 8 and new-payments register rows per row. Each runs a fixed number of statements
# whatever the size, so the time per unit should stay flat: the ratio town / tenth is printed (wanted
# near 1, at most 2).
set -euo pipefail
root=${VELOR_ROOT:?}
work=${BENCH_WORK:-$(mktemp -d)}
runs=${BENCH_RUNS:-3}
[ "$runs" -gt 3 ] && runs=3
out="$work/reportwin"
mkdir -p "$out"
: >"$out/reportwin.tsv"
for pair in "tenth:${BENCH_SMALL:?}" "town:${BENCH_BIG:?}"; do
  name=${pair%%:*} db=${pair#*:}
  "$root/build/bench/reportwin/velor_bench_reportwin" --runs "$runs" "$db" 2>/dev/null | sed "s/^/$name\t/" >>"$out/reportwin.tsv"
done
awk -F'\t' '
  BEGIN { printf "%-6s %-9s %8s %10s %10s %6s\n", "size", "measure", "units", "ms", "us/unit", "stmts" }
  {
    printf "%-6s %-9s %8d %10.2f %10.3f %6d\n", $1, $2, $3, $4, $5, $6
    us[$1 FS $2] = $5; st[$1 FS $2] = $6; if ($1 == "town") order[++n] = $2
  }
  END {
    for (i = 1; i <= n; ++i) {
      m = order[i]
      r = us["tenth" FS m] > 0 ? us["town" FS m] / us["tenth" FS m] : 0
      printf "reportwin: %-9s per unit town / tenth %.2f (statements %d and %d)\n", m, r, st["town" FS m], st["tenth" FS m]
    }
  }' "$out/reportwin.tsv"
