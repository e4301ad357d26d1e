# A small town through the generator, then every measurement of the load benchmark once:
# the benchmark must keep running as the code under it changes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TEMPLATE} ${WORK}/bench.fdb)
execute_process(COMMAND ${GEN} --seed 3 --factor 0.01 ${WORK}/bench.fdb
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "velor-gen failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${BENCH} --tsv --runs 1 --writes 2 --refreshes 2 ${WORK}/bench.fdb
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "velor_bench_load failed (${rc}): ${err}\n${out}")
endif()
foreach(expected "fetch\tTOTAL" "cache\tTOTAL" "# cache / fetch floor:" "# memory:" "refresh\tPERSOANE"
                 "refresh\tLISTA_FISE_CALCUL_DOSAR" "insert\tPERSOANE" "update\tPERSOANE" "delete\tPERSOANE"
                 "insert\tLISTA_FISE_CALCUL_DOSAR" "delete\tLISTA_FISE_CALCUL_DOSAR")
  string(FIND "${out}" "${expected}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "the benchmark printed no line starting '${expected}':\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
