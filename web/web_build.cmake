# Included by the top CMakeLists.txt when the compiler is Emscripten: the
# libraries of the model core as every build lists them, and the page.
# Without zlib and libdeflate for the web, web/cmake/FindZLIB.cmake and
# web/cmake/pkgconfig/libdeflate.pc stand in for them.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/web/cmake)
set(ENV{PKG_CONFIG_LIBDIR} ${PROJECT_SOURCE_DIR}/web/cmake/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ORBELO_QT OFF)
# The reader turns a failure into its message by catching it.
add_compile_options(-fexceptions -msimd128 -flto)
add_link_options(-fexceptions -flto)
add_compile_options(-include ${PROJECT_SOURCE_DIR}/web/compat/libcxx_compat.h)

add_subdirectory(common)
add_subdirectory(platform)
add_subdirectory(viewer)
add_subdirectory(web)
