# Every target of our own is built warning-clean.
function(kuvaro_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
