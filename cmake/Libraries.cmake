# The Debian packages behind these are listed in tools/packages.txt.
find_package(box2d REQUIRED)
# The server's HTTP front is Beast, on Asio, which are headers alone.
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
# The game's HTTP client.
pkg_check_modules(HTTP REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# The server hashes passphrases in memory that it keeps, which libsodium's own Argon2 can't be given.
pkg_check_modules(ARGON2 REQUIRED IMPORTED_TARGET libargon2)
# The server compares sign-in names in Unicode.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
# Only to keep the sound library's own complaints off the terminal: SDL loads it by itself.
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
# The bench watches the frames of a game that it launches on a display of its own.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xdamage)

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
