# cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(expected
  bin/varnok
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/doc/varnok/copyright
  share/doc/varnok/changelog.gz
  share/man/man6/varnok.6.gz
  share/varnok/fonts/ComicRelief-400.ttf
  share/varnok/fonts/ComicRelief-700.ttf
  share/varnok/fonts/VarnokSans-Regular.ttf
  share/varnok/fonts/VarnokSans-Bold.ttf)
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

# The installed game reaches its first frame from its own faces, and, should they be
# damaged or missing, from the system's.
set(home "${PREFIX}-home")
function(first_frame what)
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${home}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config"
                          "XDG_RUNTIME_DIR=${home}" QT_QPA_PLATFORM=offscreen VARNOK_QUIT_AFTER_FIRST_PAINT=1
                          "${PREFIX}/bin/varnok"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(NOT result EQUAL 0)
    set(problems ${problems} "the installed game, ${what}, ended with ${result}:\n${out}" PARENT_SCOPE)
  endif()
endfunction()
set(faces "${PREFIX}/share/varnok/fonts")
first_frame("its faces installed")
file(GLOB face_files "${faces}/*.ttf")
foreach(face IN LISTS face_files)
  execute_process(COMMAND head -c 1024 "${face}" OUTPUT_FILE "${face}.cut" COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${face}.cut" "${face}")
endforeach()
first_frame("its faces cut short")
file(REMOVE_RECURSE "${faces}")
first_frame("its faces missing")
file(REMOVE_RECURSE "${home}")

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "installed as expected: ${PREFIX}")
