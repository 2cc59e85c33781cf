# The view window with real input in a real X server; needs the desktop program.
if(TARGET Orbelo)
  add_test(NAME e2e.view_window
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/view_window_e2e.sh $<TARGET_FILE:Orbelo>
                   ${CMAKE_BINARY_DIR}/e2e/view_window)
  set_tests_properties(e2e.view_window PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
endif()
