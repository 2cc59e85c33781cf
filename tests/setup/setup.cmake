orbelo_add_test(setup_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/install_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_dialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_group_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_flow_test.cpp
  LIBRARIES orbelo_setup orbelo_platform_headless)

# The menu entries of the desktop's program-manager stand-in; only where the
# desktop backend is built.
if(TARGET orbelo_platform_qt)
  orbelo_add_test(setup_qt_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_program_manager_test.cpp
    LIBRARIES orbelo_platform_qt)
endif()
