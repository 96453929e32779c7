# The libraries we build on. All come from the Debian packages of packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(ogg REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# The compiler's own reader of debug information, which gives tracebacks their source lines. Its header lies among
# the compiler's private ones, so a folder of the build holds a link to that header alone.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include/backtrace.h
                OUTPUT_VARIABLE BACKTRACE_HEADER OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS ${BACKTRACE_LIBRARY} OR NOT EXISTS ${BACKTRACE_HEADER})
    message(FATAL_ERROR "The compiler brings no libbacktrace")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/backtrace)
file(CREATE_LINK ${BACKTRACE_HEADER} ${CMAKE_BINARY_DIR}/backtrace/backtrace.h SYMBOLIC)
add_library(backtrace STATIC IMPORTED)
set_target_properties(backtrace PROPERTIES IMPORTED_LOCATION ${BACKTRACE_LIBRARY}
                                           INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/backtrace)
