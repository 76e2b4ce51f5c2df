# Installs the build into FOLDER as a player does, checks that the copy needs no more than the game that ./play builds,
# adds the driver, moves the copy elsewhere, and boots its driver there from another working folder.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER}/first OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB programs RELATIVE ${FOLDER}/first/bin ${FOLDER}/first/bin/*)
if(NOT programs STREQUAL "quenzel")
    message(FATAL_ERROR "A player's copy holds more programs than the game: ${programs}")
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
