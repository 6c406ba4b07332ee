# Writes OUT with the source revision the build is made from; rewritten only when it changes, so
# an unchanged tree rebuilds nothing. A tree outside git (an unpacked source archive) is
# "unknown".
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR revision STREQUAL "")
  set(revision unknown)
endif()
set(text "#pragma once\n// Generated at build time.\n#define SZ_SOURCE_REVISION \"${revision}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE ${OUT} "${text}")
endif()
