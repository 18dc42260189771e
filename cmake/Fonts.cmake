# The faces the game draws with, embedded so that it looks the same everywhere:
# Comic Relief (metric-compatible with the designed Comic Sans MS, with Cyrillic) and
# Varnok Sans (Liberation Sans cut down and renamed; metric-compatible with the
# designed dialog face). Both are committed in assets/fonts/, already cut down to what
# a player can see and type, so the build needs no network and no font tools;
# tools/make_fonts makes them again. They lie compressed in the program.

set(VARNOK_FONT_DIR "${PROJECT_SOURCE_DIR}/assets/fonts")

# Fontconfig is started by the program itself, beside QApplication's own start.
find_package(Fontconfig REQUIRED)

# The faces lie one after another in one resource, compressed together; the program
# finds each by the places written into a generated header.
set(VARNOK_FACE_FILES "${VARNOK_FONT_DIR}/ComicRelief-400.ttf" "${VARNOK_FONT_DIR}/ComicRelief-700.ttf"
                      "${VARNOK_FONT_DIR}/VarnokSans-Regular.ttf" "${VARNOK_FONT_DIR}/VarnokSans-Bold.ttf")
set(VARNOK_FACES_BLOB "${PROJECT_BINARY_DIR}/fonts/faces")
set(offset 0)
set(VARNOK_FACE_PLACES)
list(LENGTH VARNOK_FACE_FILES VARNOK_FACE_COUNT)
foreach(face IN LISTS VARNOK_FACE_FILES)
  file(SIZE "${face}" size)
  list(APPEND VARNOK_FACE_PLACES "{${offset}, ${size}}")
  math(EXPR offset "${offset} + ${size}")
endforeach()
list(JOIN VARNOK_FACE_PLACES ", " VARNOK_FACE_PLACES)
set(VARNOK_FACES_BYTES ${offset})
configure_file("${PROJECT_SOURCE_DIR}/cmake/face_places.h.in" "${VARNOK_GENERATED_DIR}/qt/face_places.h" @ONLY)
# Configured again when a face changes, so the blob and the places stay true.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VARNOK_FACE_FILES})
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/fonts")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${VARNOK_FACE_FILES} OUTPUT_FILE "${VARNOK_FACES_BLOB}"
  RESULT_VARIABLE cat_result)
if(NOT cat_result EQUAL 0)
  message(FATAL_ERROR "The faces could not be put one after another: ${cat_result}")
endif()

# Compressed with xz (LZMA2), which takes the faces 13 KB smaller than the resource
# compiler's best; the dictionary no larger than the faces, so that the decoder asks for
# no more memory than they need. liblzma is loaded by the program's libraries anyway.
varnok_require_tool(VARNOK_XZ xz xz-utils play)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VARNOK_LZMA REQUIRED IMPORTED_TARGET liblzma)
execute_process(COMMAND "${VARNOK_XZ}" --format=xz --check=crc32 --lzma2=preset=9e,dict=512KiB --stdout
                        "${VARNOK_FACES_BLOB}"
  OUTPUT_FILE "${VARNOK_FACES_BLOB}.xz" RESULT_VARIABLE xz_result)
if(NOT xz_result EQUAL 0)
  message(FATAL_ERROR "The faces could not be compressed: ${xz_result}")
endif()

function(varnok_embed_fonts target)
  target_link_libraries(${target} PRIVATE Fontconfig::Fontconfig PkgConfig::VARNOK_LZMA)
  qt_add_resources(${target} varnok_fonts PREFIX "/fonts" BASE "${PROJECT_BINARY_DIR}/fonts"
    FILES "${VARNOK_FACES_BLOB}.xz"
    OPTIONS --no-compress)
endfunction()
