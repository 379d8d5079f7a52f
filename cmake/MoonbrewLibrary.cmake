# One static library per source folder. A library sees only its own headers and those of the
# libraries it depends on: each gets an include root of its own in the build tree, holding links to
# its folders' headers, so that an include the dependencies do not allow fails to compile.
#
#   moonbrew_library(NAME [FOLDERS folder...] [HEADERS folder...] [SOURCES folder...]
#                    [FILES file...] [DEPENDS library...] [LINK external...])
#
# Folders are paths below src/; a folder's own files belong to the library, not its subfolders.
# FOLDERS give the library their headers and sources, HEADERS only the headers, SOURCES only the
# sources (a folder whose headers another library owns). FILES are single classes (a path below
# src/ without extension, its .h and any .cpp) that the library takes from a folder another
# library owns, so that a type can sit in its subsystem's folder and still lie lower in the stack;
# the library must be declared before the folder's own.
#
# Every library's DEPENDS are recorded; moonbrew_check_cycles() refuses a loop among them.
function(moonbrew_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;HEADERS;SOURCES;FILES;DEPENDS;LINK")
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${root})
    get_property(taken GLOBAL PROPERTY MOONBREW_TAKEN_FILES)
    get_property(globbed GLOBAL PROPERTY MOONBREW_GLOBBED_FILES)
    set(sources)
    set(headers)
    foreach(folder IN LISTS arg_FOLDERS arg_SOURCES)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_FOLDERS arg_HEADERS)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND headers ${found})
    endforeach()
    if(taken)
        list(REMOVE_ITEM sources ${taken})
        list(REMOVE_ITEM headers ${taken})
    endif()
    set_property(GLOBAL APPEND PROPERTY MOONBREW_GLOBBED_FILES ${sources} ${headers})
    foreach(file IN LISTS arg_FILES)
        set(header ${PROJECT_SOURCE_DIR}/src/${file}.h)
        set(source ${PROJECT_SOURCE_DIR}/src/${file}.cpp)
        if(NOT EXISTS ${header})
            message(FATAL_ERROR "${name}: no header src/${file}.h")
        elseif(header IN_LIST globbed)
            message(FATAL_ERROR "${name}: src/${file}.h already belongs to its folder's library")
        endif()
        list(APPEND headers ${header})
        set_property(GLOBAL APPEND PROPERTY MOONBREW_TAKEN_FILES ${header})
        if(EXISTS ${source})
            list(APPEND sources ${source})
            set_property(GLOBAL APPEND PROPERTY MOONBREW_TAKEN_FILES ${source})
        endif()
    endforeach()
    foreach(header IN LISTS headers)
        file(RELATIVE_PATH link ${PROJECT_SOURCE_DIR}/src ${header})
        get_filename_component(folder ${root}/${link} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${header} ${root}/${link} SYMBOLIC)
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
    set_property(GLOBAL APPEND PROPERTY MOONBREW_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY MOONBREW_DEPENDS_${name} ${arg_DEPENDS})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/MoonbrewCycles.cmake)

# Fails the configure step when the declared libraries depend on each other in a loop.
function(moonbrew_check_cycles)
    get_property(libraries GLOBAL PROPERTY MOONBREW_LIBRARIES)
    set(graph)
    foreach(library IN LISTS libraries)
        get_property(depends GLOBAL PROPERTY MOONBREW_DEPENDS_${library})
        list(JOIN depends "," joined)
        list(APPEND graph "${library}:${joined}")
    endforeach()
    moonbrew_find_cycle("${graph}" cycle)
    if(cycle)
        message(FATAL_ERROR "The libraries depend on each other in a loop: ${cycle}")
    endif()
endfunction()
