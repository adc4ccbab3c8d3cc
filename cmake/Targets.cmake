# Every target takes all the sources below its folder, so a new file needs no edit to the build.
function(quorvel_sources result folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)

    # A subfolder with a CMakeLists.txt of its own makes its own targets.
    file(GLOB lists ${folder}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH subfolder)
        file(GLOB_RECURSE foreign ${subfolder}/*.cpp)
        list(REMOVE_ITEM sources ${foreign} "")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quorvel_library(<name> [FOLDER <folder>] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# A Main.cpp is left out: it belongs to the program built around the library.
function(quorvel_library name)
    cmake_parse_arguments(arg "" "FOLDER" "PUBLIC;PRIVATE" ${ARGN})
    quorvel_sources(sources "./${arg_FOLDER}")
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# quorvel_tests(<label> [FOLDER <folder>] [LINK <libraries>...])
# Builds the folder into the program `<label>-tests`, whose tests carry the CTest label.
function(quorvel_tests label)
    cmake_parse_arguments(arg "" "FOLDER" "LINK" ${ARGN})
    quorvel_sources(sources "./${arg_FOLDER}")
    add_executable(${label}-tests ${sources})
    target_link_libraries(${label}-tests PRIVATE ${arg_LINK} GTest::gmock_main)
    gtest_discover_tests(${label}-tests
        TEST_PREFIX ${label}.
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()

# Adds every subfolder that has a CMakeLists.txt of its own.
function(quorvel_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
