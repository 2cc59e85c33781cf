orbelo_add_test(headless_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/headless_test.cpp
  LIBRARIES orbelo_platform_headless)
