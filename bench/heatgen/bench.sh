#!/usr/bin/env bash
# Heating-aid case files for every VMG holder: the whole run in one transaction, each time on a copy of
# the database (the rows it commits stay out of the shared ones), at the town and at its tenth. The cost
# per generated family should not grow with the town: the ratio stays under 1.5.
set -euo pipefail
bin="$VELOR_ROOT/build/bench/heatgen/velor_bench_heatgen"
runs=${BENCH_RUNS:-3}
out="$BENCH_WORK/heatgen.tsv"
: >"$out"
for pair in "small:$BENCH_SMALL:$BENCH_SMALL_FACTOR" "big:$BENCH_BIG:$BENCH_FACTOR"; do
  IFS=: read -r size db factor <<<"$pair"
  copy="$BENCH_WORK/heatgen-$size.fdb"
  for ((i = 0; i < runs; ++i)); do
    cp "$db" "$copy"
    "$bin" --tsv "$copy" | sed "s/^/$size\t$factor\t/" >>"$out"
    rm -f "$copy"
  done
done
# the median of the runs per size and item
awk -F'\t' '
  { k = $1 FS $2 FS $4; n[k]++; v[k, n[k]] = $6; rows[k] = $5; if (!(k in seen)) { seen[k] = 1; order[++m] = k } }
  END {
    for (i = 1; i <= m; ++i) {
      k = order[i]; c = n[k]
      for (a = 1; a <= c; ++a) s[a] = v[k, a]
      for (a = 1; a <= c; ++a) for (b = a + 1; b <= c; ++b) if (s[b] < s[a]) { x = s[a]; s[a] = s[b]; s[b] = x }
      med = c % 2 ? s[(c + 1) / 2] : (s[c / 2] + s[c / 2 + 1]) / 2
      split(k, p, FS)
      printf "%-6s %-32s %9s %12.3f ms  (factor %s)\n", p[1], p[3], rows[k], med, p[2]
      if (p[3] == "per generated family") fam[p[1]] = med
    }
    if (fam["small"] > 0)
      printf "heatgen: cost per generated family, town / tenth = %.2f (wanted under 1.5)\n", fam["big"] / fam["small"]
  }' "$out"
