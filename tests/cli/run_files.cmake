# What a run leaves in the data folder: this run's log and the one before it, and an F12
# screenshot in "screenshots" with its line in the log. --version names the source revision.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(WRITE ${DIR}/f12.txt "2 down F12\n3 up F12\n")

execute_process(COMMAND ${BIN} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^smash-zorlins [0-9.]+ \\(source revision [^)]+\\)\n$")
  message(FATAL_ERROR "--version printed '${version}' (exit ${rc})")
endif()

foreach(run first second)
  execute_process(COMMAND ${BIN} --headless --frames 4 --data-dir ${DIR}/data
                          --input-script ${DIR}/f12.txt --screenshot ${DIR}/${run}.png
                  RESULT_VARIABLE rc ERROR_VARIABLE err_${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited ${rc}: ${err_${run}}")
  endif()
endforeach()

file(READ ${DIR}/data/last-run.log last)
file(READ ${DIR}/data/previous-run.log previous)
if(NOT last STREQUAL err_second OR NOT previous STREQUAL err_first)
  message(FATAL_ERROR "the logs are not the runs' stderr:\nlast:\n${last}\nprevious:\n${previous}")
endif()
file(GLOB shots ${DIR}/data/screenshots/smash-zorlins-*.png)
list(LENGTH shots count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected a screenshot from each run, found: ${shots}")
endif()
if(NOT last MATCHES "Screenshot saved: ${DIR}/data/screenshots/smash-zorlins-")
  message(FATAL_ERROR "the log does not say where the screenshot went:\n${last}")
endif()
foreach(shot ${shots})
  file(READ ${shot} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "89504e47")
    message(FATAL_ERROR "${shot} is not a PNG")
  endif()
endforeach()
