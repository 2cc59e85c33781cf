target_sources(orbelo_viewer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/model_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saved_views.cpp)
