# The faces the game draws with, shipped with it so that it looks the same everywhere:
# Comic Relief (metric-compatible with the designed Comic Sans MS, with Cyrillic) and
# Varnok Sans (Liberation Sans cut down and renamed; metric-compatible with the
# designed dialog face). Both are committed in assets/fonts/, already cut down to what
# a player can see and type, so the build needs no network and no font tools;
# tools/make_fonts makes them again.
#
# They are files, not resources: FreeType maps a file and reads only the pages it
# draws from, where faces inside the program would have to be unpacked first. The
# package installs them into share/varnok/fonts under its prefix; a build tree keeps
# them in fonts/ beside the program. The program finds them from its own folder, so the
# same binary works from either place.

include(GNUInstallDirs)
set(VARNOK_FONT_DIR "${PROJECT_SOURCE_DIR}/assets/fonts")
list(TRANSFORM VARNOK_FACES APPEND ".ttf" OUTPUT_VARIABLE VARNOK_FACE_NAMES)
set(VARNOK_BUILT_FACES_DIR "${PROJECT_BINARY_DIR}/fonts")
set(VARNOK_INSTALLED_FACES_DIR "${CMAKE_INSTALL_DATADIR}/varnok/fonts")  # under the prefix

set(VARNOK_FACE_FILES)
foreach(face IN LISTS VARNOK_FACE_NAMES)
  list(APPEND VARNOK_FACE_FILES "${VARNOK_FONT_DIR}/${face}")
  # Copied again whenever the face changes.
  configure_file("${VARNOK_FONT_DIR}/${face}" "${VARNOK_BUILT_FACES_DIR}/${face}" COPYONLY)
endforeach()

# The header names the files and says where they lie seen from the program.
file(RELATIVE_PATH VARNOK_INSTALLED_FACES_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/varnok/fonts")
file(RELATIVE_PATH VARNOK_BUILT_FACES_FROM_PROGRAM "${PROJECT_BINARY_DIR}" "${VARNOK_BUILT_FACES_DIR}")
list(TRANSFORM VARNOK_FACE_NAMES REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " VARNOK_FACE_LIST)
list(LENGTH VARNOK_FACE_NAMES VARNOK_FACE_COUNT)
configure_file("${PROJECT_SOURCE_DIR}/cmake/face_files.h.in" "${VARNOK_GENERATED_DIR}/qt/face_files.h" @ONLY)

# The tests and the benchmarks, which are not beside the program, take the build
# tree's faces from here.
add_library(varnok_built_faces INTERFACE)
target_compile_definitions(varnok_built_faces INTERFACE VARNOK_BUILT_FACES="${VARNOK_BUILT_FACES_DIR}")
