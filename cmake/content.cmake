# The packaged data lies in share/neverdrop beside bin/, in the build folder as in an installation. It holds a copy
# of content/, the fonts, and whatever the tools derive from content/.
set(ND_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(ND_CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/share/neverdrop)

set(packaged "")
macro(nd_package source destination)
    add_custom_command(
        OUTPUT "${ND_CONTENT_OUTPUT}/${destination}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${ND_CONTENT_OUTPUT}/${destination}"
        DEPENDS "${source}"
        COMMENT "Packaging ${destination}"
        VERBATIM)
    list(APPEND packaged "${ND_CONTENT_OUTPUT}/${destination}")
endmacro()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${ND_CONTENT_SOURCE} ${ND_CONTENT_SOURCE}/*)
foreach(file IN LISTS content_files)
    nd_package("${ND_CONTENT_SOURCE}/${file}" "${file}")
endforeach()

foreach(font Lato-BlackItalic.ttf Lato-Bold.ttf BebasNeue-Bold.otf LeagueSpartan-ExtraBold.otf
             materialdesignicons-webfont.ttf)
    find_file(ND_FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts
        PATH_SUFFIXES truetype/lato truetype/noto truetype/materialdesignicons-webfont opentype/bebas-neue
                      opentype/league-spartan)
    nd_package("${ND_FONT_${font}}" "fonts/${font}")
endforeach()

# The colour emoji font keeps only the emoji that the content and the code name: whole, it is 11 MB.
find_file(ND_EMOJI_FONT NotoColorEmoji.ttf REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto)
list(TRANSFORM content_files PREPEND ${ND_CONTENT_SOURCE}/ OUTPUT_VARIABLE content_paths)
file(GLOB_RECURSE emoji_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(
    OUTPUT ${ND_CONTENT_OUTPUT}/fonts/NotoColorEmoji.ttf
    COMMAND ${PROJECT_SOURCE_DIR}/tools/fonts/cut_emoji.py ${ND_EMOJI_FONT} ${ND_CONTENT_OUTPUT}/fonts/NotoColorEmoji.ttf
            ${ND_CONTENT_SOURCE} ${PROJECT_SOURCE_DIR}/src
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/fonts/cut_emoji.py ${ND_EMOJI_FONT} ${emoji_sources}
            ${content_paths}
    COMMENT "Cutting the emoji font to the emoji in use"
    VERBATIM)
list(APPEND packaged ${ND_CONTENT_OUTPUT}/fonts/NotoColorEmoji.ttf)

# A file that left content/ must leave the package too, or folder listings would still find it.
foreach(file IN LISTS ND_PACKAGED_BEFORE)
    if(NOT file IN_LIST packaged)
        file(REMOVE "${file}")
    endif()
endforeach()
set(ND_PACKAGED_BEFORE "${packaged}" CACHE INTERNAL "")

add_custom_target(content_copies DEPENDS ${packaged})

# Everything a program needs at run time. Each tool that derives files adds its own target to this one.
add_custom_target(content ALL)
add_dependencies(content content_copies)

install(DIRECTORY ${ND_CONTENT_OUTPUT} DESTINATION share)
