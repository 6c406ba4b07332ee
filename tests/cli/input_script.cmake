# --input-script: a good script runs; a bad line stops the start with exit 2 and one line naming it.
include(${CMAKE_CURRENT_LIST_DIR}/one_line.cmake)
file(WRITE ${DIR}/good.txt "# tap and hold\n1 down A\n3 up A\n2 pointer-down 0 10 10\n4 pointer-up 0 10 10\n2 pad 1 axis leftx -0.8\n3 pad 2 down start\n")
execute_process(COMMAND ${BIN} --headless --frames 5 --data-dir ${DIR}/data --input-script ${DIR}/good.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a good script exited ${rc}: ${err}")
endif()

file(WRITE ${DIR}/bad.txt "1 down A\n\n# fine so far\n4 down NoSuchKey\n")
foreach(script ${DIR}/bad.txt ${DIR}/missing.txt)
  execute_process(COMMAND ${BIN} --headless --frames 5 --data-dir ${DIR}/data --input-script ${script}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${script}' exited ${rc}, expected 2")
  endif()
  expect_one_line("'${script}'" "${err}")
endforeach()
execute_process(COMMAND ${BIN} --input-script ${DIR}/bad.txt ERROR_VARIABLE err)
if(NOT err MATCHES "bad.txt line 4: unknown key 'NoSuchKey'")
  message(FATAL_ERROR "the error does not name the line: ${err}")
endif()
