target_sources(orbelo_viewer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/metafile_export.cpp)
