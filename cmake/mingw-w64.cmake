# Windows (x86-64) from Debian: mingw-w64's GCC 12 with POSIX threads
# (g++-mingw-w64-x86-64-posix), whose std::thread and std::mutex the store's waits use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VARNOK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VARNOK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARNOK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VARNOK_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VARNOK_MINGW})
# Programs that run the build and the tests are the host's; libraries and headers the
# target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
