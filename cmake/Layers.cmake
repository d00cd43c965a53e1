# quorl_layer(TARGET FOLDER): TARGET, the library of FOLDER, exports its headers as
# "FOLDER/Header.h" and no other folder's: its include path is a folder of the build tree that
# holds FOLDER alone (a link to the sources). A library sees the folders of the libraries it
# links and no others, so an include that crosses the layers upward does not build.
function(quorl_layer target folder)
  set(layer ${PROJECT_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${layer}/${folder})
    file(MAKE_DIRECTORY ${layer})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${layer}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${layer})
endfunction()
