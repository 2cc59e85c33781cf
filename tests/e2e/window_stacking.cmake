# Dialog ownership, stacking and the dialog keys in a real X server; needs the desktop program.
if(TARGET Orbelo)
  add_test(NAME e2e.window_stacking
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_stacking_e2e.sh $<TARGET_FILE:Orbelo>
                   ${CMAKE_BINARY_DIR}/e2e/window_stacking)
  set_tests_properties(e2e.window_stacking PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
endif()
