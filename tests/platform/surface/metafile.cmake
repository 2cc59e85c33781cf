orbelo_add_test(metafile_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/metafile_test.cpp
  LIBRARIES orbelo_surface)
