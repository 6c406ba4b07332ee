# A headless run with --screenshot writes a PNG of the asked size; a picture that cannot be
# written fails the run.
file(REMOVE ${OUT})
execute_process(COMMAND ${BIN} --headless --frames 10 --scene Showcase --size 640x360
                        --screenshot ${OUT} --data-dir ${DIR}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screenshot run exited ${rc}: ${err}")
endif()
file(READ ${OUT} header LIMIT 24 HEX)
# PNG signature, then the IHDR chunk: width and height as 32-bit big-endian numbers.
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 8 width)
string(SUBSTRING "${header}" 40 8 height)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL "00000280"
   OR NOT height STREQUAL "00000168")
  message(FATAL_ERROR "not a 640x360 PNG: ${header}")
endif()
execute_process(COMMAND ${BIN} --headless --frames 1 --scene Showcase
                        --screenshot ${DIR}/no/such/folder/shot.png --data-dir ${DIR}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a screenshot that cannot be written reported success")
endif()
