# Floors: folders of sources that stand on each other, each of which may use only its own floor and those below it.
#
# wren_add_floors(PREFIX <prefix> ROOT <folder> FLOORS <lowest> ... <highest> [LIBRARIES ...] [PRECOMPILE ...]) takes
# each floor as the folder below ROOT that holds it, or as "<name>=<folder>+<folder>..." for folders that include each
# other and so stand on one floor. For each floor it makes
# - <prefix>_<name>, an object library of its sources, compiled with an include tree of its own that holds links to the
#   folders of the floor and of the floors below it alone, so that an include of a higher floor is not found;
# - <prefix>_<name>_check, a shared library that links those objects with the objects of the floors below and nothing
#   of the floors above, and refuses an undefined symbol, so that a call into a higher floor fails the build.
# The objects of every floor, lowest first, are left in <prefix>_FLOOR_OBJECTS for whatever links them whole.
# LIBRARIES are what every floor uses, PRECOMPILE the headers that each precompiles.
function(wren_add_floors)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PREFIX;ROOT" "FLOORS;LIBRARIES;PRECOMPILE")
    set(seen_folders)
    set(below_targets)
    set(objects)
    foreach(floor IN LISTS arg_FLOORS)
        if(floor MATCHES "^([^=]+)=(.+)$")
            set(name ${CMAKE_MATCH_1})
            string(REPLACE "+" ";" folders "${CMAKE_MATCH_2}")
        else()
            string(REPLACE "/" "_" name ${floor})
            set(folders ${floor})
        endif()
        set(target ${arg_PREFIX}_${name})
        list(APPEND seen_folders ${folders})

        add_library(${target} OBJECT)
        foreach(folder IN LISTS folders)
            wren_add_sources(${target} ${arg_ROOT}/${folder})
        endforeach()

        set(tree ${CMAKE_CURRENT_BINARY_DIR}/floors/${name})
        foreach(folder IN LISTS seen_folders)
            cmake_path(GET folder PARENT_PATH parent)
            file(MAKE_DIRECTORY ${tree}/${parent})
            if(NOT IS_SYMLINK ${tree}/${folder})
                file(CREATE_LINK ${arg_ROOT}/${folder} ${tree}/${folder} SYMBOLIC)
            endif()
        endforeach()
        target_include_directories(${target} PRIVATE ${tree})
        target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
        if(arg_PRECOMPILE)
            target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
        endif()

        # Clang leaves its sanitizers' runtime out of a shared library, so the fuzz build, which the check build
        # covers, has no such links.
        if(NOT WREN_FUZZ)
            add_library(${target}_check SHARED)
            target_link_libraries(${target}_check PRIVATE ${target} ${below_targets} ${arg_LIBRARIES})
            target_link_options(${target}_check PRIVATE LINKER:--no-undefined)
            set_target_properties(${target}_check PROPERTIES LIBRARY_OUTPUT_DIRECTORY
                                  ${CMAKE_CURRENT_BINARY_DIR}/floors)
        endif()

        list(APPEND below_targets ${target})
        list(APPEND objects $<TARGET_OBJECTS:${target}>)
    endforeach()
    set(${arg_PREFIX}_FLOOR_TARGETS ${below_targets} PARENT_SCOPE)
    set(${arg_PREFIX}_FLOOR_OBJECTS ${objects} PARENT_SCOPE)
endfunction()
