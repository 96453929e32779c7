# Finds the sources below a folder, leaving out each program's main.cpp. The files named after the folder are compiled
# on their own, as a replacement of the global allocation operators must be.
#
# Most of a compile goes into the standard library's templates, so the files of one folder are compiled together, a few
# at a time. That makes a cold build about three times faster, and asks one thing in return: file-local names must
# differ within a folder. CMake's own unity files name absolute paths, which would defeat ccache between checkouts.

set(FILES_PER_UNIT 7)

function(find_sources result folder)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(NOT UNITY)
        set(${result} ${files} PARENT_SCOPE)
        return()
    endif()

    set(units)
    foreach(name IN LISTS ARGN)
        list(REMOVE_ITEM files ${folder}/${name})
        list(APPEND units ${folder}/${name})
    endforeach()
    foreach(file IN LISTS files)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${file})
        get_filename_component(group ${path} DIRECTORY)
        list(LENGTH members_${group} count)
        list(APPEND members_${group} ${file})
        math(EXPR number "${count} / ${FILES_PER_UNIT}")
        list(APPEND units ${group}/${number}.cpp)

        # Includes start below src/, tests/ or tools/.
        string(REGEX MATCH "/(.*)" ignored ${path})
        string(APPEND text_${group}/${number}.cpp "#include \"${CMAKE_MATCH_1}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES units)
    set(unity_files)
    foreach(unit IN LISTS units)
        if(IS_ABSOLUTE ${unit})
            list(APPEND unity_files ${unit})
        else()
            file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/unity/${unit} CONTENT "${text_${unit}}")
            list(APPEND unity_files ${PROJECT_BINARY_DIR}/unity/${unit})
        endif()
    endforeach()
    set(${result} ${unity_files} PARENT_SCOPE)
endfunction()
