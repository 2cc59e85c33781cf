orbelo_add_test(slideshow_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/slideshow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alert_parts_test.cpp
  LIBRARIES orbelo_slideshow orbelo_platform_headless)
