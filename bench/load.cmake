add_executable(load_bench ${CMAKE_CURRENT_LIST_DIR}/load_bench.cpp)
target_include_directories(load_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(load_bench PRIVATE orbelo_viewer orbelo_platform_headless
                      benchmark::benchmark benchmark::benchmark_main)
