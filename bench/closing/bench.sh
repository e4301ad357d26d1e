#!/usr/bin/env bash
# The monthly closing at the town and at its tenth (scripts/bench sets VELOR_ROOT, BENCH_WORK, BENCH_SMALL,
# BENCH_BIG, BENCH_FACTOR, BENCH_SMALL_FACTOR, BENCH_RUNS): the payments export's cost per line against
# the dBASE writer writing the same records alone (wanted at most 1.5x), and one whole headless closing
# with its steps. The closing commits, so each database is copied first.
set -euo pipefail
root=${VELOR_ROOT:?}
prog="$root/build/bench/closing/velor_bench_closing"
runs=${BENCH_RUNS:-3}
work=$(mktemp -d "${BENCH_WORK:-/tmp}/closing.XXXXXX")
trap 'rm -rf "$work"' EXIT
for pair in "${BENCH_SMALL_FACTOR:-0.1}:${BENCH_SMALL:?}" "${BENCH_FACTOR:-1.0}:${BENCH_BIG:?}"; do
  f=${pair%%:*} db=${pair#*:}
  out="$work/f$f"
  mkdir -p "$out"
  # the workbench's own save per decision on the same town, on a copy of its own: its rolled-back
  # saves leave keys in DOSARE's change-counter index that the closing would otherwise step over
  cp "$db" "$out/copy.fdb"
  wb=$("$root/build/bench/decisions/velor_bench_decisions" --runs "$runs" "$out/copy.fdb" |
    awk -F'\t' '$2 == "Salveaza" && $3 > 0 { printf "%.6f", $4 / $3 }')
  cp "$db" "$out/copy.fdb"
  "$prog" --runs "$runs" "$out/copy.fdb" "$out" | awk -F'\t' -v f="$f" -v wb="${wb:-0}" '
    { ms[$2] = $4; n[$2] = $3
      printf "%-8s %-36s %8s %12.2f  (factor %s)\n", $1, $2, $3, $4, f }
    END {
      e = "export, lines built and written"; w = "dBASE writer alone, same records"
      if (n[e] > 0 && n[w] > 0 && ms[w] > 0)
        printf "closing factor %s: export %.4f ms per line, writer alone %.4f ms per line, ratio %.2f (wanted <= 1.5)\n",
          f, ms[e] / n[e], ms[w] / n[w], (ms[e] / n[e]) / (ms[w] / n[w])
      s = "closing, decisions saved"
      if (n[s] > 0 && wb > 0)
        printf "closing factor %s: decision-save step %.4f ms per decision, workbench Salveaza %.4f ms per decision, ratio %.2f (wanted <= 1.5)\n",
          f, ms[s] / n[s], wb, (ms[s] / n[s]) / wb
      # the step holds the decision documents (one PDF page each) around the save itself
      b = "closing, decisions saved, database writes"
      if (n[b] > 0 && wb > 0)
        printf "closing factor %s: of which the database writes %.4f ms per decision, ratio to the workbench %.2f; the documents %.4f ms per decision\n",
          f, ms[b] / n[b], (ms[b] / n[b]) / wb, (ms[s] - ms[b]) / n[s]
    }'
  rm -f "$out/copy.fdb"
done
