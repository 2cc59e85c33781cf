# libFuzzer targets, built only in a clang build with ORBELO_FUZZ on (see
# scripts/fuzz, which also instruments the libraries for coverage).
if(ORBELO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ORBELO_FUZZ needs clang (libFuzzer)")
  endif()
  add_executable(model_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/model_reader_fuzz.cpp)
  target_include_directories(model_reader_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(model_reader_fuzz PRIVATE orbelo_viewer orbelo_platform_headless)
  target_compile_options(model_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(model_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
