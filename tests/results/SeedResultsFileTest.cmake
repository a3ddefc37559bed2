# Runs the seeding script on a scratch directory: it must lay down eight empty
# rows where there is no results file, and never touch one that exists under
# any letter case. Usage: cmake -DSEED_SCRIPT=... -DWORK_DIR=... -P this file
function(run_seed)
    execute_process(COMMAND ${CMAKE_COMMAND} -DRESULTS_DIR=${WORK_DIR} -P ${SEED_SCRIPT}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "seeding failed: ${result}")
    endif()
endfunction()

function(expect_content path expected)
    file(READ "${path}" actual HEX)
    string(HEX "${expected}" wanted)
    if(NOT actual STREQUAL wanted)
        message(FATAL_ERROR "${path} holds ${actual}, expected ${wanted}")
    endif()
endfunction()

set(empty_rows "")
foreach(row RANGE 1 8)
    string(APPEND empty_rows ",,,,\r\n")
endforeach()

# No file: one is laid down.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run_seed()
expect_content("${WORK_DIR}/stat.txt" "${empty_rows}")

# A file with results, seeded twice: untouched.
file(WRITE "${WORK_DIR}/stat.txt" "Ann,40,12,,\r\n")
run_seed()
run_seed()
expect_content("${WORK_DIR}/stat.txt" "Ann,40,12,,\r\n")

# A file under another letter case: untouched, and no second file.
file(REMOVE "${WORK_DIR}/stat.txt")
file(WRITE "${WORK_DIR}/STAT.TXT" "Bob,1,2,,\r\n")
run_seed()
expect_content("${WORK_DIR}/STAT.TXT" "Bob,1,2,,\r\n")
file(GLOB entries RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
if(NOT entries STREQUAL "STAT.TXT")
    message(FATAL_ERROR "seeding added a file beside STAT.TXT: ${entries}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
