# The web build has no zlib: ZLIB::ZLIB is the project's own zlib stream
# writer behind the part of zlib's interface that the PNG writer uses.
if(NOT TARGET ZLIB::ZLIB)
  add_library(orbelo_web_zlib STATIC ${PROJECT_SOURCE_DIR}/web/deflate/zlib_stream.cpp)
  target_include_directories(orbelo_web_zlib PUBLIC ${PROJECT_SOURCE_DIR}/web/zlib ${PROJECT_SOURCE_DIR})
  add_library(ZLIB::ZLIB ALIAS orbelo_web_zlib)
endif()
set(ZLIB_FOUND TRUE)
