# A target is a folder: it takes every source file in and below it, except Main.cpp and the child folders
# that have a CMakeLists.txt of their own.
function(pelora_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE taken ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${taken})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# pelora_library(name [OBJECT] [USES our targets...] [WRAPS third-party targets...] [PACKAGES pkg-config names...])
# What a library wraps stays private to its sources.
function(pelora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT" "" "USES;WRAPS;PACKAGES")
    pelora_folder_sources(sources)
    if(arg_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages QUIET REQUIRED IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
endfunction()

# A folder of the game. These call each other both ways, so they are object libraries that `game` links together.
function(pelora_game_folder name)
    pelora_library(game_${name} OBJECT USES engine_runtime net_schema content_tables)
    set_property(GLOBAL APPEND PROPERTY PELORA_GAME_FOLDERS game_${name})
endfunction()

# pelora_test(name [IN_A_WINDOW] libraries...)
# IN_A_WINDOW runs the whole program as one test under an X server of its own, with the software renderer; the
# folder's window-leaks.supp then names what the system's window libraries keep for the life of the process.
function(pelora_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "IN_A_WINDOW" "" "")
    pelora_folder_sources(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
    target_compile_options(${name} PRIVATE -O0)  # optimising test bodies costs more than it saves
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock_main)
    if(arg_IN_A_WINDOW)
        add_test(NAME ${name}
                 COMMAND ${CMAKE_SOURCE_DIR}/tests/processes/xserver.py 640x480x24 $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT
            "LIBGL_ALWAYS_SOFTWARE=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/window-leaks.supp")
    else()
        gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
    endif()
endfunction()

# Adds every child folder that has a CMakeLists.txt.
function(pelora_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
