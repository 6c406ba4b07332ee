# A bad flag or value: exit code 2, exactly one line on stderr, and no setting written.
include(${CMAKE_CURRENT_LIST_DIR}/one_line.cmake)
file(REMOVE_RECURSE ${DIR})
foreach(args "--bogus" "--frames;zero" "--pref;Difficulty" "--seed"
        "--headless;--frames;1;--data-dir;${DIR};--pref;Difficulty=3;--scene;NoSuchScene"
        "--headless;--frames;1;--data-dir;${DIR};--pref;Difficulty=3;--trace;${DIR}/no/trace"
        # a newline in a value is escaped, not printed as a second line
        "--pref;Kill\nGoal=1" "--headless;--frames;1;--data-dir;${DIR};--scene;Bat\ntle"
        # a folder is not a script
        "--headless;--frames;1;--data-dir;${DIR};--input-script;${CMAKE_CURRENT_LIST_DIR}")
  execute_process(COMMAND ${BIN} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${args}' exited ${rc}, expected 2")
  endif()
  expect_one_line("'${args}'" "${err}")
  if(EXISTS ${DIR}/settings.txt)
    file(READ ${DIR}/settings.txt settings)
    message(FATAL_ERROR "'${args}' still wrote settings:\n${settings}")
  endif()
endforeach()
