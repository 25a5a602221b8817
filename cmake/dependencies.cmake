# Everything comes from the Debian packages in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
pkg_check_modules(LIBS REQUIRED
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libzip sqlite3 liblzma lua5.4-c++ libcurl libcrypto pugixml
    libpcre2-8 fmt spdlog)

include_directories(${CMAKE_SOURCE_DIR}/src)
include_directories(SYSTEM ${LIBS_INCLUDE_DIRS})
add_compile_options(${LIBS_CFLAGS_OTHER})
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
set(JADE_LIBRARIES ${LIBS_LINK_LIBRARIES} ${TINYGLTF})
