# Who the game is to the desktop. The version and its date are NEWS.md's newest
# section (cmake/News.cmake); everything else reads them from project(VERSION) and
# VARNOK_RELEASE_DATE.

# One reverse-DNS id names the desktop entry, the icon, the AppStream file and the
# window's desktop file name, so the desktop ties them together.
set(VARNOK_APP_ID "org.varnok.Varnok")

# The code reads both from a generated header of plain constants: the core stays
# standard library only.
set(VARNOK_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/cmake/version.h.in" "${VARNOK_GENERATED_DIR}/form/version.h" @ONLY)
