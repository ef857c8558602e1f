# nd_layer(<folder> [USES <layers>] [LINKS <libraries>] [PRECOMPILE <headers>])
#
# Makes the target nd_<folder> from every source in src/<folder>. A layer's include path holds only itself and the
# layers that it uses, so an include that points upward fails the build.
function(nd_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;LINKS;PRECOMPILE" ${ARGN})
    set(target nd_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    add_library(${target} STATIC ${sources})

    set(view ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})

    list(TRANSFORM ARG_USES PREPEND nd_)
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${target} PRIVATE ${ND_STANDARD_HEADERS} ${ARG_PRECOMPILE})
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
