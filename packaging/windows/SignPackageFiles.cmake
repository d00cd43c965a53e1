# Run by CPack for each package once its files are staged (CPACK_PRE_BUILD_SCRIPTS), after they
# were stripped and before they are packed: every program and DLL is signed with the
# maintainer's certificate (scripts/sign-windows; nothing when QUORL_SIGN_PKCS12 is unset).
# The installer's own plug-in is signed here too, in a copy in the folder of this package's
# files, where makensis takes plug-ins from (NSIS.template.in).
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll")
set(plugins "${CPACK_TOPLEVEL_DIRECTORY}/nsis-plugins/amd64-unicode")
file(MAKE_DIRECTORY "${plugins}")
foreach(plugin ${CPACK_QUORL_NSIS_PLUGIN_FILES})
  get_filename_component(name "${plugin}" NAME)
  file(COPY_FILE "${plugin}" "${plugins}/${name}")
  list(APPEND binaries "${plugins}/${name}")
endforeach()
execute_process(COMMAND "${CPACK_QUORL_SIGN_SCRIPT}" ${binaries} COMMAND_ERROR_IS_FATAL ANY)
