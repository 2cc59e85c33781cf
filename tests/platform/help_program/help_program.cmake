orbelo_add_test(help_file_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_file_test.cpp
  LIBRARIES orbelo_help_file)
target_compile_definitions(help_file_tests PRIVATE ORBELO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The help window on Qt's offscreen platform; only where Qt is built.
if(TARGET orbelo_platform_qt)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  orbelo_add_test(help_window_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/help_window_test.cpp
      ${PROJECT_SOURCE_DIR}/platform/help_program/help_window.cpp
      ${PROJECT_SOURCE_DIR}/platform/help_program/leak_suppressions.cpp
    LIBRARIES orbelo_help_file Qt6::Widgets)
endif()
