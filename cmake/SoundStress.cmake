# The sound's stress table under a sanitizer (KUVARO_SOUND_STRESS, beside
# KUVARO_CORE_ONLY): the main window and the sound with what they stand on,
# the sound module and the stress program that plays them
# (tests/app/soundstress), and no more of the game: of the folders it needs,
# only what the stress program needs is built.
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
set(CMAKE_AUTOMOC ON)
foreach(folder IN ITEMS tools view texts results/dialogs app/sound app/sound/output app/window)
    add_subdirectory(${folder} EXCLUDE_FROM_ALL)
endforeach()
add_subdirectory(tests/app/soundstress)
