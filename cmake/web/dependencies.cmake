# The browser edition links the same libraries as the desktop, built for WebAssembly by tools/web/libraries.sh into
# ND_WEB_LIBRARIES. They take the desktop targets' names, so the layers name their libraries once for both.
set(ND_WEB_LIBRARIES "" CACHE PATH "Where tools/web/libraries.sh put the libraries built for the browser")
if(NOT EXISTS "${ND_WEB_LIBRARIES}/done")
    message(FATAL_ERROR "ND_WEB_LIBRARIES does not hold the built libraries: scripts/web builds them first")
endif()

set(include ${ND_WEB_LIBRARIES}/include)
set(lib ${ND_WEB_LIBRARIES}/lib)
# On the desktop the libraries made of headers lie where every compile finds them; here they are put there.
include_directories(SYSTEM ${include})

# nd_web_library(<target> [LIBRARIES <archives>] [INCLUDES <folders>] [DEFINES <definitions>] [OPTIONS <link options>])
function(nd_web_library target)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;INCLUDES;DEFINES;OPTIONS" ${ARGN})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    list(TRANSFORM ARG_LIBRARIES PREPEND ${lib}/lib)
    list(TRANSFORM ARG_LIBRARIES APPEND .a)
    target_link_libraries(${target} INTERFACE ${ARG_LIBRARIES} ${ARG_OPTIONS})
    target_include_directories(${target} SYSTEM INTERFACE ${include} ${ARG_INCLUDES})
    target_compile_definitions(${target} INTERFACE ${ARG_DEFINES})
endfunction()

nd_web_library(Threads::Threads)
nd_web_library(fmt::fmt LIBRARIES fmt)
nd_web_library(spdlog::spdlog LIBRARIES spdlog DEFINES SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
nd_web_library(nlohmann_json::nlohmann_json)
nd_web_library(OpenSSL::Crypto LIBRARIES crypto)
nd_web_library(SQLiteCpp LIBRARIES SQLiteCpp sqlite3)
nd_web_library(PkgConfig::sdl2 LIBRARIES SDL2 INCLUDES ${include}/SDL2)
nd_web_library(PkgConfig::glesv2 OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
nd_web_library(PkgConfig::freetype2 LIBRARIES freetype png16 z INCLUDES ${include}/freetype2)
nd_web_library(PkgConfig::stb LIBRARIES stb INCLUDES ${include}/stb)
# stb's Vorbis decoder came after the libraries' recipe. It is one file, which Debian's libstb-dev ships as a header
# from the same source package, and the desktop's libstb holds compiled: here it is compiled from that header.
find_file(ND_STB_VORBIS stb_vorbis.h REQUIRED PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(vorbis ${PROJECT_BINARY_DIR}/stb_vorbis)
configure_file(${ND_STB_VORBIS} ${vorbis}/stb_vorbis.h COPYONLY)
file(WRITE ${vorbis}/stb_vorbis.c "#include \"stb_vorbis.h\"\n")
add_library(nd_stb_vorbis STATIC ${vorbis}/stb_vorbis.c)
# It is not our code, and its warnings are not ours to mend.
target_compile_options(nd_stb_vorbis PRIVATE -w)
target_link_libraries(PkgConfig::stb INTERFACE nd_stb_vorbis)
target_include_directories(PkgConfig::stb SYSTEM INTERFACE ${vorbis})
# The browser's OpenAL lacks the extensions' header and the few calls that only tests use: see src/engine/web/openal.
nd_web_library(PkgConfig::openal INCLUDES ${PROJECT_SOURCE_DIR}/src/engine/web/openal OPTIONS -lopenal)
nd_web_library(PkgConfig::pugixml LIBRARIES pugixml)
# The browser speaks HTTP through fetch, and serves nothing.
nd_web_library(PkgConfig::libcurl)
nd_web_library(PkgConfig::libmicrohttpd)
# Its built-in service keeps its records in SQLite alone.
nd_web_library(PkgConfig::libpq)

# The game throws and catches as on the desktop; the browser's own exceptions cost the least.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# CMake does not know that Emscripten's linker takes whole archives as the desktop's does.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The browser's C++ library is older than its compiler, and takes the compiler for one without concepts. It is told
# otherwise, and src/base/web/library_gaps fills in the few parts of C++20 that it lacks.
add_compile_options(-U__cpp_concepts -D__cpp_concepts=201907L -Wno-builtin-macro-redefined
    -isystem ${PROJECT_SOURCE_DIR}/src/base/web/library_gaps)
