orbelo_add_test(slideshow_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/slideshow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alert_parts_test.cpp
  LIBRARIES orbelo_slideshow orbelo_platform_headless)

# The desktop alert on Qt's offscreen platform; only where it is built.
if(TARGET orbelo_platform_qt)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  orbelo_add_test(qt_alert_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/qt_alert_test.cpp
      ${PROJECT_SOURCE_DIR}/tests/platform/qt/qt_user.cpp
    LIBRARIES orbelo_platform_qt Qt6::Widgets Qt6::Test)
endif()
