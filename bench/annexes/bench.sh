#!/usr/bin/env bash
# The monthly annexes at the town and at its tenth: each annex's row computation per case file and its
# PDF per printed row, against bench/report's 1,000-row report per row (wanted at most 2x). A PDF also
# costs a fixed part (fonts, header, signatures), so the ratio takes the cost of the rows the town adds
# over its tenth; the plain PDF ms per printed row at the town is printed beside it.
set -euo pipefail
root=${VELOR_ROOT:?}
work=${BENCH_WORK:-$(mktemp -d)}
runs=${BENCH_RUNS:-3}
[ "$runs" -gt 3 ] && runs=3
out="$work/annexes"
mkdir -p "$out"
: >"$out/annexes.tsv"
report=$("$root/build/bench/report/velor_bench_report" "$out/report.pdf" 2>/dev/null)
per_row=$(sed -n 's/.*total \([0-9]*\) ms.*/\1/p' <<<"$report" | awk '{ printf "%.4f", $1 / 1000 }')
echo "annexes: bench/report, 1,000 rows: $report"
for pair in "tenth:${BENCH_SMALL:?}" "town:${BENCH_BIG:?}"; do
  name=${pair%%:*} db=${pair#*:}
  "$root/build/bench/annexes/velor_bench_annexes" --runs "$runs" "$db" "$out" 2>/dev/null | sed "s/^/$name\t/" >>"$out/annexes.tsv"
done
awk -F'\t' -v per="$per_row" '
  BEGIN { printf "%-6s %-9s %8s %6s %9s %13s %9s %11s\n", "size", "annex", "case f.", "rows", "rows ms", "us/case file", "PDF ms", "ms/prn row" }
  $2 ~ /^#/ { print "annexes " $1 ": " substr($2, 3); next }
  {
    printf "%-6s %-9s %8d %6d %9.2f %13.3f %9.2f %11.4f\n", $1, $2, $3, $4, $5, $6, $7, $8
    rows[$1 FS $2] = $4; pdf[$1 FS $2] = $7; us[$1 FS $2] = $6; if ($1 == "town") order[++n] = $2
  }
  END {
    printf "annexes: bench/report per row %.4f ms\n", per
    for (i = 1; i <= n; ++i) {
      a = order[i]; dr = rows["town" FS a] - rows["tenth" FS a]
      line = sprintf("annexes: %-9s rows per case file town / tenth %.2f", a, us["tenth" FS a] > 0 ? us["town" FS a] / us["tenth" FS a] : 0)
      if (dr >= 20 && per > 0) {
        m = (pdf["town" FS a] - pdf["tenth" FS a]) / dr
        line = line sprintf("; PDF per added row %.4f ms, ratio to the report per row %.2f (wanted at most 2)", m, m / per)
      } else
        line = line "; too few rows for a PDF ratio"
      print line
    }
  }' "$out/annexes.tsv"
