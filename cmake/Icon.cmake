# The game's icon: drawn once as data/icons/varnok.svg, rendered at build time to the
# sizes desktops look for. The window takes the renderings from its resources, so it
# has a sharp picture at every scale; the install puts them in the hicolor theme.

find_program(VARNOK_RSVG_CONVERT rsvg-convert REQUIRED)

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

function(varnok_embed_icon target)
  qt_add_resources(${target} varnok_icon PREFIX "/icons" BASE "${VARNOK_ICON_DIR}" FILES ${VARNOK_ICON_PNGS})
endfunction()
