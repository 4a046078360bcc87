# Everything here comes from the Debian packages in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

# The game.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET fontconfig harfbuzz)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

# The baker. The game links none of these but fontconfig, which finds fonts for what its own lack.
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fontconfig)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Synth REQUIRED IMPORTED_TARGET fluidsynth sndfile)

# Tests and benchmarks.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
