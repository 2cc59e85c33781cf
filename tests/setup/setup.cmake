orbelo_add_test(setup_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/install_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_dialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_group_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_flow_test.cpp
  LIBRARIES orbelo_setup orbelo_platform_headless)
