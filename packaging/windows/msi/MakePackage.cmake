# CPack's External generator runs this with the files staged as installed: it makes the Windows
# Installer package of them (make-msi), with a signed copy of its custom action, and signs the
# package as it signed the programs.
set(package "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
set(check "${CPACK_TOPLEVEL_DIRECTORY}/RunningPrograms.dll")
file(COPY_FILE "${CPACK_QUORL_RUNNING_PROGRAMS}" "${check}")
execute_process(COMMAND "${CPACK_QUORL_SIGN_SCRIPT}" "${check}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CPACK_QUORL_MAKE_MSI}" "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_PACKAGE_VERSION}" "${CPACK_QUORL_ICON}" "${check}" "${package}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CPACK_QUORL_SIGN_SCRIPT}" "${package}" COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES "${package}")
