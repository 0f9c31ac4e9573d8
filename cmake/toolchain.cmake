# Compiler, flags and build accelerators, shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Varnokast needs clang 19 or later: g++ 12 miscompiles ordinary coroutines. "
                      "Run ./play, or configure with `cmake --preset release`.")
endif()

option(VARNOKAST_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(VARNOKAST_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)
option(VARNOKAST_BATCHES "Compile the sources of a folder in batches" ON)
set(VARNOKAST_GAME_OPTIMISATION "" CACHE STRING "Optimisation flag for everything above the platform")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Every peer must compute the same numbers, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off -gline-tables-only -Wall -Wextra -Werror
                    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Wno-range-loop-construct)
# The stable sorts of libstdc++ 12 call one of its own deprecated functions.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

if(VARNOKAST_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
elseif(VARNOKAST_THREAD_SANITIZE)
  add_compile_options(-O1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
else()
  add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts in different folders share their results.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
