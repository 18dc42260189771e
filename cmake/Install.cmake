# Where `cmake --install` puts the game, and the Debian package CPack builds from it.

include(GNUInstallDirs)

set(VARNOK_PUBLIC_URL "https://example.org/varnok" CACHE STRING
    "Where the repository is published; the AppStream homepage and screenshots point there")
set(VARNOK_MAINTAINER "The Varnok developers <developers@varnok.invalid>" CACHE STRING
    "Maintainer of the Debian package")

set(packaging "${PROJECT_BINARY_DIR}/packaging")
configure_file(data/varnok.desktop.in "${packaging}/${VARNOK_APP_ID}.desktop" @ONLY)
varnok_news_releases_xml(VARNOK_RELEASES_XML)
configure_file(data/varnok.metainfo.xml.in "${packaging}/${VARNOK_APP_ID}.metainfo.xml" @ONLY)

# The Debian copyright file carries the licence texts themselves, indented as its
# format asks (a blank line becomes " .").
function(varnok_indented_text file out)
  file(STRINGS "${file}" lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
varnok_indented_text("${PROJECT_SOURCE_DIR}/LICENSE" VARNOK_MIT_TEXT)
varnok_indented_text("${PROJECT_SOURCE_DIR}/data/licenses/OFL-1.1.txt" VARNOK_OFL_TEXT)
configure_file(data/copyright.in "${packaging}/copyright" @ONLY)

# Written as they are (no @ or ${} expanded), touched only when they change.
function(varnok_write_text file text)
  file(WRITE "${file}.new" "${text}")
  configure_file("${file}.new" "${file}" COPYONLY)
  file(REMOVE "${file}.new")
endfunction()
varnok_news_changelog("${VARNOK_MAINTAINER}" changelog)
varnok_write_text("${packaging}/changelog" "${changelog}")
# What this version changed, for the release beside its downloads.
varnok_news_notes("${PROJECT_VERSION}" notes)
varnok_write_text("${packaging}/NOTES.md" "${notes}")
configure_file(data/varnok.6 "${packaging}/varnok.6" @ONLY)
# The changelog and the manual page, compressed without a timestamp as Debian wants them.
varnok_require_tool(VARNOK_GZIP gzip gzip play)
foreach(file changelog varnok.6)
  add_custom_command(OUTPUT "${packaging}/${file}.gz"
    COMMAND "${VARNOK_GZIP}" -9 -n -c "${packaging}/${file}" > "${packaging}/${file}.gz"
    DEPENDS "${packaging}/${file}"
    COMMENT "Compressing ${file}")
endforeach()
add_custom_target(varnok_packaging_docs ALL DEPENDS "${packaging}/changelog.gz" "${packaging}/varnok.6.gz")

set(docdir "${CMAKE_INSTALL_DATADIR}/doc/varnok")
install(TARGETS varnok RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${packaging}/${VARNOK_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/${VARNOK_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${VARNOK_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${VARNOK_APP_ID}.svg")
foreach(size IN LISTS VARNOK_ICON_SIZES)
  install(FILES "${VARNOK_ICON_DIR}/${size}.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${VARNOK_APP_ID}.png")
endforeach()
install(FILES ${VARNOK_FACE_FILES} DESTINATION "${VARNOK_INSTALLED_FACES_DIR}")
install(FILES "${packaging}/varnok.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${packaging}/copyright" "${packaging}/changelog.gz" DESTINATION "${docdir}")

# The package: its dependencies are read off the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnok)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Varnok developers")
set(CPACK_PACKAGE_CONTACT "${VARNOK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player fighting game in Russian")
set(CPACK_PACKAGE_DESCRIPTION
    "Name your fighter, spend experience on strength and stamina, work and train in\n"
    "the Centre, heal in the Bar, try your luck in the Club, and challenge the\n"
    "opponents of the Bar, the Club and the Arena. The game is in Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section's programs in /usr/games, and the game
# installs into bin/ like any other program, on every user's PATH, root's too.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNOK_PUBLIC_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The release build packs its relocations (DT_RELR), which the C library has read since
# 2.36; dpkg-shlibdeps sees only the symbols the program binds, so it says 2.34.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36)")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
# Only the game: the tests and the driver stay out of the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
