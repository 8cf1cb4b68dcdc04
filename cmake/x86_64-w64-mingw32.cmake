# Cross-building for 64-bit Windows on a Debian machine: MinGW-w64's compiler
# in its POSIX-threads variant (std::thread needs it), Qt 6 built for MinGW
# beside the native Qt tools (moc, rcc) of the same version, and Wine to run
# the Windows test programs. scripts/build-windows builds Qt, GMP and MPFR
# for MinGW into its cache and passes their prefixes:
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#         -DCMAKE_PREFIX_PATH="<qt prefix>;<gmp and mpfr prefix>"
#
# Qt's own cross build uses this file too.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from MinGW's own root and the prefixes given in
# CMAKE_PREFIX_PATH, never from the host; programs found during configuration
# (rsvg-convert, gzip) are the host's own.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The prefixes in CMAKE_PREFIX_PATH are searched as they are, not under the root.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# Qt's build tools run on the host: the native Qt 6 of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt 6 tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host's Qt 6 tools")

# Windows programs run under Wine, through a wrapper that passes Qt's
# variables on and keeps the Qt Test reports (cmake/wine-run).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
