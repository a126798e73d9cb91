# The hardening that Debian gives its own packages (dpkg-buildflags with hardening=+all), for every
# build but the sanitizers' and the fuzz targets', which check more than it does: the stack
# protector, the C library's checked calls (_FORTIFY_SOURCE, given here since CMake does not take
# it from CPPFLAGS; it needs the optimiser, so not in a Debug build), a format string that is not a
# literal refused, and on Linux a position-independent program whose relocations are all made at
# start and then read-only (full RELRO), with stack clash and control-flow protection.
#
# The Windows program (mingw-w64) takes what keeps it one static program for Windows XP SP3: the
# stack protector and the checked calls, their checks from GCC's libssp and their runtime our own
# (src/win32/StackProtector.cpp says why), linked into every program; terminal-server aware.
# docs/windows.md says what is left out and why.
if(ZORVIK_SANITIZE OR ZORVIK_FUZZ OR MSVC)
  return()
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
if(WIN32)
  if(MINGW)
    # The flag at the link too, where GCC's driver adds libssp for it.
    add_link_options(-fstack-protector-strong -Wl,--tsaware)
    add_library(zorvik_stack_protector OBJECT ${PROJECT_SOURCE_DIR}/src/win32/StackProtector.cpp)
    target_link_libraries(zorvik_stack_protector PUBLIC advapi32)
    link_libraries(zorvik_stack_protector)
  endif()
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "ZORVIK_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(-Wl,-z,relro -Wl,-z,now)
