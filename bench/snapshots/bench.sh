#!/usr/bin/env bash
# The back-fill of filed copies (codes 086 and 088): cost per application and per inquiry at the town and
# at its tenth, each on a copy of the database (the copies it writes stay out of the shared ones). The
# per-item cost should not grow with the town: the ratio stays under 1.5.
set -euo pipefail
items=${BENCH_SNAPSHOT_ITEMS:-1000}
bin="$VELOR_ROOT/build/bench/snapshots/velor_bench_snapshots"
out="$BENCH_WORK/snapshots.tsv"
: >"$out"
for pair in "small:$BENCH_SMALL:$BENCH_SMALL_FACTOR" "big:$BENCH_BIG:$BENCH_FACTOR"; do
  IFS=: read -r size db factor <<<"$pair"
  copy="$BENCH_WORK/snapshots-$size.fdb"
  cp "$db" "$copy"
  "$bin" --items "$items" "$copy" | sed "s/^/$size\t$factor\t/" >>"$out"
  rm -f "$copy"
done
awk -F'\t' '
  { printf "%-11s %-52s %9s %12.3f ms  (factor %s)\n", $3, $4, $5, $6, $2
    item = $4; sub(/ \(.*/, "", item); ms[$1 FS item] = $6 }
  END {
    split("back-fill per application|back-fill per inquiry", names, "|")
    for (i = 1; i <= 2; ++i)
      if (ms["small" FS names[i]] > 0)
        printf "snapshots: %s, town / tenth = %.2f (wanted under 1.5)\n", names[i], ms["big" FS names[i]] / ms["small" FS names[i]]
  }' "$out"
