# Lays down RESULTS_DIR/stat.txt holding eight empty rows, unless a results file
# already exists there under any letter case. An existing file is never touched.
# Usage: cmake -DRESULTS_DIR=<dir> -P SeedResultsFile.cmake
if(NOT DEFINED RESULTS_DIR)
    message(FATAL_ERROR "SeedResultsFile.cmake needs -DRESULTS_DIR=<dir>")
endif()

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${RESULTS_DIR}" "${RESULTS_DIR}/*")
foreach(entry IN LISTS entries)
    string(TOLOWER "${entry}" lowered)
    if(lowered STREQUAL "stat.txt")
        return()
    endif()
endforeach()

set(empty_rows "")
foreach(row RANGE 1 8)
    string(APPEND empty_rows ",,,,\r\n")
endforeach()
file(WRITE "${RESULTS_DIR}/stat.txt" "${empty_rows}")
