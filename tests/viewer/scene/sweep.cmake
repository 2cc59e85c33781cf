orbelo_add_test(sweep_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sweep_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
