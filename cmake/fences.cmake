# cmake -DROOT=<tree> [-DSTAMP=<file>] -P fences.cmake
#
# Reads every #include in <tree>/src and fails, naming each offending line, where a layer includes a device header
# that belongs to another layer, or its own device's header where the layers above would see it, where an area of the
# game includes one above it, or where an include climbs out of its folder. The build runs it over the sources before
# it compiles a layer; the tests run it over small trees made to break it. It needs nothing but CMake, so any
# compiler's build can run it.
cmake_minimum_required(VERSION 3.25)

# The devices and the headers that reach them, as regular expressions over what an include names.
set(device_sdl "^SDL2/" "^SDL[_a-z0-9]*\\.h$")
set(device_gl "^GLES[0-9]*/" "^EGL/" "^KHR/" "^GL/")
set(device_audio "^AL/" "^OpenAL/")
set(device_fonts "^ft2build\\.h$" "^freetype2?/")
set(device_synth "^fluidsynth[./]")
set(device_sqlite "^sqlite3[a-z]*\\.h$" "^SQLiteCpp/")
set(device_postgresql "^libpq-fe\\.h$" "^postgresql/")
set(device_curl "^curl/")
set(device_microhttpd "^microhttpd\\.h$")
set(devices sdl gl audio fonts synth sqlite postgresql curl microhttpd)

# Which layers own which devices. Every other layer refuses them all, so the game reaches a window, a database or the
# network only through the engine's, the service's and the platform's own types. The synthesizer has no owner here:
# only the tool that renders the sounds at build time, outside src/, uses it.
set(owners_sdl engine platform)
set(owners_gl engine)
set(owners_audio engine)
set(owners_fonts engine)
set(owners_synth "")
set(owners_sqlite service)
set(owners_postgresql service)
set(owners_curl platform)
set(owners_microhttpd service)

# The game's areas, lowest first: each may include its own rank and those below. What the texts say, what plays a
# sound and which edition runs know nothing of the game that asks them. The player's data asks which edition runs;
# the kit draws texts, plays sounds and shows the player's data; every screen asks all of them. So none of these may
# know of a screen. The records of the tricks and the player's cards of them are data as much as the profile is.
# Every other folder of src/game is a screen, above the kit.
set(game_ranks "ui/localization ui/sound app/edition" "data tricks/data tricks/cards" "kit")

# Sets `out` to the rank of a path under src/game ("game/kit/theme.h"), the screens' being one above the kit's. The
# prelude, in no area, is below them all.
function(game_rank path out)
    if(path MATCHES "^game/[^/]+$")
        set(${out} 0 PARENT_SCOPE)
        return()
    endif()
    list(LENGTH game_ranks screens)
    math(EXPR screens "${screens} + 1")
    set(rank 1)
    foreach(areas IN LISTS game_ranks)
        string(REPLACE " " ";" areas "${areas}")
        foreach(area IN LISTS areas)
            if(path MATCHES "^game/${area}/")
                set(${out} ${rank} PARENT_SCOPE)
                return()
            endif()
        endforeach()
        math(EXPR rank "${rank} + 1")
    endforeach()
    set(${out} ${screens} PARENT_SCOPE)
endfunction()

if(NOT ROOT)
    message(FATAL_ERROR "Give the tree to check as -DROOT=<folder>")
endif()

# Whether `file`, a header of src, stands in for a device's header where the device has none, as the browser's
# "engine/web/openal/AL/alext.h" does: it ends in a path that names the device's header.
function(stands_in_for_device file out)
    string(REGEX MATCH "[^/]+/[^/]+$" tail "${file}")
    get_filename_component(name "${file}" NAME)
    foreach(device IN LISTS devices)
        foreach(pattern IN LISTS device_${device})
            if(tail MATCHES "${pattern}" OR name MATCHES "${pattern}")
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB layers RELATIVE ${ROOT}/src LIST_DIRECTORIES true ${ROOT}/src/*)
foreach(layer IN LISTS layers)
    if(NOT IS_DIRECTORY ${ROOT}/src/${layer})
        continue()
    endif()
    set(refused "")
    foreach(device IN LISTS devices)
        if(NOT layer IN_LIST owners_${device})
            list(APPEND refused ${device})
        endif()
    endforeach()

    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/${layer}/*.h ${ROOT}/src/${layer}/*.cpp)
    foreach(file IN LISTS files)
        # A header outside internal/ is in reach of the layers above, and would hand them what it includes.
        set(public FALSE)
        if(file MATCHES "\\.h$" AND NOT file MATCHES "^src/${layer}/internal/")
            stands_in_for_device("${file}" stand_in)
            if(NOT stand_in)
                set(public TRUE)
            endif()
        endif()
        file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
            if(layer STREQUAL "game" AND header MATCHES "^game/")
                string(REGEX REPLACE "^src/" "" own "${file}")
                game_rank("${own}" own_rank)
                game_rank("${header}" header_rank)
                if(header_rank GREATER own_rank)
                    list(APPEND faults "${file}: ${header} runs up the game's order of areas")
                endif()
            endif()
            if(header MATCHES "(^|/)\\.\\.(/|$)")
                # A path relative to the file finds any folder of src, past both the include path and this check.
                list(APPEND faults "${file}: \"${header}\" climbs out of its folder: name it from src/")
            endif()
            foreach(device IN LISTS devices)
                foreach(pattern IN LISTS device_${device})
                    if(NOT header MATCHES "${pattern}")
                        continue()
                    endif()
                    set(owners "${owners_${device}}")
                    if(NOT owners)
                        set(owners "no layer of src/")
                    endif()
                    if(device IN_LIST refused)
                        list(APPEND faults "${file}: <${header}> belongs to ${owners}")
                    elseif(public)
                        list(APPEND faults "${file}: <${header}> would reach the layers above: include it in a source "
                                           "or under src/${layer}/internal/")
                    endif()
                endforeach()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "Includes that cross a fence:\n  ${listed}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
