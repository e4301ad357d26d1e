#!/usr/bin/env bash
# The cost of opening the person file for 200 persons at the town and at its tenth; the ratio shows
# whether opening one person grows with the town.
set -euo pipefail
bin="$VELOR_ROOT/build/bench/personfile/velor_bench_personfile"
persons=${BENCH_PERSONFILE_PERSONS:-200}
small=$("$bin" --tsv --persons "$persons" "$BENCH_SMALL")
big=$("$bin" --tsv --persons "$persons" "$BENCH_BIG")
printf 'size\tmeasure\titem\tpersons\tms\topenings/s\n'
printf 'factor %s\t%s\n' "$BENCH_SMALL_FACTOR" "$small"
printf 'factor %s\t%s\n' "$BENCH_FACTOR" "$big"
awk -F'\t' -v s="$small" -v b="$big" 'BEGIN {
  split(s, a, "\t"); split(b, c, "\t");
  r = a[4] > 0 ? c[4] / a[4] : 0;
  printf "person file opening, town / tenth: %.2f (target at most 1.3)\n", r;
  printf "person file opening at the town: %.1f ms (target at most 150 ms)\n", c[4] }'
