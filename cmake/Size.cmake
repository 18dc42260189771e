# A release build is the program players get: it is linked whole (link-time
# optimisation) and sections nothing calls are dropped, which halves its code.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT varnok_ipo OUTPUT varnok_ipo_output LANGUAGES CXX)
  if(varnok_ipo)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  else()
    message(STATUS "No link-time optimisation: ${varnok_ipo_output}")
  endif()
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endif()
