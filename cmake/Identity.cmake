# Who the game is to the desktop and which release this is. The version itself is
# project(VERSION) in the top-level CMakeLists.txt; everything else reads it from there.

# One reverse-DNS id names the desktop entry, the icon, the AppStream file and the
# window's desktop file name, so the desktop ties them together.
set(VARNOK_APP_ID "org.varnok.Varnok")
set(VARNOK_RELEASE_DATE "2026-12-22")  # of release ${PROJECT_VERSION}

# The code reads both from a generated header of plain constants: the core stays
# standard library only.
set(VARNOK_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/cmake/version.h.in" "${VARNOK_GENERATED_DIR}/form/version.h" @ONLY)
