# The display server the programs choose, and their message without one.
if(TARGET Orbelo)
  add_test(NAME e2e.display_server COMMAND ${CMAKE_CURRENT_LIST_DIR}/display_server_e2e.sh ${ORBELO_DIST_DIR})
  set_tests_properties(e2e.display_server PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
endif()
