# Targets that run the game need its pictures and results file laid down
# beside the binary first. Tests and benchmarks that copy them find them in
# KUVARO_RUNTIME_DIR, and their names, comma-separated, in KUVARO_PICTURE_NAMES.
function(kuvaro_needs_runtime_files target)
    foreach(companion kuvaro_pictures_files results_seed_file)
        if(TARGET ${companion})
            add_dependencies(${target} ${companion})
        endif()
    endforeach()
    list(JOIN KUVARO_PICTURE_NAMES "," names)
    target_compile_definitions(${target} PRIVATE
        KUVARO_RUNTIME_DIR="${KUVARO_RUNTIME_DIR}"
        KUVARO_PICTURE_NAMES="${names}")
endfunction()
