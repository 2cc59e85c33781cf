# The metafile recorder and the binary file it is written with.
target_sources(orbelo_surface PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/metafile_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replacing_file.cpp)
