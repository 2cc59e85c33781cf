target_sources(orbelo_platform_headless PRIVATE ${CMAKE_CURRENT_LIST_DIR} / alert.cpp)
