# A tool the build or a test cannot do without: found, or the configuration stops and
# says which Debian package holds it and which set-up installs it. Nothing is skipped
# for want of a tool.
# usage: varnok_require_tool(VARIABLE PROGRAM PACKAGE PART [find_program options...])
function(varnok_require_tool variable program package part)
  find_program(${variable} ${program} ${ARGN})
  if(NOT ${variable})
    message(FATAL_ERROR "${program} was not found: install the Debian package ${package}"
                        " (./scripts/setup ${part} does)")
  endif()
endfunction()

# A Python module a build step or a test imports, checked for the interpreter that runs
# it, in the same words.
# usage: varnok_require_python_module(PYTHON MODULE PACKAGE PART)
function(varnok_require_python_module python module package part)
  execute_process(COMMAND "${python}" -c "import ${module}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${python} cannot import ${module}: install the Debian package ${package}"
                        " (./scripts/setup ${part} does)")
  endif()
endfunction()
