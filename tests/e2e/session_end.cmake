# The end of the session (signals, the X server going away) for the real program.
if(TARGET Orbelo)
  add_test(NAME e2e.session_end
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/session_end_e2e.sh $<TARGET_FILE:Orbelo>)
  set_tests_properties(e2e.session_end PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endif()
