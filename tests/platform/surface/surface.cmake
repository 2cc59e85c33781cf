orbelo_add_test(surface_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/raster_surface_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/raster_line_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/raster_ellipse_test.cpp
  LIBRARIES orbelo_surface)
