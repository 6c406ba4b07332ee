# --list-content, --contact-sheet, --match-gallery and --screens of the shipped binary: listing, written
# sheets, bad paths.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/one_line.cmake)
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})

execute_process(COMMAND ${BIN} --list-content RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--list-content exited ${rc}: ${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(REMOVE_ITEM lines "")
set(sorted ${lines})
list(SORT sorted)
if(NOT lines STREQUAL sorted)
  message(FATAL_ERROR "--list-content is not sorted")
endif()
foreach(expected "template\tZorlins/ZEPH\t300x300 px" "template\tZorlins/AZOX\t300x300 px"
                 "template\tStages/TOWN_OUTSKIRTS\t3200x900 px (Stages/TOWN_OUTSKIRTS/far)")
  list(FIND lines "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "--list-content lacks '${expected}'")
  endif()
endforeach()
if(NOT out MATCHES "\nsound\tSFX_SPECIAL_ZEPH\t[0-9]+\\.[0-9][0-9][0-9] s\n")
  message(FATAL_ERROR "--list-content gives no length for SFX_SPECIAL_ZEPH")
endif()

# Each gallery flag writes a real PNG of at least `min_bytes`.
function(expect_picture flag file min_bytes)
  execute_process(COMMAND ${BIN} ${flag} ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${file})
    message(FATAL_ERROR "${flag} exited ${rc}: ${err}")
  endif()
  file(READ ${file} magic LIMIT 8 HEX)
  file(SIZE ${file} bytes)
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR bytes LESS min_bytes)
    message(FATAL_ERROR "${flag} wrote no real PNG (${bytes} bytes)")
  endif()
endfunction()
expect_picture(--contact-sheet ${DIR}/sheet.png 200000)
expect_picture(--match-gallery ${DIR}/match.png 500000)
expect_picture(--screens ${DIR}/screens.png 100000)

# A place a gallery cannot go: one line and exit 2.
foreach(case "--contact-sheet;${DIR}/no-such-folder/sheet.png" "--contact-sheet;${DIR}"
             "--match-gallery;${DIR}/no-such-folder/sheet.png" "--match-gallery;${DIR}"
             "--screens;${DIR}/no-such-folder/screens.png")
  list(GET case 0 flag)
  list(GET case 1 bad)
  execute_process(COMMAND ${BIN} ${flag} ${bad} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${flag} ${bad}: exit ${rc}: ${err}")
  endif()
  expect_one_line("${flag} ${bad}" "${err}")
endforeach()
