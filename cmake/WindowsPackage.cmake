# The Windows packages of the native front end, made by `cpack` in the build tree: an NSIS
# installer, zorvik-VERSION-win32-setup.exe, and a zip to unpack and run, zorvik-VERSION-win32.zip
# (VERSION being the project's). Both hold the program, the licence and a short read-me, side by
# side. The program links its runtimes in, so nothing else goes with it. Included from the
# top-level CMakeLists.txt before CPack.

install(TARGETS zorvik RUNTIME DESTINATION .)
# The program is stripped when linked rather than by CPack, whose strip stamps each package's copy
# with a time of its own: so both packages hold the very program the build made.
set(CPACK_STRIP_FILES OFF)

# The texts as Notepad reads them on any Windows: lines ending in CR LF, and a UTF-8 byte order
# mark, without which older Notepads take the Cyrillic for the ANSI code page.
function(zorvik_windows_text source target)
  file(READ ${source} text)
  string(ASCII 239 187 191 bom)
  file(CONFIGURE OUTPUT ${target} CONTENT "${bom}${text}" @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${target} DESTINATION .)
endfunction()
zorvik_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
zorvik_windows_text(${PROJECT_SOURCE_DIR}/data/windows/README.txt ${PROJECT_BINARY_DIR}/README.txt)

set(CPACK_VERBATIM_VARIABLES ON)  # the NSIS commands below are written as NSIS reads them
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME zorvik-${PROJECT_VERSION}-win32)
set(CPACK_PACKAGING_INSTALL_PREFIX "")  # the Debian package's /usr has no place here
# The installer's name differs from the zip's by its "-setup", set once cpack knows the generator
# (cmake/cpack/Options.cmake).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)

# The installer: named "Зорвик", into Program Files\Zorvik by default, and in the list of installed
# programs under a key without the version, so that a later version finds an earlier one. The
# folder's name is in Latin letters: a shortcut keeps its target's path in the ANSI code page too,
# where Cyrillic may not fit, and Wine goes by that path.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zorvik)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zorvik)
set(CPACK_NSIS_PACKAGE_NAME "Зорвик")
set(CPACK_NSIS_DISPLAY_NAME "Зорвик")
set(CPACK_NSIS_INSTALLED_ICON_NAME zorvik.exe)
# A Unicode installer, for the Cyrillic names on any system's code page, whatever makensis's own
# default (said in the script, since cpack splits CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS at spaces).
# Its version resource, as the program's says it (data/zorvik.rc.in). The folder it offers is the
# one an earlier install went into, where there is one, so that a new version replaces it there.
string(JOIN "\\" zorvik_install_key Software "${ZORVIK_VENDOR}" ${CPACK_PACKAGE_INSTALL_REGISTRY_KEY})
# It keeps no file's time (the installed files take the time they are installed at), so that two
# builds make the same installer.
string(CONFIGURE [=[
  Unicode true
  SetDateSave off
  VIProductVersion @ZORVIK_VERSION_DOTTED@
  VIFileVersion @ZORVIK_VERSION_DOTTED@
  VIAddVersionKey /LANG=1033 CompanyName "@ZORVIK_VENDOR@"
  VIAddVersionKey /LANG=1033 FileDescription "The installer of Зорвик, a mine-clearing puzzle"
  VIAddVersionKey /LANG=1033 FileVersion "@PROJECT_VERSION@"
  VIAddVersionKey /LANG=1033 InternalName "@CPACK_PACKAGE_FILE_NAME@-setup"
  VIAddVersionKey /LANG=1033 LegalCopyright "@ZORVIK_COPYRIGHT_LINE@"
  VIAddVersionKey /LANG=1033 OriginalFilename "@CPACK_PACKAGE_FILE_NAME@-setup.exe"
  VIAddVersionKey /LANG=1033 ProductName "Зорвик"
  VIAddVersionKey /LANG=1033 ProductVersion "@PROJECT_VERSION@"
  InstallDirRegKey HKLM "@zorvik_install_key@" ""]=] CPACK_NSIS_DEFINES @ONLY)
if(NOT ZORVIK_ICON_ICO)
  message(FATAL_ERROR "The Windows packages need the program's icon file in ZORVIK_ICON_ICO")
endif()
set(CPACK_NSIS_MUI_ICON ${ZORVIK_ICON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ZORVIK_ICON_ICO})

# What CPack does not do right, by hand. The installer writes the install folder under the
# publisher's key; the uninstaller removes that key, but not the publisher's.
set(zorvik_vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
# An earlier install, wherever it is, is uninstalled first, with its own uninstaller run in place.
# CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL does that too, but leaves that uninstaller behind;
# here the installer removes it afterwards, and makes its own folder again, if it was that one.
string(CONFIGURE [=[
  ReadRegStr $0 SHCTX "@zorvik_install_key@" ""
  StrCmp $0 "" zorvik_no_earlier_install
    ExecWait '"$0\Uninstall.exe" /S _?=$0'
    Delete "$0\Uninstall.exe"
    RMDir "$0"
    SetOutPath "$INSTDIR"
  zorvik_no_earlier_install:]=] CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS @ONLY)
string(CONFIGURE [=[
  DeleteRegKey SHCTX "@zorvik_install_key@"
  DeleteRegKey /ifempty SHCTX "@zorvik_vendor_key@"]=] CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS @ONLY)
# The list of installed programs' entry, beside the version, the publisher and the icon, which
# CPack writes: the installed size (the core section's files, in KiB as NSIS counts them), the
# install folder, the command that uninstalls without asking, and that the program can neither
# be changed nor repaired there, as numbers (CPack writes them as strings).
string(JOIN "\\" zorvik_uninstall_key Software Microsoft Windows CurrentVersion Uninstall
       ${CPACK_PACKAGE_INSTALL_REGISTRY_KEY})
string(CONFIGURE [=[
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "@zorvik_uninstall_key@" "EstimatedSize" $0
  WriteRegStr SHCTX "@zorvik_uninstall_key@" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "@zorvik_uninstall_key@" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "@zorvik_uninstall_key@" "NoModify" 1
  WriteRegDWORD SHCTX "@zorvik_uninstall_key@" "NoRepair" 1]=]
  CPACK_NSIS_EXTRA_INSTALL_COMMANDS @ONLY)
# The Start-menu shortcut, made and removed here rather than through CPACK_NSIS_MENU_LINKS, whose
# removal looks only in the default Start-menu folder, not in the one the player chose.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    [=[CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Зорвик.lnk" "$INSTDIR\zorvik.exe"]=])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [=[Delete "$SMPROGRAMS\$MUI_TEMP\Зорвик.lnk"]=])
# The uninstaller's Start-menu shortcut is named for the game, not a plain "Uninstall" that would
# take the place of another program's in a Start-menu folder the player shares between them:
# CMake's own installer script, with that name in the three places it has the plain one.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REGEX MATCHALL "\\\\Uninstall\\.lnk\"" plain "${template}")
list(LENGTH plain places)
if(NOT places EQUAL 3)
  message(FATAL_ERROR "CMake's installer script names the uninstaller's shortcut in ${places} "
                      "places, not 3: see how the name is set in ${CMAKE_CURRENT_LIST_FILE}")
endif()
string(REPLACE "\\Uninstall.lnk\"" "\\Uninstall Зорвик.lnk\"" template "${template}")
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis ${CMAKE_MODULE_PATH})
