# Read by cpack once for each generator, before it packs: what every package takes at packing time.
#
# Every file in a package has one time, SOURCE_DATE_EPOCH's where it is set, else that of the
# commit the source is at (Staged.cmake gives it to the staged files, Deb.cmake to the Debian
# package's own members); and the time zone is UTC, since a zip's entries hold local times: so two
# builds of one commit make the same packages, wherever, whenever and under whatever umask.
set(ENV{TZ} UTC0)
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_ZORVIK_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    message(STATUS "No commit to take the packages' time from: they take the build's times")
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()

# The installer's name says that it installs.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()
