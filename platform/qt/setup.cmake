target_sources(orbelo_platform_qt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/setup_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_manager.cpp)
