# The installed libraries that a folder may name under LINKS. Their packages are listed in scripts/prepare.sh.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET QUIET cairo)
# The layer takes only the headers: platform/curl opens the library at the first transfer. Benchmarks link it.
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET QUIET libcurl)
pkg_check_modules(Expat REQUIRED IMPORTED_TARGET QUIET expat)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET QUIET icu-uc icu-i18n)
# Only the headers: platform/js opens the engine's library at first use.
pkg_check_modules(JavaScriptCore REQUIRED QUIET javascriptcoregtk-4.1)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET QUIET libjpeg)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET QUIET pangocairo)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET QUIET libpng)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET QUIET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET QUIET x11 xext)
# The checksums of the documents' markup packages; the loopback server of the HTTP tests compresses with it too.
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET QUIET zlib)

find_package(Boost REQUIRED COMPONENTS thread)
find_package(nlohmann_json REQUIRED)

if(FRONTIS_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    # The loopback server of the HTTP tests makes its own certificates.
    pkg_check_modules(OpenSSL REQUIRED IMPORTED_TARGET QUIET openssl)
endif()
if(FRONTIS_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
