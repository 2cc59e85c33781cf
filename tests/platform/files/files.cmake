orbelo_add_test(file_services_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/file_services_test.cpp
  LIBRARIES orbelo_platform_files)
