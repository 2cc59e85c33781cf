# The desktop backend on Qt's offscreen platform; only where it is built.
if(TARGET orbelo_platform_qt)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  orbelo_add_test(qt_backend_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/qt_user.cpp
      ${CMAKE_CURRENT_LIST_DIR}/qt_backend_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/qt_services_test.cpp
    LIBRARIES orbelo_platform_qt Qt6::Widgets Qt6::Test)
  orbelo_add_test(qt_panel_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/qt_user.cpp
      ${CMAKE_CURRENT_LIST_DIR}/qt_panel_test.cpp
    LIBRARIES orbelo_viewer orbelo_platform_qt Qt6::Widgets Qt6::Test)
endif()
