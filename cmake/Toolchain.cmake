# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -D_GLIBCXX_ASSERTIONS")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(FUZZ "Build the fuzz targets of tests/fuzz with clang's libFuzzer" OFF)

# Option structs are filled with designated initializers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports -Wrestrict and -Wmaybe-uninitialized inside its own std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # The fuzz build's clang knows the g++ options of some folders by other names.
    add_compile_options(-Wno-unknown-warning-option)
endif()

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY DEVELOPMENT_BUILD=$<BOOL:${DEVELOPMENT_MODE}>)

add_library(sanitizers INTERFACE)
if(SANITIZE)
    set(sanitize -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(FUZZ)
        # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
        list(APPEND sanitize -fsanitize=fuzzer-no-link)
    endif()
    target_compile_options(sanitizers INTERFACE ${sanitize})
    target_link_options(sanitizers INTERFACE ${sanitize})
endif()
