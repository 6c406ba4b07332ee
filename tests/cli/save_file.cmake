# The save file through the shipped binary: a first headless launch writes a new game that
# --inspect-save reads back; an unreadable file is one line and exit 1; a damaged save is set
# aside and reported, not lost.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/home)
include(${CMAKE_CURRENT_LIST_DIR}/one_line.cmake)

# First launch with an empty data folder, straight into a match (whose start saves).
execute_process(COMMAND ${BIN} --headless --frames 2 --scene Battle --data-dir ${DIR}/first
                RESULT_VARIABLE rc ERROR_VARIABLE log)
if(NOT rc EQUAL 0 OR NOT EXISTS ${DIR}/first/WingaruDisk.save)
  message(FATAL_ERROR "first launch exited ${rc} without a save:\n${log}")
endif()
# Inspecting needs no data folder: point the per-user one somewhere it would show.
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${DIR}/home XDG_DATA_HOME=${DIR}/home/share
                        ${BIN} --inspect-save ${DIR}/first/WingaruDisk.save
                RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--inspect-save exited ${rc}: ${err}")
endif()
foreach(expected "\"BP\": 9001," "\"lockedStage\": [\"INNER_SPACE\"]," "\"isUpdated0001\": true,"
                 "\"Stars\": {}," "\"arcadeEnemies\": []," "\"arcadeLastPick\": \"ZEPH\","
                 "\"SurvivalHighScore\": 0," "\"CoopHighScore\": 0," "\"TotalMatches\": 0,"
                 "\"continueCount\": 0")
  string(FIND "${json}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--inspect-save lacks ${expected}:\n${json}")
  endif()
endforeach()
# The launch's match start saves again, after the shop has shuffled the locked list: the new
# game's characters and slots are all there, in the shuffled order.
string(REGEX MATCH "\"locked\": \\[[^]]*\\]" locked "${json}")
foreach(character PELLA SOLWICK TOMLO VORLA CORVEN NESSARA SEVRIN ORREK WUFFO DAVO OSKO MOREL
                  GRANDEL DARK_G AZO GORMO ZUBI T109 T405)
  string(FIND "${locked}" "\"${character}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the new game does not lock ${character}:\n${json}")
  endif()
endforeach()
string(REGEX MATCHALL "\"[A-Z0-9_]+\"" entries "${locked}")
list(LENGTH entries count)
if(NOT count EQUAL 37)
  message(FATAL_ERROR "the new game locks ${count} entries, not 37:\n${json}")
endif()
file(GLOB_RECURSE created ${DIR}/home/*)
if(created)
  message(FATAL_ERROR "--inspect-save created files: ${created}")
endif()

# A second launch loads the progress before its match start saves: nothing is reset to the
# launch values (BP would read 0).
execute_process(COMMAND ${BIN} --headless --frames 2 --scene Battle --data-dir ${DIR}/first
                RESULT_VARIABLE rc ERROR_VARIABLE log)
execute_process(COMMAND ${BIN} --inspect-save ${DIR}/first/WingaruDisk.save
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE again)
string(FIND "${log}" "Loaded Game!" loaded)
string(FIND "${log}" "Saved Game!" saved)
string(FIND "${again}" "\"BP\": 9001," bp)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0 OR loaded EQUAL -1 OR saved LESS loaded OR bp EQUAL -1)
  message(FATAL_ERROR "second launch (exit ${rc}) lost the progress:\n${log}\n${again}")
endif()

# Unreadable files: one line naming the fault and its byte, exit 1.
file(WRITE ${DIR}/garbage.save "this is not a save file")
execute_process(COMMAND ${BIN} --inspect-save ${DIR}/garbage.save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "garbage.save: byte [0-9]+: ")
  message(FATAL_ERROR "garbage: exit ${rc}, stderr: ${err}")
endif()
expect_one_line("garbage" "${err}")
execute_process(COMMAND ${BIN} --inspect-save ${DIR}/no-such.save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "missing file: exit ${rc}")
endif()
expect_one_line("missing file" "${err}")

# A damaged save: kept under a dated name, the player told, a game still starts.
file(MAKE_DIRECTORY ${DIR}/damaged)
# The first 200 bytes of the new game's save, as a cut-short write would leave it.
execute_process(COMMAND head -c 200 ${DIR}/first/WingaruDisk.save
                OUTPUT_FILE ${DIR}/damaged/WingaruDisk.save)
file(READ ${DIR}/damaged/WingaruDisk.save damaged HEX)
execute_process(COMMAND ${BIN} --headless --frames 2 --data-dir ${DIR}/damaged
                RESULT_VARIABLE rc ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "launch with a damaged save exited ${rc}:\n${log}")
endif()
file(GLOB aside ${DIR}/damaged/WingaruDisk.save.damaged-*)
list(LENGTH aside kept)
if(NOT kept EQUAL 1)
  message(FATAL_ERROR "expected one set-aside file, found: ${aside}\n${log}")
endif()
file(READ ${aside} keptBytes HEX)
if(NOT keptBytes STREQUAL damaged)
  message(FATAL_ERROR "the set-aside file differs from the damaged save")
endif()
if(NOT log MATCHES "Notice for the player: Your saved progress could not be read")
  message(FATAL_ERROR "the player was not told:\n${log}")
endif()
execute_process(COMMAND ${BIN} --inspect-save ${DIR}/damaged/WingaruDisk.save
                RESULT_VARIABLE rc OUTPUT_VARIABLE json)
if(NOT rc EQUAL 0 OR NOT json MATCHES "\"BP\": 9001")
  message(FATAL_ERROR "no playable save after the damaged one (exit ${rc}):\n${json}")
endif()
