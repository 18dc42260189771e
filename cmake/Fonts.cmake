# The faces the game draws with, embedded so that it looks the same everywhere:
# Comic Relief (metric-compatible with the designed Comic Sans MS, with Cyrillic) and
# Varnok Sans (Liberation Sans cut down and renamed; metric-compatible with the
# designed dialog face). Both are committed in assets/fonts/, already cut down to what
# a player can see and type, so the build needs no network and no font tools;
# tools/make_fonts makes them again. They lie compressed in the program.

set(VARNOK_FONT_DIR "${PROJECT_SOURCE_DIR}/assets/fonts")

# Fontconfig is started by the program itself, beside QApplication's own start.
find_package(Fontconfig REQUIRED)

function(varnok_embed_fonts target)
  target_link_libraries(${target} PRIVATE Fontconfig::Fontconfig)
  qt_add_resources(${target} varnok_fonts PREFIX "/fonts" BASE "${VARNOK_FONT_DIR}"
    FILES "${VARNOK_FONT_DIR}/ComicRelief-400.ttf" "${VARNOK_FONT_DIR}/ComicRelief-700.ttf"
          "${VARNOK_FONT_DIR}/VarnokSans-Regular.ttf" "${VARNOK_FONT_DIR}/VarnokSans-Bold.ttf"
    OPTIONS --compress-algo zstd --compress 19 --threshold 0)
endfunction()
