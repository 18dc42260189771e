# The game's icon: drawn once as data/icons/varnok.svg, rendered at build time to the
# sizes desktops look for, which the install puts in the hicolor theme. The program
# itself carries the sizes a title bar and a task bar draw, up to 32 px at twice the
# scale; the larger pictures of a switcher or a launcher come from the theme.

varnok_require_tool(VARNOK_RSVG_CONVERT rsvg-convert librsvg2-bin play)

set(VARNOK_ICON_SVG "${PROJECT_SOURCE_DIR}/data/icons/varnok.svg")
set(VARNOK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VARNOK_ICON_DIR "${PROJECT_BINARY_DIR}/icons")

set(VARNOK_ICON_PNGS)
foreach(size IN LISTS VARNOK_ICON_SIZES)
  set(png "${VARNOK_ICON_DIR}/${size}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${VARNOK_ICON_DIR}"
    COMMAND "${VARNOK_RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${VARNOK_ICON_SVG}"
    DEPENDS "${VARNOK_ICON_SVG}"
    COMMENT "Rendering the icon at ${size} px")
  list(APPEND VARNOK_ICON_PNGS "${png}")
endforeach()

# Every size is made with the build, for the install, whether the program carries it or not.
add_custom_target(varnok_icons ALL DEPENDS ${VARNOK_ICON_PNGS})

set(VARNOK_EMBEDDED_ICON_SIZES 16 22 24 32 48 64)
# The program opens its icon files by name, from this list, rather than by looking
# through the resource folder.
list(JOIN VARNOK_EMBEDDED_ICON_SIZES ", " VARNOK_ICON_SIZE_LIST)
configure_file("${PROJECT_SOURCE_DIR}/cmake/icon_sizes.h.in" "${VARNOK_GENERATED_DIR}/qt/icon_sizes.h" @ONLY)
function(varnok_embed_icon target)
  set(pngs)
  foreach(size IN LISTS VARNOK_EMBEDDED_ICON_SIZES)
    list(APPEND pngs "${VARNOK_ICON_DIR}/${size}.png")
  endforeach()
  qt_add_resources(${target} varnok_icon PREFIX "/icons" BASE "${VARNOK_ICON_DIR}" FILES ${pngs})
endfunction()
