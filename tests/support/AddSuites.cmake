# Lists a test program's cases and writes one ctest entry per gtest suite into CTEST_FILE:
# one process per suite instead of one per case, the engine and Qt started once for all its cases.
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}\n${errors}")
endif()
get_filename_component(program ${TEST_EXECUTABLE} NAME_WE)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suites 0)
set(cases 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^ ")
    math(EXPR cases "${cases} + 1")
    continue()
  endif()
  string(REGEX REPLACE "\\.$" "" suite "${line}")
  math(EXPR suites "${suites} + 1")
  string(APPEND script
    "add_test([==[${program}:${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${program}:${suite}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen"
    " ENVIRONMENT_MODIFICATION [==[VELOR_TEMPLATE_DB=set:${TEMPLATE_DB}]==] FIXTURES_REQUIRED velor_template_db)\n")
endforeach()
file(WRITE ${CTEST_FILE} "# ${program}: ${suites} suites, ${cases} cases\n${script}")
