orbelo_add_test(navigation_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/navigation_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
