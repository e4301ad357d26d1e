#!/usr/bin/env bash
# The national agency's XML export of the town and of its tenth: entries, seconds and cost per entry.
# The run walks each cached table once and reads one filed application per entry, so the cost per
# entry should not grow with the town: the ratio stays within 1.5.
set -euo pipefail
root=${VELOR_ROOT:?}
work=${BENCH_WORK:-$(mktemp -d)}
runs=${BENCH_RUNS:-3}
[ "$runs" -gt 3 ] && runs=3
out="$work/exportxml"
mkdir -p "$out"
: >"$out/export.tsv"
for pair in "tenth:${BENCH_SMALL:?}" "town:${BENCH_BIG:?}"; do
  name=${pair%%:*} db=${pair#*:}
  "$root/build/bench/exportxml/velor_bench_exportxml" --runs "$runs" "$db" | sed "s/^/$name\t/" >>"$out/export.tsv"
done
awk -F'\t' '
  BEGIN { printf "%-6s %9s %10s %12s %11s\n", "size", "entries", "seconds", "ms/entry", "statements" }
  {
    printf "%-6s %9d %10.3f %12.4f %11d\n", $1, $2, $3, $4, $5
    cost[$1] = $4
  }
  END {
    printf "exportxml: cost per entry town / tenth %.2f (wanted within 1.5)\n",
      (cost["tenth"] > 0 ? cost["town"] / cost["tenth"] : 0)
  }' "$out/export.tsv"
