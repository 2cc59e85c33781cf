target_sources(orbelo_viewer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/model_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_functions.cpp)
