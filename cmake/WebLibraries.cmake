# The browser build's libraries, built for WebAssembly by scripts/web-libraries into
# MOONBREW_WEB_PREFIX, under the names the desktop build finds them by.
set(MOONBREW_WEB_PREFIX "" CACHE PATH "Where scripts/web-libraries installed the libraries")
if(NOT EXISTS "${MOONBREW_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No browser libraries in '${MOONBREW_WEB_PREFIX}': scripts/web builds them")
endif()

function(moonbrew_web_library name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set(libraries)
    foreach(library IN LISTS ARGN)
        list(APPEND libraries ${MOONBREW_WEB_PREFIX}/lib/lib${library}.a)
    endforeach()
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES
            "${MOONBREW_WEB_PREFIX}/include;${MOONBREW_WEB_PREFIX}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

moonbrew_web_library(PkgConfig::SDL2 SDL2_ttf freetype SDL2_image SDL2_mixer SDL2)
moonbrew_web_library(PkgConfig::SDL2_MIXER SDL2_mixer SDL2)
# The browser plays sound through SDL's own audio; there is no ALSA to quiet.
moonbrew_web_library(PkgConfig::ALSA)
moonbrew_web_library(PkgConfig::YAML yaml)
# Only the desktop's tools read YAML with yaml-cpp; the browser build makes none of them.
moonbrew_web_library(yaml-cpp)
moonbrew_web_library(SQLite::SQLite3 sqlite3)
moonbrew_web_library(Threads::Threads)

# Routines pass control on by tail calls; the game throws, and JavaScript catches for it.
# Emscripten's inline JavaScript names its arguments $0, $1...; libc++ 14 has its coroutines
# only as experimental ones.
add_compile_options(-mtail-call -fexceptions -Wno-dollar-in-identifier-extension
    -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)
