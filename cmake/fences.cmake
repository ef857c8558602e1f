# cmake -DROOT=<tree> [-DSTAMP=<file>] -P fences.cmake
#
# Reads every #include in <tree>/src and fails, naming each offending line, where a layer includes a device header
# that belongs to another layer. The build runs it over the sources before it compiles a layer; the tests run it over
# small trees made to break it. It needs nothing but CMake, so any compiler's build can run it.
cmake_minimum_required(VERSION 3.25)

# The devices and the headers that reach them, as regular expressions over what an include names.
set(device_sdl "^SDL2/" "^SDL[_a-z0-9]*\\.h$")
set(device_gl "^GLES[0-9]*/" "^EGL/" "^KHR/" "^GL/")
set(device_audio "^AL/")
set(device_sqlite "^sqlite3\\.h$" "^SQLiteCpp/")
set(device_postgresql "^libpq-fe\\.h$" "^postgresql/")
set(device_curl "^curl/")
set(device_microhttpd "^microhttpd\\.h$")
set(devices sdl gl audio sqlite postgresql curl microhttpd)

# Which layers own which devices. Every other layer refuses them all, so the game reaches a window, a database or the
# network only through the engine's, the service's and the platform's own types.
set(owners_sdl engine platform)
set(owners_gl engine)
set(owners_audio engine)
set(owners_sqlite service)
set(owners_postgresql service)
set(owners_curl platform)
set(owners_microhttpd service)

if(NOT ROOT)
    message(FATAL_ERROR "Give the tree to check as -DROOT=<folder>")
endif()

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
        file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
            foreach(device IN LISTS refused)
                foreach(pattern IN LISTS device_${device})
                    if(header MATCHES "${pattern}")
                        list(APPEND faults "${file}: <${header}> belongs to ${owners_${device}}")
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
