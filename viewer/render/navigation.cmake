target_sources(orbelo_viewer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp)
