# Lists a test program's cases and writes one ctest entry per gtest suite into CTEST_FILE:
# one process per suite instead of one per case, the engine and Qt started once for all its cases.
cmake_policy(SET CMP0057 NEW)   # if(IN_LIST) in script mode
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}\n${errors}")
endif()
get_filename_component(program ${TEST_EXECUTABLE} NAME_WE)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# the suites that take half a minute or more of one core: started first (a clean build has no
# record of earlier run times), so that none of them runs alone at the end of a 2-core run
set(long_suites velor_schema_tests:CreareIntrerupta velor_concurenta_tests:StatiiServer
  velor_schema_tests:Pasi25_31 velor_schema_tests:Pasi096_148Lant velor_schema_tests:Pas151
  velor_schema_tests:Pas150Lant velor_coreapp_tests:Login velor_coreapp_tests:LoginServer
  velor_coreapp_tests:PornireDateGresite velor_coreapp_tests:PornireRandTinut velor_configuration_tests:UnitateServer
  velor_personfile_tests:FisaPersonala)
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
  if("${program}:${suite}" IN_LIST long_suites)
    string(APPEND script "set_tests_properties([==[${program}:${suite}]==] PROPERTIES COST 30)\n")
  endif()
endforeach()
file(WRITE ${CTEST_FILE} "# ${program}: ${suites} suites, ${cases} cases\n${script}")
