# One static library per source folder. A library sees only its own headers and those of the
# libraries it names: each gets an include root of its own in the build tree, holding links to its
# folders' headers, so that an include the dependencies do not allow fails to compile.
#
#   moonbrew_library(NAME [ROOT folder] [FOLDERS folder...] [HEADERS folder...]
#                    [SOURCES folder...] [FILES file...] [INTERNAL file...] [DEPENDS library...]
#                    [PUBLIC library...] [LINK external...])
#
# DEPENDS are the library's own: what uses it does not see them. PUBLIC ones are passed on, for
# the libraries whose headers the library's own headers include.
#
# Folders are paths below src/ (below ROOT for a library outside it, such as a tool's); a folder's
# own files belong to the library, not its subfolders, and its main.cpp is a program's.
# FOLDERS give the library their headers and sources, HEADERS only the headers, SOURCES only the
# sources (a folder whose headers another library owns). FILES are single classes (a path below
# src/ without extension, its .h and any .cpp) that the library takes from a folder another
# library owns, so that a type can sit in its subsystem's folder and still lie lower in the stack;
# the library must be declared before the folder's own. INTERNAL headers (paths as for FILES) are
# the library's own working parts: only its sources see them, from a root of their own
# (include-internal/NAME, which the engine's white-box tests add).
#
# Every library's DEPENDS are recorded; moonbrew_check_cycles() refuses a loop among them.
function(moonbrew_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FOLDERS;HEADERS;SOURCES;FILES;INTERNAL;DEPENDS;PUBLIC;LINK")
    if(NOT arg_ROOT)
        set(arg_ROOT src)
    endif()
    set(base ${PROJECT_SOURCE_DIR}/${arg_ROOT})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    set(internal_root ${PROJECT_BINARY_DIR}/include-internal/${name})
    file(REMOVE_RECURSE ${root} ${internal_root})
    list(TRANSFORM arg_INTERNAL REPLACE "(.+)" "${base}/\\1.h"
        OUTPUT_VARIABLE internal)
    get_property(taken GLOBAL PROPERTY MOONBREW_TAKEN_FILES)
    get_property(globbed GLOBAL PROPERTY MOONBREW_GLOBBED_FILES)
    set(sources)
    set(headers)
    foreach(folder IN LISTS arg_FOLDERS arg_SOURCES)
        file(GLOB found CONFIGURE_DEPENDS ${base}/${folder}/*.cpp)
        list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_FOLDERS arg_HEADERS)
        file(GLOB found CONFIGURE_DEPENDS ${base}/${folder}/*.h)
        list(APPEND headers ${found})
    endforeach()
    if(taken)
        list(REMOVE_ITEM sources ${taken})
        list(REMOVE_ITEM headers ${taken})
    endif()
    set_property(GLOBAL APPEND PROPERTY MOONBREW_GLOBBED_FILES ${sources} ${headers})
    foreach(file IN LISTS arg_FILES)
        set(header ${base}/${file}.h)
        set(source ${base}/${file}.cpp)
        if(NOT EXISTS ${header})
            message(FATAL_ERROR "${name}: no header ${arg_ROOT}/${file}.h")
        elseif(header IN_LIST globbed)
            message(FATAL_ERROR "${name}: ${arg_ROOT}/${file}.h already belongs to its folder's library")
        endif()
        list(APPEND headers ${header})
        set_property(GLOBAL APPEND PROPERTY MOONBREW_TAKEN_FILES ${header})
        if(EXISTS ${source})
            list(APPEND sources ${source})
            set_property(GLOBAL APPEND PROPERTY MOONBREW_TAKEN_FILES ${source})
        endif()
    endforeach()
    foreach(header IN LISTS internal)
        if(NOT header IN_LIST headers)
            message(FATAL_ERROR "${name}: ${header} is no header of its own")
        endif()
    endforeach()
    foreach(header IN LISTS headers)
        file(RELATIVE_PATH link ${base} ${header})
        set(at ${root})
        if(header IN_LIST internal)
            set(at ${internal_root})
        endif()
        get_filename_component(folder ${at}/${link} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${header} ${at}/${link} SYMBOLIC)
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${root})
        if(internal)
            target_include_directories(${name} PRIVATE ${internal_root})
        endif()
        target_link_libraries(${name} PRIVATE ${arg_DEPENDS} ${arg_LINK} PUBLIC ${arg_PUBLIC})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE ${arg_DEPENDS} ${arg_PUBLIC} ${arg_LINK})
    endif()
    set_property(GLOBAL APPEND PROPERTY MOONBREW_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY MOONBREW_DEPENDS_${name} ${arg_DEPENDS} ${arg_PUBLIC})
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
