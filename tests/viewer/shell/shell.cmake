orbelo_add_test(shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/main_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel_display_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/show_message_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
