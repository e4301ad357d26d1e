#!/usr/bin/env bash
# The imports at the town and at its tenth, each on copies: the persons workbook of the town into an
# empty database, the employment agency's 5,000 rows against the town, and the bulk certificate run.
# The two per-row costs should stay within 1.3 of the tenth's.
set -euo pipefail
b="$VELOR_ROOT/build"
: >"$BENCH_WORK/imports.tsv"
for size in small big; do
  if [ "$size" = small ]; then db=$BENCH_SMALL f=$BENCH_SMALL_FACTOR; else db=$BENCH_BIG f=$BENCH_FACTOR; fi
  dir="$BENCH_WORK/imports-$size"
  rm -rf "$dir" && mkdir -p "$dir"
  "$b/tools/velor-gen/velor-gen" --registre-import "$dir" "$db" >/dev/null
  "$b/tools/velor-db/velor-db" create "$dir/empty.fdb" >/dev/null
  cp "$db" "$dir/town.fdb"
  {
    "$b/bench/imports/velor_bench_imports" persons "$dir/persoane.xlsx" "$dir/empty.fdb"
    "$b/bench/imports/velor_bench_imports" anexa2 "$dir/anexa2.xlsx" "$dir/town.fdb"
    "$b/bench/imports/velor_bench_imports" certificates "$dir/town.fdb"
  } | sed "s/^/$size\t$f\t/" >>"$BENCH_WORK/imports.tsv"
  rm -f "$dir/empty.fdb" "$dir/town.fdb"
done
awk -F'\t' '
  { printf "%-11s %-44s %9s %10s ms %10s rows/s  (factor %s)\n", $3, $4, $5, $6, $7, $2
    if ($5 > 0) per[$1 FS $4] = $6 / $5 }
  END {
    p = "persons import into an empty database"; e = "employment import against the town"
    if (per["small" FS p] > 0) printf "imports: persons import per row, town / tenth = %.2f (wanted at most 1.3)\n", per["big" FS p] / per["small" FS p]
    if (per["small" FS e] > 0) printf "imports: employment import per row, town / tenth = %.2f (wanted at most 1.3)\n", per["big" FS e] / per["small" FS e]
  }' "$BENCH_WORK/imports.tsv"
