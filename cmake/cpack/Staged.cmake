# Run by cpack on the staged files, before it packs them: every file and folder takes the
# packages' one time (Options.cmake), in place of the time the build made or copied it, and every
# folder the mode 0755, whatever the umask took off what the install asked for (the files' modes
# are the install's own).
find_program(ZORVIK_FIND find)
find_program(ZORVIK_TOUCH touch)
if(NOT ZORVIK_FIND OR NOT ZORVIK_TOUCH)
  message(STATUS "No find or touch: the packages take the build's times and the umask's modes")
  return()
endif()
execute_process(COMMAND ${ZORVIK_FIND} ${CPACK_TEMPORARY_DIRECTORY} -type d -exec chmod 0755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND ${ZORVIK_FIND} ${CPACK_TEMPORARY_DIRECTORY} -exec ${ZORVIK_TOUCH} -h
                          -d @$ENV{SOURCE_DATE_EPOCH} {} + COMMAND_ERROR_IS_FATAL ANY)
endif()
