# The program that the Prefs kill test starts and kills in the middle of saving.
add_executable(prefs_kill_child ${CMAKE_CURRENT_LIST_DIR}/PrefsKillChild.cpp)
target_link_libraries(prefs_kill_child PRIVATE platform_engine)
add_dependencies(moonbrew_engine_tests prefs_kill_child)
target_compile_definitions(moonbrew_engine_tests
                           PRIVATE MOONBREW_PREFS_KILL_CHILD="$<TARGET_FILE:prefs_kill_child>")
