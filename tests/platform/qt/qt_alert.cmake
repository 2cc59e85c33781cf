# The desktop alert on Qt's offscreen platform; only where it is built.
if(TARGET orbelo_platform_qt)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  orbelo_add_test(qt_alert_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/qt_alert_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/qt_user.cpp
    LIBRARIES orbelo_platform_qt Qt6::Widgets Qt6::Test)
endif()
