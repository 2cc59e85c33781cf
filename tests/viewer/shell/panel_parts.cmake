orbelo_add_test(panel_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_parts_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
