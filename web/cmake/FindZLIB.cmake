# The web build has neither zlib nor libdeflate: ZLIB::ZLIB is the project's
# own zlib stream writer behind the parts of both interfaces that the PNG
# writer uses (web/compat/zlib.h, web/compat/libdeflate.h).
if(NOT TARGET ZLIB::ZLIB)
  add_library(orbelo_web_zlib STATIC ${PROJECT_SOURCE_DIR}/web/deflate/zlib_stream.cpp)
  target_include_directories(orbelo_web_zlib PUBLIC ${PROJECT_SOURCE_DIR}/web/compat ${PROJECT_SOURCE_DIR})
  add_library(ZLIB::ZLIB ALIAS orbelo_web_zlib)
endif()
set(ZLIB_FOUND TRUE)
