orbelo_add_test(render_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/projection_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/render_view_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
