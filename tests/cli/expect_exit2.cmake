# A bad flag or value: exit code 2, exactly one line on stderr, and no setting written.
file(REMOVE_RECURSE ${DIR})
foreach(args "--bogus" "--frames;zero" "--pref;Difficulty" "--seed"
        "--headless;--frames;1;--data-dir;${DIR};--pref;Difficulty=3;--scene;NoSuchScene"
        "--headless;--frames;1;--data-dir;${DIR};--pref;Difficulty=3;--trace;${DIR}/no/trace")
  execute_process(COMMAND ${BIN} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${args}' exited ${rc}, expected 2")
  endif()
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT lines EQUAL 1)
    message(FATAL_ERROR "'${args}' printed ${lines} lines on stderr: ${err}")
  endif()
  if(EXISTS ${DIR}/settings.txt)
    file(READ ${DIR}/settings.txt settings)
    message(FATAL_ERROR "'${args}' still wrote settings:\n${settings}")
  endif()
endforeach()
