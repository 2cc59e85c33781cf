# The panel in a real X server with a window manager; needs the desktop program.
if(TARGET Orbelo)
  add_test(NAME e2e.panel_close
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/panel_close_e2e.sh $<TARGET_FILE:Orbelo>)
  set_tests_properties(e2e.panel_close PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endif()
