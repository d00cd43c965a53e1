# Read by CPack for each generator: the installer is named as an installer.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "QuorltoHTML-${CPACK_PACKAGE_VERSION}-setup")
endif()
