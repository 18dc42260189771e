# The static site, build/web/site: the page (src/web/site), the module, the faces as
# WOFF2 with their licences, the icons rendered from data/icons/varnok.svg, the web app
# manifest and the service worker that keeps it all for offline play. Any static web
# server serves the folder as it is.

varnok_require_tool(VARNOK_RSVG_CONVERT rsvg-convert librsvg2-bin web)
# Debian's own, which has Pillow (python3-pil) to pack the icons.
varnok_require_tool(VARNOK_DEBIAN_PYTHON python3 python3 web PATHS /usr/bin NO_DEFAULT_PATH)
varnok_require_python_module("${VARNOK_DEBIAN_PYTHON}" PIL python3-pil web)
set(VARNOK_PAGE_DIR "${PROJECT_SOURCE_DIR}/src/web/site")

set(site_files)
function(varnok_site_copy source target)
  add_custom_command(OUTPUT "${VARNOK_SITE_DIR}/${target}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${VARNOK_SITE_DIR}/${target}"
    DEPENDS "${source}" COMMENT "Site: ${target}")
  set(site_files ${site_files} "${VARNOK_SITE_DIR}/${target}" PARENT_SCOPE)
endfunction()

# The page, as the front end's folder holds it.
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS RELATIVE "${VARNOK_PAGE_DIR}" "${VARNOK_PAGE_DIR}/*")
list(REMOVE_ITEM page_files index.html)
foreach(file IN LISTS page_files)
  varnok_site_copy("${VARNOK_PAGE_DIR}/${file}" "${file}")
endforeach()

# Its HTML with the hub in it, drawn by the page's own view from the player's module, so
# that the hub is seen before the module is in.
set(page_scripts ${page_files})
list(FILTER page_scripts INCLUDE REGEX "\\.js$")
list(TRANSFORM page_scripts PREPEND "${VARNOK_PAGE_DIR}/")
add_custom_command(OUTPUT "${VARNOK_SITE_DIR}/index.html"
  COMMAND "${VARNOK_NODE}" "${CMAKE_CURRENT_SOURCE_DIR}/predraw_hub.mjs"
          "${VARNOK_SITE_DIR}" "${VARNOK_PAGE_DIR}" "${VARNOK_SITE_DIR}/index.html"
  DEPENDS varnok_module "${VARNOK_PAGE_DIR}/index.html" ${page_scripts}
          "${CMAKE_CURRENT_SOURCE_DIR}/predraw_hub.mjs" "${CMAKE_CURRENT_SOURCE_DIR}/html_dom.mjs"
  COMMENT "Site: index.html with the hub drawn in it")
list(APPEND site_files "${VARNOK_SITE_DIR}/index.html")

# The faces, the same glyphs the window draws.
foreach(face IN LISTS VARNOK_FACES)
  varnok_site_copy("${PROJECT_SOURCE_DIR}/assets/fonts/${face}.woff2" "fonts/${face}.woff2")
endforeach()
foreach(licence IN LISTS VARNOK_FACE_LICENCES)
  varnok_site_copy("${PROJECT_SOURCE_DIR}/assets/fonts/${licence}.txt" "fonts/${licence}.txt")
endforeach()

# The icons an installed app and a browser's tab show.
set(icon_svg "${PROJECT_SOURCE_DIR}/data/icons/varnok.svg")
varnok_site_copy("${icon_svg}" "icons/varnok.svg")
foreach(size 192 512)
  set(png "${VARNOK_SITE_DIR}/icons/${size}.png")
  set(rendered "${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${VARNOK_SITE_DIR}/icons"
    COMMAND "${VARNOK_RSVG_CONVERT}" --width ${size} --height ${size} --output "${rendered}" "${icon_svg}"
    COMMAND "${VARNOK_DEBIAN_PYTHON}" "${CMAKE_CURRENT_SOURCE_DIR}/pack_icon.py" "${rendered}" "${png}"
    DEPENDS "${icon_svg}" "${CMAKE_CURRENT_SOURCE_DIR}/pack_icon.py" COMMENT "Site: the icon at ${size} px")
  list(APPEND site_files "${png}")
endforeach()

configure_file("${VARNOK_WEB_SRC}/manifest.webmanifest.in" "${VARNOK_SITE_DIR}/manifest.webmanifest" @ONLY)

# The service worker last: it lists every other file of the site, and its cache is
# named by a hash of them all, so that a new build replaces the old cache.
set(worker "${VARNOK_SITE_DIR}/sw.js")
add_custom_command(OUTPUT "${worker}"
  COMMAND "${VARNOK_PYTHON}" "${CMAKE_CURRENT_SOURCE_DIR}/make_service_worker.py"
          "${VARNOK_SITE_DIR}" "${VARNOK_WEB_SRC}/sw.js.in" "${worker}"
  DEPENDS ${site_files} varnok_module "${VARNOK_SITE_DIR}/manifest.webmanifest"
          "${CMAKE_CURRENT_SOURCE_DIR}/make_service_worker.py" "${VARNOK_WEB_SRC}/sw.js.in"
  COMMENT "Site: the service worker and its list")
add_custom_target(varnok_site ALL DEPENDS ${site_files} "${worker}")

# The site as one download, the same bytes for the same site (SOURCE_DATE_EPOCH dates
# it): what a release offers for a static host.
set(VARNOK_SITE_ZIP "${PROJECT_BINARY_DIR}/varnok-${PROJECT_VERSION}-web.zip")
add_custom_command(OUTPUT "${VARNOK_SITE_ZIP}"
  COMMAND "${VARNOK_DEBIAN_PYTHON}" "${CMAKE_CURRENT_SOURCE_DIR}/pack_site.py" "${VARNOK_SITE_DIR}" "${VARNOK_SITE_ZIP}"
  DEPENDS "${worker}" ${site_files} varnok_module "${CMAKE_CURRENT_SOURCE_DIR}/pack_site.py"
  COMMENT "Site: packed as ${VARNOK_SITE_ZIP}")
add_custom_target(varnok_site_zip ALL DEPENDS "${VARNOK_SITE_ZIP}")
