# One imported target per Debian package, named PkgConfig::<pkg-config name with "-" and "." as
# "_"> (PkgConfig::sdl2, PkgConfig::librsvg_2_0). Each is linked privately into the library whose
# files include it (CMakeLists.txt, tests/, tools/, bench/); none reaches a library that does not.
find_package(PkgConfig REQUIRED)
foreach(package IN ITEMS sdl2 SDL2_image SDL2_ttf libpng libdeflate libmpg123 libcurl pugixml freetype2
                         librsvg-2.0 cairo uuid libcrypto zlib libjxr)
  string(MAKE_C_IDENTIFIER ${package} name)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${package})
endforeach()
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

find_library(MP3LAME_LIBRARY mp3lame REQUIRED)
find_path(MP3LAME_INCLUDE lame/lame.h REQUIRED)
add_library(tavvix_mp3lame INTERFACE)
target_link_libraries(tavvix_mp3lame INTERFACE ${MP3LAME_LIBRARY})
target_include_directories(tavvix_mp3lame INTERFACE ${MP3LAME_INCLUDE})

# The packages each library of src/ includes. The platform layer's own headers name SDL types
# (the stage, the render targets, the audio device), so SDL comes with it to every library that
# includes them; no file above the platform layer includes SDL itself (the include check). JPEG
# XR's headers define min, max and __ANSI__: only the platform library's decoder sees them.
set(TAVVIX_PUBLIC_PACKAGES_platform PkgConfig::sdl2)
set(TAVVIX_PACKAGES_platform PkgConfig::SDL2_image PkgConfig::SDL2_ttf PkgConfig::libpng PkgConfig::libdeflate
    PkgConfig::libmpg123 PkgConfig::libcurl PkgConfig::pugixml PkgConfig::uuid PkgConfig::libcrypto PkgConfig::zlib
    PkgConfig::libjxr nlohmann_json::nlohmann_json Threads::Threads)
set(TAVVIX_PACKAGES_setting nlohmann_json::nlohmann_json)
set(TAVVIX_PACKAGES_core nlohmann_json::nlohmann_json PkgConfig::pugixml PkgConfig::libcrypto PkgConfig::zlib)
set(TAVVIX_PACKAGES_trellan nlohmann_json::nlohmann_json)
set(TAVVIX_PACKAGES_game nlohmann_json::nlohmann_json)
set(TAVVIX_PACKAGES_ui PkgConfig::pugixml)
set(TAVVIX_PACKAGES_app PkgConfig::pugixml)
