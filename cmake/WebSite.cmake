# The browser build's site in build/web/site: the page, its pictures, manifest and service
# worker, beside the game's code (moonbrew.js, moonbrew.wasm) and its content (moonbrew.data).
set(site ${PROJECT_BINARY_DIR}/site)
set_target_properties(moonbrew PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
target_link_options(moonbrew PRIVATE
    # Memory grows with the scenes' pictures; the page has no threads.
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web
    -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    # SDL's browser audio calls these library functions of Emscripten's.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/WebLibraryFunctions.json
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
# The game's fonts, from Debian's font packages, where the game looks for them.
foreach(font quicksand/Quicksand-Bold.ttf andika/Andika-Regular.ttf)
    set(file /usr/share/fonts/truetype/${font})
    target_link_options(moonbrew PRIVATE "SHELL:--preload-file ${file}@${file}")
endforeach()
set_property(TARGET moonbrew APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/content)
# The content as the desktop build cooked it, beside the program as in the build tree: the game
# then reads no YAML in the browser.
set(MOONBREW_WEB_COOKED "" CACHE PATH "The desktop build's cooked content (scripts/web cooks it)")
if(NOT IS_DIRECTORY "${MOONBREW_WEB_COOKED}/scenes")
    message(FATAL_ERROR "No cooked content in '${MOONBREW_WEB_COOKED}': scripts/web cooks it")
endif()
target_link_options(moonbrew PRIVATE "SHELL:--preload-file ${MOONBREW_WEB_COOKED}@/cooked")
# Each cook makes the folder anew.
set_property(TARGET moonbrew APPEND PROPERTY LINK_DEPENDS ${MOONBREW_WEB_COOKED})

# The page's own files, and the game's pictures it shows before the game runs.
set(page_files)
foreach(file index.html page.css page.js service-worker.js manifest.webmanifest failed.svg turn.svg)
    set(source ${PROJECT_SOURCE_DIR}/src/platform/web/site/${file})
    configure_file(${source} ${site}/${file} COPYONLY)
endforeach()
set(pictures ${PROJECT_SOURCE_DIR}/content/resources/Pictures)
configure_file(${pictures}/Backgrounds/Loading.svg ${site}/loading-background.svg COPYONLY)
configure_file(${pictures}/Loading/Cauldron.svg ${site}/loading-cauldron.svg COPYONLY)
configure_file(${pictures}/Logo/LogoMoon.svg ${site}/icon.svg COPYONLY)
