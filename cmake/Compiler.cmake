add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)
add_link_options(-fuse-ld=gold)

set(VIROD_SANITIZERS "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(VIROD_SANITIZERS)
  add_compile_options(-fsanitize=${VIROD_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VIROD_SANITIZERS})
endif()

option(VIROD_FUZZING "Instrument everything for libFuzzer, which needs clang" OFF)
if(VIROD_FUZZING)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fuse-ld=bfd)  # Gold complains at length about clang's runtime.
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths in the hash, several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Sets `variable` to every C++ source below the given folders of the current directory.
function(virod_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
