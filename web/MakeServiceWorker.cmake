# Writes SITE/sw.js from TEMPLATE: the list of the site's files, and a cache name made from
# their contents, so that a new build replaces what a browser cached of the old one.
#   cmake -DSITE=... -DTEMPLATE=.../sw.js.in -P MakeServiceWorker.cmake
file(GLOB_RECURSE paths RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM paths sw.js)
list(SORT paths)
set(contents "")
set(FILES "./")
foreach(path ${paths})
  if(path MATCHES " ")
    message(FATAL_ERROR "The service worker lists the site's files separated by spaces: rename ${path}")
  endif()
  file(SHA256 ${SITE}/${path} hash)
  string(APPEND contents "${path} ${hash}\n")
  string(APPEND FILES " ./${path}")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 CACHE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
