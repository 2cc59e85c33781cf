# The installer in a real X server with a window manager; needs the desktop program.
if(TARGET setup)
  add_test(NAME e2e.setup
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/setup_e2e.sh $<TARGET_FILE:setup>)
  set_tests_properties(e2e.setup PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endif()
