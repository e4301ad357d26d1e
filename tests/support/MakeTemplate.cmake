# Builds the template database afresh: velor-db create on an empty path.
get_filename_component(dir ${DB} DIRECTORY)
file(REMOVE ${DB})
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${TOOL} create ${DB} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velor-db create failed (${rc})")
endif()
