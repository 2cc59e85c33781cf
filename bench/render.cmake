# The render benchmark compares against QPainter, so it needs Qt's GUI module
# (only the raster engine on a QImage: no window and no application object).
find_package(Qt6 QUIET COMPONENTS Gui)
if(TARGET Qt6::Gui)
  add_executable(orbelo_bench_render
    ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qpainter_peer.cpp)
  target_include_directories(orbelo_bench_render PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(orbelo_bench_render PRIVATE orbelo_viewer benchmark::benchmark Qt6::Gui)
else()
  message(STATUS "Qt6 Gui not found: the render benchmark is not built")
endif()
