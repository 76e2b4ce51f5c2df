# Installs the build into FOLDER as a player does, checks that the copy needs no more than the game that ./play builds
# and is in the desktop's menu of programs, adds the driver, moves the copy elsewhere, and boots its driver there from
# another working folder.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER}/first OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB programs RELATIVE ${FOLDER}/first/bin ${FOLDER}/first/bin/*)
if(NOT programs STREQUAL "quenzel")
    message(FATAL_ERROR "A player's copy holds more programs than the game: ${programs}")
endif()
# It is in the desktop's menu of programs: an entry that starts the game, under an icon of the size that it is filed as.
set(entry ${FOLDER}/first/share/applications/quenzel.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "A player's copy has no desktop entry")
endif()
file(STRINGS ${entry} program REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${program}")
string(REPLACE "Icon=" "" icon "${icon}")
set(icons ${FOLDER}/first/share/icons/hicolor)
if(NOT EXISTS ${FOLDER}/first/bin/${program} OR NOT EXISTS ${icons}/scalable/apps/${icon}.svg
   OR NOT EXISTS ${icons}/256x256/apps/${icon}.png)
    message(FATAL_ERROR "The desktop entry starts '${program}' under the icon '${icon}', which the copy lacks")
endif()
# The signature of a PNG, then its first chunk: the header, with a width and a height of 256.
file(READ ${icons}/256x256/apps/${icon}.png header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000010000000100")
    message(FATAL_ERROR "The icon filed as 256x256 is no PNG of that size: ${header}")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${entry} COMMAND_ERROR_IS_FATAL ANY)
else()
    message(STATUS "desktop-file-validate is missing, so the desktop entry is not checked against the standard")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER}/first --component tools OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${FOLDER}/first ${FOLDER}/moved)
file(MAKE_DIRECTORY ${FOLDER}/elsewhere)
file(WRITE ${FOLDER}/commands "look\n")
execute_process(COMMAND ${FOLDER}/moved/bin/quenzel-drive
                WORKING_DIRECTORY ${FOLDER}/elsewhere INPUT_FILE ${FOLDER}/commands
                OUTPUT_VARIABLE answer ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT answer MATCHES "\"ok\":true" OR NOT answer MATCHES "\"window\":\"[A-Za-z]+\"" OR NOT answer MATCHES "\"errors\":0")
    message(FATAL_ERROR "The installed copy does not start: ${status}\n${answer}\n${log}")
endif()
file(REMOVE_RECURSE ${FOLDER})
