orbelo_add_test(writer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/writer_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
