# Random walks over every window. Each seed plays "walk SEED COMMANDS" with the
# real program, which checks its invariants after every command; this script
# then checks the transcript: the program ended normally (status 0, never a
# signal or a script error), every click gave at most one message, and every
# report it says it saved is 40 lines ending in CR LF. Prints the figures.
# Every fifth walk runs under a file-size limit that no report fits in, over
# older reports (OLD_REPORT) that must come out of it unchanged.
#   -DPROGRAM=otcalc -DFIRST=1 -DLAST=20 -DCOMMANDS=300 -DWORKDIR=dir -DOLD_REPORT=file
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
set(walks 0)
set(commands 0)
set(messages 0)
set(faults 0)
set(saves 0)
set(saved 0)
set(refused 0)
set(damaged 0)
set(failures "")
set(files 0)
set(kept 0)

# A report is 40 lines, each ending in CR LF, and nothing after the last.
macro(check_report path)
  file(READ "${path}" report HEX)
  string(REGEX MATCHALL "0d0a" ends "${report}")
  list(LENGTH ends count)
  string(LENGTH "${report}" size)
  set(last "")
  if(size GREATER 3)
    math(EXPR tail "${size} - 4")
    string(SUBSTRING "${report}" ${tail} 4 last)
  endif()
  if(NOT count EQUAL 40 OR NOT last STREQUAL "0d0a")
    math(EXPR damaged "${damaged} + 1")
    list(APPEND failures "seed ${seed}: ${path} has ${count} lines")
  endif()
endmacro()
foreach(seed RANGE ${FIRST} ${LAST})
  set(dir "${WORKDIR}/${seed}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/walk.script" "click Form1.Press\nwalk ${seed} ${COMMANDS}\ncheck\n")
  # Half of the walks under a comma locale.
  math(EXPR odd "${seed} % 2")
  set(locale C.UTF-8)
  if(odd)
    set(locale ru_RU.UTF-8)
  endif()
  # Every fifth walk under a file-size limit of 1 KiB: a disk that is full
  # for every report.
  math(EXPR fifth "${seed} % 5")
  set(limit "")
  if(fifth EQUAL 0)
    set(limit "ulimit -f 2 && ")
    foreach(n 1 2 3)
      file(COPY_FILE "${OLD_REPORT}" "${dir}/walk-report-${n}.txt")
    endforeach()
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} sh -c "${limit}exec \"$0\" --script walk.script" "${PROGRAM}"
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 600)
  file(WRITE "${dir}/walk.out" "${output}")
  file(WRITE "${dir}/walk.err" "${errors}")
  math(EXPR walks "${walks} + 1")
  if(NOT status STREQUAL "0")
    list(APPEND failures "seed ${seed}: status ${status}, see ${dir}/walk.out")
  endif()
  if(errors MATCHES "(AddressSanitizer|runtime error|LeakSanitizer)")
    list(APPEND failures "seed ${seed}: sanitizer report in ${dir}/walk.err")
  endif()

  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(command "")
  set(messagesOfCommand 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^walk> (.*)")
      set(command "${CMAKE_MATCH_1}")
      set(messagesOfCommand 0)
      math(EXPR commands "${commands} + 1")
      if(command STREQUAL "click Form4.Command5")
        math(EXPR saves "${saves} + 1")
      endif()
    elseif(line MATCHES "^message \"([^\"]*)\"")
      math(EXPR messages "${messages} + 1")
      math(EXPR messagesOfCommand "${messagesOfCommand} + 1")
      if(CMAKE_MATCH_1 STREQUAL "Сохранение отчёта")
        math(EXPR refused "${refused} + 1")
      else()
        math(EXPR faults "${faults} + 1")
      endif()
      if(command MATCHES "^click" AND messagesOfCommand GREATER 1)
        list(APPEND failures "seed ${seed}: more than one message after ${command}")
      endif()
    elseif(line MATCHES "^saved \"(.*)\"$")
      math(EXPR saved "${saved} + 1")
      check_report("${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # Every report left in the folder at the end, after the failed saves over
  # them too, is still a whole report.
  if(fifth EQUAL 0)
    foreach(n 1 2 3)
      math(EXPR kept "${kept} + 1")
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OLD_REPORT}" "${dir}/walk-report-${n}.txt"
                      RESULT_VARIABLE changed)
      if(changed)
        math(EXPR damaged "${damaged} + 1")
        list(APPEND failures "seed ${seed}: walk-report-${n}.txt changed under the file-size limit")
      endif()
    endforeach()
  endif()
  file(GLOB reports "${dir}/walk-report-*.txt")
  foreach(report IN LISTS reports)
    math(EXPR files "${files} + 1")
    check_report("${report}")
  endforeach()
endforeach()
message(STATUS "walks ${walks}, commands ${commands}, messages ${messages} "
               "(faults ${faults}, refused saves ${refused}), saves attempted ${saves}, "
               "completed ${saved}, reports left ${files} (${kept} older ones under a full disk), "
               "damaged reports ${damaged}")
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
