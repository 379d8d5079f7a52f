# One static library per source folder. A library sees only its own headers and those of the
# libraries it depends on: each gets an include root of its own in the build tree, holding links to
# its folders' headers, so that an include the dependencies do not allow fails to compile.
#
#   moonbrew_library(NAME [FOLDERS folder...] [HEADERS folder...] [SOURCES folder...]
#                    [DEPENDS library...] [LINK external...])
#
# Folders are paths below src/; a folder's own files belong to the library, not its subfolders.
# FOLDERS give the library their headers and sources, HEADERS only the headers, SOURCES only the
# sources (a folder whose headers another library owns).
function(moonbrew_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;HEADERS;SOURCES;DEPENDS;LINK")
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${root})
    set(sources)
    foreach(folder IN LISTS arg_FOLDERS arg_SOURCES)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_FOLDERS arg_HEADERS)
        file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(header IN LISTS headers)
            get_filename_component(file ${header} NAME)
            file(CREATE_LINK ${header} ${root}/${folder}/${file} SYMBOLIC)
        endforeach()
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${root})
    target_link_libraries(${name} ${scope} ${arg_DEPENDS} ${arg_LINK})
endfunction()
