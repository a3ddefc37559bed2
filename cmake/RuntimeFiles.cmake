# Targets that run the game need its pictures, results file and sound module
# laid down beside the binary first. Tests and benchmarks that copy them find
# them in KUVARO_RUNTIME_DIR, the pictures' names, comma-separated, in
# KUVARO_PICTURE_NAMES and the module's in KUVARO_SOUND_MODULE_NAME.
function(kuvaro_needs_runtime_files target)
    foreach(companion kuvaro_pictures_files results_seed_file kuvaro_sound_output)
        if(TARGET ${companion})
            add_dependencies(${target} ${companion})
        endif()
    endforeach()
    list(JOIN KUVARO_PICTURE_NAMES "," names)
    target_compile_definitions(${target} PRIVATE
        KUVARO_RUNTIME_DIR="${KUVARO_RUNTIME_DIR}"
        KUVARO_PICTURE_NAMES="${names}"
        KUVARO_SOUND_MODULE_NAME="$<TARGET_FILE_NAME:kuvaro_sound_output>")
endfunction()
