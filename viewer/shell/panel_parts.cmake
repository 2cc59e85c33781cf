target_sources(orbelo_viewer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/info_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_and_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colour_tuning.cpp)
