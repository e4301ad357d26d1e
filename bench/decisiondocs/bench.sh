#!/usr/bin/env bash
# The decision documents of a month on the town and on its tenth (scripts/bench sets VELOR_ROOT,
# BENCH_SMALL, BENCH_BIG, BENCH_FACTOR, BENCH_SMALL_FACTOR, BENCH_RUNS): the cost of a decision
# page against the cost of a table row of the report layer's own benchmark. Nothing is saved.
set -euo pipefail
prog="$VELOR_ROOT/build/bench/decisiondocs/velor_bench_decisiondocs"
rows_prog="$VELOR_ROOT/build/bench/report/velor_bench_report"
runs=${BENCH_RUNS:-3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# the report benchmark prints "1000 randuri: tabel X ms, PDF Y ms, ..."
row_ms=$("$rows_prog" "$tmp/rows.pdf" | sed -n 's/.*PDF \([0-9]*\) ms.*/\1/p')
echo "decisiondocs: bench/report 1000 table rows as PDF: ${row_ms} ms"
for pair in "$BENCH_SMALL_FACTOR:$BENCH_SMALL" "$BENCH_FACTOR:$BENCH_BIG"; do
  f=${pair%%:*} db=${pair#*:}
  "$prog" --runs "$runs" "$db" | tee "$tmp/f$f.tsv" | awk -F'\t' -v f="$f" -v row="$row_ms" '
    { ms[$2] = $4; n[$2] = $3
      printf "%-13s %-30s %7s %12.2f  (factor %s)\n", $1, $2, $3, $4, f }
    END {
      c = "compose the decision texts"; p = "PDF of the decision pages"
      if (n[c] > 0) printf "decisiondocs factor %s: composing per decision %.4f ms\n", f, ms[c] / n[c]
      if (n[p] > 0) printf "decisiondocs factor %s: PDF per decision page %.4f ms\n", f, ms[p] / n[p]
      if (n[p] > 0 && row > 0)
        printf "decisiondocs factor %s: cost per decision page / cost per report row: %.1f\n", f, (ms[p] / n[p]) / (row / 1000)
    }'
done
# a page costs the same whatever the size of the town
awk -F'\t' -v a="$BENCH_SMALL_FACTOR" -v b="$BENCH_FACTOR" '
  $2 == "PDF of the decision pages" && $3 > 0 { c[FILENAME] = $4 / $3 }
  END {
    s = c[ARGV[1]]; g = c[ARGV[2]]
    if (s > 0 && g > 0)
      printf "decisiondocs: page cost factor %s / factor %s: %.2f (wanted about 1)\n", b, a, g / s
  }' "$tmp/f$BENCH_SMALL_FACTOR.tsv" "$tmp/f$BENCH_FACTOR.tsv"
