find_package(PkgConfig REQUIRED)
pkg_check_modules(DEP REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf libpng libdeflate libmpg123 libcurl pugixml freetype2 librsvg-2.0 cairo uuid libcrypto zlib)
# JPEG XR: its headers define min, max and __ANSI__, so only the platform library sees them.
pkg_check_modules(JXR REQUIRED IMPORTED_TARGET libjxr)
find_package(nlohmann_json 3 REQUIRED)
find_library(MP3LAME_LIBRARY mp3lame REQUIRED)
find_path(MP3LAME_INCLUDE lame/lame.h REQUIRED)
find_package(Threads REQUIRED)

add_library(tavvix_deps INTERFACE)
target_link_libraries(tavvix_deps INTERFACE PkgConfig::DEP nlohmann_json::nlohmann_json
  ${MP3LAME_LIBRARY} Threads::Threads)
target_include_directories(tavvix_deps INTERFACE ${MP3LAME_INCLUDE})
