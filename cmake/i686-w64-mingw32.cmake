# Cross-compiles for 32-bit Windows with Debian's mingw-w64 (gcc-mingw-w64-i686,
# g++-mingw-w64-i686); CTest runs the test programs under Wine. The compilers of the win32 thread
# variant, whose runtimes call nothing that Windows XP lacks: the posix variant's threads library
# (winpthread) calls GetTickCount64, which came with Vista. With -static, the C and C++ runtimes are
# linked into each program, so a program needs nothing but Windows' own DLLs.
#
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ZORVIK_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVIK_MINGW}-gcc-win32)
set(CMAKE_CXX_COMPILER ${ZORVIK_MINGW}-g++-win32)
set(CMAKE_RC_COMPILER ${ZORVIK_MINGW}-windres)

# Libraries and headers come from the cross compiler's tree only, never from the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVIK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
