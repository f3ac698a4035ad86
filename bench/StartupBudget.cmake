# Fails when the game's start-up, from main to its first frame done, takes more instructions
# against the bare window of the same shape than its budget allows, at scale 1 and 2. The
# budgets match the first-frame budgets in time, 1.5 and 1.8 times the bare window (see
# docs/DEVELOPING.md, Performance). Needs VALGRIND, PROBE and WORK_DIR.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# instructions(KIND SCALE OUT): what the probe runs from main to its first frame.
function(instructions kind scale out)
    set(counts "${WORK_DIR}/${kind}-${scale}.callgrind")
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(ENV{QT_SCALE_FACTOR} ${scale})
    execute_process(COMMAND ${VALGRIND} --tool=callgrind --toggle-collect=main
                            --callgrind-out-file=${counts} ${PROBE} ${kind}
        RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 100)
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "the probe's ${kind} at scale ${scale} failed (${result}):\n${errors}")
    endif()
    file(STRINGS "${counts}" summary REGEX "^summary: [0-9]+$")
    if(NOT summary)
        message(FATAL_ERROR "callgrind wrote no count for ${kind} at scale ${scale}:\n${errors}")
    endif()
    string(REGEX REPLACE "^summary: " "" count "${summary}")
    set(${out} ${count} PARENT_SCOPE)
endfunction()

# thousandths(N OUT): N thousandths written as a decimal, 1484 as 1.484.
function(thousandths n out)
    math(EXPR whole "${n} / 1000")
    math(EXPR part "${n} % 1000 + 1000")
    string(SUBSTRING "${part}" 1 3 part)
    set(${out} "${whole}.${part}" PARENT_SCOPE)
endfunction()

set(failed)
foreach(run "1;1550" "2;2150")
    list(GET run 0 scale)
    list(GET run 1 budget)
    instructions(baseline ${scale} bare)
    instructions(game ${scale} game)
    math(EXPR ratio "${game} * 1000 / ${bare}")
    thousandths(${ratio} shown)
    thousandths(${budget} allowed)
    math(EXPR game_m "${game} / 1000000")
    math(EXPR bare_m "${bare} / 1000000")
    set(line "scale ${scale}: the game ${game_m} M instructions, the bare window ${bare_m} M: ${shown} times (budget ${allowed})")
    message(STATUS "${line}")
    if(ratio GREATER budget)
        list(APPEND failed "${line}")
    endif()
endforeach()
if(failed)
    list(JOIN failed "\n" failed)
    message(FATAL_ERROR "start-up is past its budget:\n${failed}")
endif()
