# A release build is the program players get. Nothing in it is bound by the processor
# (a click costs microseconds; see docs/performance.md), so it is optimised for size,
# linked whole (link-time optimisation) and stripped of sections nothing calls: that
# takes its code from about 180 to 75 KB.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT varnok_ipo OUTPUT varnok_ipo_output LANGUAGES CXX)
  if(varnok_ipo)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  else()
    message(STATUS "No link-time optimisation: ${varnok_ipo_output}")
  endif()
  # Calls into Qt and the C library go through the GOT, bound as the program is loaded,
  # rather than through a stub each in a PLT: 4.8 KB less, and no measurable cost at start.
  add_compile_options(-ffunction-sections -fdata-sections -fno-plt)
  # One read-only segment for code and data spares the page padding between them.
  add_link_options(-Wl,--gc-sections -Wl,-z,noseparate-code -Wl,-z,pack-relative-relocs)
endif()
