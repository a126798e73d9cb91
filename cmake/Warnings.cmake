# The compiler warnings, one named list for every target of ours (`zorvik_warnings`, linked
# PRIVATE); ZORVIK_WERROR turns them into errors. Included by the project and by the icon tool's
# own build.
option(ZORVIK_WERROR "Treat compiler warnings as errors" OFF)
add_library(zorvik_warnings INTERFACE)
if(MSVC)
  target_compile_options(zorvik_warnings INTERFACE /W4 $<$<BOOL:${ZORVIK_WERROR}>:/WX>)
else()
  target_compile_options(zorvik_warnings INTERFACE -Wall -Wextra -Wpedantic
                                                   $<$<BOOL:${ZORVIK_WERROR}>:-Werror>)
endif()
