# The faces the game draws with, embedded so that it looks the same everywhere:
# Comic Relief (metric-compatible with the designed Comic Sans MS, with Cyrillic),
# merged from its npm subsets into one face per weight, and Liberation Sans, metric-
# compatible with the designed dialog face.

set(VARNOK_COMIC_RELIEF_DIR "${PROJECT_SOURCE_DIR}/node_modules/@fontsource/comic-relief/files")
if(NOT EXISTS "${VARNOK_COMIC_RELIEF_DIR}")
  find_program(NPM_EXECUTABLE npm REQUIRED)
  message(STATUS "Installing the game's font package with npm")
  execute_process(COMMAND "${NPM_EXECUTABLE}" ci --no-audit --no-fund
                  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                  RESULT_VARIABLE npm_result)
  if(NOT npm_result EQUAL 0 OR NOT EXISTS "${VARNOK_COMIC_RELIEF_DIR}")
    message(FATAL_ERROR "npm ci could not install @fontsource/comic-relief")
  endif()
endif()

# The system's Python comes first: Debian's fonttools package installs there, while a
# Python earlier on PATH may lack it.
find_program(VARNOK_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VARNOK_PYTHON NAMES python3 REQUIRED)
execute_process(COMMAND "${VARNOK_PYTHON}" -c "import fontTools.merge"
                RESULT_VARIABLE fonttools_result OUTPUT_QUIET ERROR_QUIET)
if(NOT fonttools_result EQUAL 0)
  message(FATAL_ERROR "${VARNOK_PYTHON} lacks fontTools, needed to build the game's font (Debian: fonttools)")
endif()

set(VARNOK_LIBERATION_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH "Where Liberation Sans lies")
foreach(face LiberationSans-Regular LiberationSans-Bold)
  if(NOT EXISTS "${VARNOK_LIBERATION_DIR}/${face}.ttf")
    message(FATAL_ERROR "${face}.ttf not found in ${VARNOK_LIBERATION_DIR} (Debian: fonts-liberation2)")
  endif()
endforeach()

function(varnok_embed_fonts target)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/fonts")
  set(files)
  foreach(weight 400 700)
    set(subsets)
    foreach(subset latin latin-ext cyrillic)
      list(APPEND subsets "${VARNOK_COMIC_RELIEF_DIR}/comic-relief-${subset}-${weight}-normal.woff")
    endforeach()
    set(merged "${out}/ComicRelief-${weight}.ttf")
    add_custom_command(OUTPUT "${merged}"
      COMMAND "${VARNOK_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/merge_fonts.py" "${merged}" ${subsets}
      DEPENDS ${subsets} "${PROJECT_SOURCE_DIR}/tools/merge_fonts.py"
      COMMENT "Merging Comic Relief ${weight}")
    list(APPEND files "${merged}")
  endforeach()
  foreach(face LiberationSans-Regular LiberationSans-Bold)
    configure_file("${VARNOK_LIBERATION_DIR}/${face}.ttf" "${out}/${face}.ttf" COPYONLY)
    list(APPEND files "${out}/${face}.ttf")
  endforeach()
  qt_add_resources(${target} varnok_fonts PREFIX "/fonts" BASE "${out}" FILES ${files})
endfunction()
