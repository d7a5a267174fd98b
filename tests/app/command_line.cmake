# Runs the program with one command line and checks its exit status and
# what it prints on each stream. No display and no platform is inherited:
# the program has to pick the offscreen platform itself where it should.
#   -DPROGRAM=otcalc -DARGS=a|b -DENV=NAME=VALUE|... -DSTATUS=N
#   -DSTDOUT=regex -DSTDERR=regex   (none: not checked; ^$: must stay empty)
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" env "${ENV}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY ${env}
          ${PROGRAM} ${args}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status
  TIMEOUT 60)
set(problems)
if(NOT status STREQUAL STATUS)
  list(APPEND problems "exit status ${status}, expected ${STATUS}")
endif()
foreach(stream out err)
  string(TOUPPER "STD${stream}" expected)
  if(NOT "${${expected}}" STREQUAL "" AND NOT "${${stream}}" MATCHES "${${expected}}")
    list(APPEND problems "std${stream} does not match ${${expected}}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "otcalc ${args}: ${problems}\n--- stdout:\n${out}\n--- stderr:\n${err}")
endif()
