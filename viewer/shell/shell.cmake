target_sources(orbelo_viewer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/run_viewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/show_message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp)
