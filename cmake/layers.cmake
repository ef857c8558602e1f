# nd_layer(<folder> [USES <layers>] [LINKS <libraries>] [PRECOMPILE <headers>])
#
# Makes the target nd_<folder> from every source in src/<folder>. A layer's include path holds only itself and the
# layers that it uses, so an include that points upward fails the build. Its subfolder internal/, if any, is seen by
# the layer's own sources alone.
function(nd_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;LINKS;PRECOMPILE" ${ARGN})
    set(target nd_${folder})
    set(source ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp)
    nd_choose_platform_sources(sources)
    add_library(${target} STATIC ${sources})

    set(view ${PROJECT_BINARY_DIR}/include/${folder})
    if(IS_DIRECTORY ${source}/internal)
        # The public view links each entry but internal/, and a second view, on the layer's own path, links that.
        if(IS_SYMLINK ${view}/${folder})
            file(REMOVE ${view}/${folder})
        endif()
        file(MAKE_DIRECTORY ${view}/${folder})
        file(GLOB entries RELATIVE ${source} LIST_DIRECTORIES true ${source}/*)
        list(REMOVE_ITEM entries internal)
        foreach(entry IN LISTS entries)
            file(CREATE_LINK ${source}/${entry} ${view}/${folder}/${entry} SYMBOLIC)
        endforeach()
        set(internal ${PROJECT_BINARY_DIR}/include/${folder}-internal)
        file(MAKE_DIRECTORY ${internal}/${folder})
        file(CREATE_LINK ${source}/internal ${internal}/${folder}/internal SYMBOLIC)
        target_include_directories(${target} PRIVATE ${internal})
    else()
        file(MAKE_DIRECTORY ${view})
        file(CREATE_LINK ${source} ${view}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${view})
    add_dependencies(${target} fences fresh_starts)

    list(TRANSFORM ARG_USES PREPEND nd_)
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${target} PRIVATE ${ND_STANDARD_HEADERS} ${ARG_PRECOMPILE})
endfunction()

# Before any layer compiles, the fences are checked over every source: see cmake/fences.cmake.
file(GLOB_RECURSE fenced CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/fences.stamp
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${PROJECT_BINARY_DIR}/fences.stamp
            -P ${PROJECT_SOURCE_DIR}/cmake/fences.cmake
    DEPENDS ${fenced} ${PROJECT_SOURCE_DIR}/cmake/fences.cmake
    COMMENT "Checking the includes against the layers' fences"
    VERBATIM)
add_custom_target(fences DEPENDS ${PROJECT_BINARY_DIR}/fences.stamp)

# Before any layer compiles, every static that a run can change must register its fresh start, in the game's layers
# and in the driver, which restarts the game in its own process: see cmake/fresh_starts.awk.
file(GLOB_RECURSE restarted CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/driver/*.h ${PROJECT_SOURCE_DIR}/tools/driver/*.cpp)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/fresh_starts.stamp
    COMMAND awk -v root=${PROJECT_SOURCE_DIR} -f ${PROJECT_SOURCE_DIR}/cmake/fresh_starts.awk ${restarted}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/fresh_starts.stamp
    DEPENDS ${restarted} ${PROJECT_SOURCE_DIR}/cmake/fresh_starts.awk
    COMMENT "Checking that every static registers its fresh start"
    VERBATIM)
add_custom_target(fresh_starts DEPENDS ${PROJECT_BINARY_DIR}/fresh_starts.stamp)

# What lies in a web/ folder is the browser's own. It stands in for the desktop files of ND_DESKTOP_ONLY, which the
# browser cannot build or run: the libraries that they call, or the threads that they start, are not there.
set(ND_DESKTOP_ONLY
    src/engine/window/main_loop.cpp
    src/platform/http_client.cpp
    src/platform/backend/built_in_door.cpp
    src/service/http/
    src/service/storage/postgresql/postgresql_)
function(nd_choose_platform_sources list)
    if(EMSCRIPTEN)
        foreach(path IN LISTS ND_DESKTOP_ONLY)
            list(FILTER ${list} EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${path}")
        endforeach()
    else()
        list(FILTER ${list} EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/.*/web/")
    endif()
    set(${list} ${${list}} PARENT_SCOPE)
endfunction()

# Scenes and server functions register themselves, and nothing else names them: the linker must keep every object.
function(nd_link_whole program)
    foreach(layer ${ARGN})
        target_link_libraries(${program} PRIVATE nd_${layer})
        set_property(TARGET ${program} PROPERTY LINK_LIBRARY_OVERRIDE_nd_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()

set(ND_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector>)

# Thin archives only list their objects, which keeps the step from a changed file to a linked game short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "<CMAKE_AR> sT <TARGET>")
