# Run by cpack on the packages it made: a Debian package is packed again by dpkg-deb, which gives
# its members and their entries the packages' one time (Options.cmake) and root as their owner,
# where cpack gives them the time of packing.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  return()
endif()
foreach(package ${CPACK_PACKAGE_FILES})
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  # The folders as they were packed, and the control files as dpkg-deb wants them, whatever the
  # umask they were unpacked under.
  execute_process(COMMAND find ${tree} -type d -exec chmod 0755 {} + COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB control ${tree}/DEBIAN/*)
  file(CHMOD ${control} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND find ${tree} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
