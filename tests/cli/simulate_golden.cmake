# Seeded runs must play exactly as the recorded ones in tests/data/golden: computer matches
# through --simulate (the reports without their timing figures) and a traced headless match
# (every 300th frame). A change that is meant to leave the rules of play alone (an engine speed-up,
# say) must pass unchanged. A change that is meant to change play regenerates the records:
#   cmake -DBIN=build/test/smash-zorlins -DDIR=/tmp/sz-golden -DUPDATE=ON \
#     -P tests/cli/simulate_golden.cmake
# and says why in its commit.
get_filename_component(GOLDEN ${CMAKE_CURRENT_LIST_DIR}/../data/golden ABSOLUTE)
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/home)
set(ENV{HOME} ${DIR}/home)
set(ENV{XDG_DATA_HOME} ${DIR}/home/data)

set(mismatches "")
function(check name text)
  if(UPDATE)
    file(WRITE ${GOLDEN}/${name} "${text}")
    return()
  endif()
  file(READ ${GOLDEN}/${name} expected)
  if(NOT text STREQUAL expected)
    file(WRITE ${DIR}/${name} "${text}")
    set(mismatches "${mismatches} ${name} (now in ${DIR}/${name})" PARENT_SCOPE)
  endif()
endfunction()

# Each run: the record's name, then the options, separated by commas.
set(runs
    "velko-mirror.json,--p1,VELKO,--p2,VELKO,--matches,2,--seed,1"
    "random-pro.json,--p1,random,--p2,random,--difficulty,PRO,--matches,6,--seed,5"
    "hold-hands.json,--mode,HOLD_HANDS,--matches,2,--seed,3")
foreach(run ${runs})
  string(REPLACE "," ";" parts "${run}")
  list(POP_FRONT parts name)
  set(args ${parts})
  execute_process(COMMAND ${BIN} --simulate ${args} --json
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--simulate ${args} exited ${rc}: ${err}")
  endif()
  string(REGEX REPLACE ",\n\"timing\":{[^}]*}" "" out "${out}")
  check(${name} "${out}")
endforeach()

# A first run only makes the save, so the match below starts from a fresh profile.
execute_process(COMMAND ${BIN} --headless --data-dir ${DIR}/data --frames 2
                OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${BIN} --headless --data-dir ${DIR}/data --seed 7 --scene Battle
                        --frames 6000 --pref GameMode=1 --pref IsHooman1=0 --pref IsHooman2=0
                        --pref WingleOne=4 --pref WingleTwo=17 --pref Stage=2
                        --trace ${DIR}/trace.jsonl
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the traced match exited ${rc}: ${err}")
endif()
file(STRINGS ${DIR}/trace.jsonl lines)
set(sampled "")
set(frame 0)
foreach(line IN LISTS lines)
  math(EXPR frame "${frame} + 1")
  math(EXPR rest "${frame} % 300")
  if(rest EQUAL 0)
    string(APPEND sampled "${line}\n")
  endif()
endforeach()
check(trace-seed7.jsonl "${sampled}")

if(mismatches)
  message(FATAL_ERROR "seeded play differs from the records:${mismatches}")
endif()
