# cmake -D VARNOK_NEWS_FILE=... -D OUT=DIR -P render_news.cmake
# What the build makes of a NEWS.md: the changelog, the AppStream releases and the
# newest version's notes, written into OUT for the news test to read.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/News.cmake")
varnok_news_changelog("A Maintainer <a@example.org>" changelog)
varnok_news_releases_xml(releases)
varnok_news_notes("${VARNOK_VERSION}" notes)
file(WRITE "${OUT}/changelog" "${changelog}")
file(WRITE "${OUT}/releases.xml" "${releases}")
file(WRITE "${OUT}/notes.md" "${notes}")
file(WRITE "${OUT}/version" "${VARNOK_VERSION} ${VARNOK_RELEASE_DATE}")
