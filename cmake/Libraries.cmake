find_package(PkgConfig REQUIRED)
# Linked by name only: SDL's own compiler flags would rule out the shared precompiled header.
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
# Its error handler only, which keeps the window library's errors from ending the game.
pkg_check_modules(X11 REQUIRED x11)
pkg_check_modules(HARFBUZZ REQUIRED harfbuzz)

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
