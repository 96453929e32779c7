# One library per folder of src/, each standing on the one declared before it.

include(GoogleTest)

# add_layer(<folder> [libraries that only this layer may use...])
function(add_layer name)
    get_property(below GLOBAL PROPERTY LAYERS)
    set_property(GLOBAL APPEND PROPERTY LAYERS ${name})
    find_sources(sources ${name})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN})
        set(visibility PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(visibility INTERFACE)
    endif()
    target_include_directories(${name} ${visibility} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${visibility} ${below} sanitizers fmt::fmt)
endfunction()

# Fails the build when an include points up the house, or when headers include each other in a loop.
function(enforce_layers)
    get_property(layers GLOBAL PROPERTY LAYERS)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.?pp)
    add_custom_command(
        OUTPUT layers.checked
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-layers ${PROJECT_SOURCE_DIR}/src ${layers}
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check-layers
        COMMENT "Checking the layers")
    add_custom_target(layers ALL DEPENDS layers.checked)
endfunction()

# add_tests(<folder of tests/> <libraries...>) builds <folder>_tests.
function(add_tests name)
    find_sources(sources ${name})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} test_support GTest::gmock_main)
    if(TARGET assets)
        add_dependencies(${name}_tests assets)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()
