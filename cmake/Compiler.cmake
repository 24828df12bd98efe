if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Pelora needs clang 19 or later: GCC 12 destroys temporaries in a co_await expression twice. "
                        "Configure with 'cmake --preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Debian 12's standard library trips over its own deprecations (std::stable_sort).
add_compile_options(-Wno-deprecated-declarations)
# No fused operations: game arithmetic must round the same everywhere.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -ffp-contract=off -fdebug-compilation-dir=.)
# Paths in messages, macros and debug data start at the checkout, so a failure names this checkout's file.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
include_directories(${CMAKE_SOURCE_DIR}/src)

# Relative paths let every checkout share one cache; the base folder also makes the prefix map above relative, so
# it stays in the key and objects compiled without it are never served.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
