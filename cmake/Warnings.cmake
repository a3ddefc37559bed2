# Every target of our own is built warning-clean; KUVARO_WERROR makes a warning
# stop the build, as the project's own test script and CI do. Off by default,
# so that a packager's newer or older compiler cannot break the build.
function(kuvaro_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # GCC 12 at -O3 reports overlapping copies inside libstdc++'s own string
    # insert ("x" + std::to_string(n)) that cannot happen; GCC 13 no longer does.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(KUVARO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
