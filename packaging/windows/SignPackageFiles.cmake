# Run by CPack for each package once its files are staged (CPACK_PRE_BUILD_SCRIPTS), after they
# were stripped and before they are packed: every program and DLL is signed with the
# maintainer's key (scripts/sign-windows; nothing when no key is named).
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll")
execute_process(COMMAND "${CPACK_QUORL_SIGN_SCRIPT}" ${binaries} COMMAND_ERROR_IS_FATAL ANY)
