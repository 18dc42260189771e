# cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(expected
  bin/varnok
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/doc/varnok/copyright
  share/doc/varnok/changelog.gz
  share/man/man6/varnok.6.gz)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

set(problems)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(file IN LISTS expected)
  if(NOT file IN_LIST installed)
    list(APPEND problems "missing: ${file}")
  endif()
endforeach()
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected)
    list(APPEND problems "not expected: ${file}")
  endif()
endforeach()

# Each validator's every word is a problem: warnings included. A validator missing is
# one too, named by its package: the install is never passed unchecked.
function(validate name package)
  find_program(tool_${name} ${name})
  set(tool "${tool_${name}}")
  if(NOT tool)
    set(problems ${problems} "${name} was not found: install the Debian package ${package}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND "${tool}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" said)
  message(STATUS "${name}: exit ${result}\n${said}")
  if(NOT result EQUAL 0 OR (NOT name STREQUAL "appstreamcli" AND NOT said STREQUAL ""))
    set(problems ${problems} "${name} reports:\n${said}" PARENT_SCOPE)
  endif()
endfunction()
validate(desktop-file-validate desktop-file-utils "${PREFIX}/share/applications/${APP_ID}.desktop")
# --strict fails on every issue above a pedantic hint; the tree check also ties the
# metainfo to its desktop entry.
validate(appstreamcli appstream validate-tree --strict --no-net "${PREFIX}")

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "installed as expected: ${PREFIX}")
