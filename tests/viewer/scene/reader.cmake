orbelo_add_test(reader_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/reader_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
