# A test run leaves nothing in the temporary folder, also when its tests fail: each test binary
# runs a filter of tests that make scratch folders, with a temporary folder of its own.
foreach(binary ${BINARIES})
  file(REMOVE_RECURSE ${DIR})
  file(MAKE_DIRECTORY ${DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${DIR}/ TEST_TMPDIR=${DIR}/
                          ${binary} --gtest_brief=1
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  file(GLOB left ${DIR}/*)
  if(left)
    message(FATAL_ERROR "${binary} (exit ${rc}) left behind: ${left}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DIR})
