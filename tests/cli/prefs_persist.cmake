# --pref writes a stored setting that a later run still has; --dump-prefs lists them sorted.
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${BIN} --headless --frames 1 --data-dir ${DIR} --pref Difficulty=3 --pref Controls=0
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "first run exited ${rc}")
endif()
execute_process(COMMAND ${BIN} --headless --frames 1 --data-dir ${DIR} --dump-prefs
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "second run exited ${rc}")
endif()
string(FIND "${out}" "Controls=0\nDifficulty=3\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "settings did not persist; --dump-prefs printed:\n${out}")
endif()
