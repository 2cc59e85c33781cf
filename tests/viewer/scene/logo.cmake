orbelo_add_test(logo_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/logo_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
