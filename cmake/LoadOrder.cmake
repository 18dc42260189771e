# The order the game's libraries are searched in as it is loaded. The dynamic loader
# looks up each symbol every library asks for (about 13,000 before the first frame) in
# the program and then its libraries in the order they are named, and most lookups are
# for Qt Core, Qt Gui, the C++ library and the C library: named first, each is found
# after fewer libraries are tried (under callgrind the loader's part goes from 16.0 to
# 15.0 M instructions). Every library still binds each symbol to the one definition
# the whole program uses; only the libraries that define none of them are skipped
# sooner. libc by its file name: given as -lc (a linker script) it was still listed
# after libm. Not under the sanitizers, whose own library must come first.
function(varnok_load_order target)
  if(VARNOK_SANITIZE OR VARNOK_FUZZ)
    return()
  endif()
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
                      "$<TARGET_LINKER_FILE:Qt6::Core>" "$<TARGET_LINKER_FILE:Qt6::Gui>" -lstdc++ -l:libc.so.6
                      "LINKER:--pop-state")
endfunction()
