orbelo_add_test(export_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bmp_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/metafile_export_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/view_menu_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
