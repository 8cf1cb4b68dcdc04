# Cross-building for 64-bit ARM Linux on a Debian machine: Debian's cross
# compiler, the arm64 libraries installed beside the native ones through
# multiarch (scripts/install-deps-arm64), the native Qt tools (moc) and
# qemu-aarch64 to run the arm64 test programs.
#
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries under the ordinary root, in
# /usr/lib/aarch64-linux-gnu and /usr/include/aarch64-linux-gnu; the
# library architecture above makes the searches look there. Programs found
# during configuration (rsvg-convert, gzip) are the host's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt's build tools run on the host: the native Qt 6 of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt 6 tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host's Qt 6 tools")

# arm64 programs run under user-mode emulation. The arm64 dynamic loader and
# libraries come from multiarch (/lib/ld-linux-aarch64.so.1), so no prefix
# for the emulator is needed.
find_program(VELTARIN_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELTARIN_QEMU_AARCH64})
