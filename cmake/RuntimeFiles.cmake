# Targets that run the game need its pictures and results file laid down
# beside the binary first.
function(kuvaro_needs_runtime_files target)
    foreach(companion kuvaro_pictures_files results_seed_file)
        if(TARGET ${companion})
            add_dependencies(${target} ${companion})
        endif()
    endforeach()
endfunction()
