# The loop finder on small graphs: each case a graph (entries apart by spaces) and the loop it must
# report, empty for none.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/MoonbrewCycles.cmake)

set(cases
    "a:b,c b:d c:d d:|"                       # a diamond is no loop
    "a:b,external b:|"                        # an undeclared dependency is a leaf
    "a:a|a -> a"                              # a library naming itself
    "a:b b:c c:a|a -> b -> c -> a"
    "top:core core:audio,brewing brewing:core audio:|core -> brewing -> core")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 graph)
    list(LENGTH parts count)
    set(expected "")
    if(count GREATER 1)
        list(GET parts 1 expected)
    endif()
    string(REPLACE " " ";" graph "${graph}")
    moonbrew_find_cycle("${graph}" found)
    if(NOT found STREQUAL expected)
        message(SEND_ERROR "graph '${case}': found '${found}', expected '${expected}'")
    endif()
endforeach()
