orbelo_add_test(batch_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/batch_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/picture_writers_test.cpp
  LIBRARIES orbelo_batch orbelo_viewer orbelo_platform_headless)
target_compile_definitions(batch_tests PRIVATE ORBELO_RENDER="$<TARGET_FILE:orbelo-render>"
                                               ORBELO_DIST_SOURCE="${PROJECT_SOURCE_DIR}/dist")
add_dependencies(batch_tests orbelo-render)
