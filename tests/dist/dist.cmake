orbelo_add_test(sample_model_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sample_models_test.cpp
  LIBRARIES orbelo_viewer orbelo_platform_headless)
target_compile_definitions(sample_model_tests PRIVATE ORBELO_DIST_SOURCE="${PROJECT_SOURCE_DIR}/dist")
