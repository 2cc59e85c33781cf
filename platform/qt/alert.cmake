target_sources(orbelo_platform_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/alert.cpp)
