# Builds for 64-bit ARM Linux with clang 19, on the GNU cross toolchain's C and C++ libraries, and runs the programs
# under qemu. QUORVEL_TARGET_ROOT holds the target's other libraries, unpacked from their Debian arm64 packages by
# tools/arm-replay.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

if(NOT QUORVEL_TARGET_ROOT)
    message(FATAL_ERROR "Set QUORVEL_TARGET_ROOT to the folder of the target's libraries: run tools/arm-replay.")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEL_TARGET_ROOT)

# Libraries and their packages come from the target alone; headers that no target package brings are the host's, which
# serve any processor.
set(CMAKE_FIND_ROOT_PATH ${QUORVEL_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} ${QUORVEL_TARGET_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QUORVEL_TARGET_ROOT})

# Boost's own package files expect all of Boost installed beside them: find its headers and libraries one by one. Its
# JSON library needs only Container, which CMake's search knows.
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_NO_WARN_NEW_VERSIONS ON)
set(Boost_USE_STATIC_LIBS ON)
