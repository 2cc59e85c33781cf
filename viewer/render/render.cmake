target_sources(orbelo_viewer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/render_view.cpp)
if(ORBELO_SANITIZE)
  # Projected coordinates are converted from any double; make a conversion
  # that overflows fail loudly in the sanitizer build.
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/render_view.cpp PROPERTIES
    COMPILE_OPTIONS -fsanitize=float-cast-overflow)
endif()
