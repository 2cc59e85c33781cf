# The desktop's program-manager stand-in and the installer's window services
# on Qt's offscreen platform; only where the desktop backend is built.
if(TARGET orbelo_platform_qt)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  orbelo_add_test(setup_qt_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/qt_program_manager_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/qt_setup_window_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/qt_user.cpp
    LIBRARIES orbelo_platform_qt Qt6::Widgets Qt6::Test)
endif()
