target_sources(orbelo_viewer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/builtin_logo.cpp)
