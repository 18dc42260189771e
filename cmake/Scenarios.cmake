# One test a scenario of tests/scenarios/, each named PREFIX.NAME, run through DRIVER (a
# program, or a script that runs one); any further arguments are properties of every
# such test.
# usage: varnok_scenario_tests(PREFIX DRIVER [PROPERTY VALUE]...)
function(varnok_scenario_tests prefix driver)
  file(GLOB scenario_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/scenarios/*.scn")
  foreach(scenario ${scenario_files})
    get_filename_component(name "${scenario}" NAME_WE)
    add_test(NAME ${prefix}.${name}
             COMMAND "${VARNOK_PYTHON}" "${PROJECT_SOURCE_DIR}/tests/scenarios/run_scenario.py" "${driver}" "${scenario}")
    if(ARGN)
      set_tests_properties(${prefix}.${name} PROPERTIES ${ARGN})
    endif()
  endforeach()
endfunction()
