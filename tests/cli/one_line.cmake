# Fails unless `err` is exactly one line: how the binary reports a bad start.
function(expect_one_line what err)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT lines EQUAL 1)
    message(FATAL_ERROR "${what}: ${lines} lines on stderr: ${err}")
  endif()
endfunction()
