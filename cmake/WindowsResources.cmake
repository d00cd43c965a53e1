# quorl_windows_resources(TARGET DESCRIPTION JAPANESE DESCRIPTION_JA [WINDOW]): on Windows, gives
# the program TARGET the program's icon, version information (described in English and in
# Japanese) and manifest; a WINDOW program's manifest also asks for
# the common controls of Windows' own look, which its file dialogs draw with. Elsewhere it does
# nothing.
function(quorl_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 ARG "WINDOW" "JAPANESE" "")
  set(QUORL_RC_DESCRIPTION "${description}")
  set(QUORL_RC_DESCRIPTION_JA "${ARG_JAPANESE}")
  set(QUORL_RC_PROGRAM ${target})
  set(QUORL_ICON_ICO ${QUORL_ICON_ICO})
  set(QUORL_RC_MANIFEST_DEPENDENCIES "")
  if(ARG_WINDOW)
    set(QUORL_RC_MANIFEST_DEPENDENCIES [=[  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
]=])
  endif()
  set(QUORL_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${QUORL_RC_MANIFEST} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${QUORL_ICON_ICO};${QUORL_RC_MANIFEST}")
  add_dependencies(${target} pictures)
endfunction()
