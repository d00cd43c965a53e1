# Writes SITE/sw.js from TEMPLATE: the list of the site's files, and a cache name made from
# their contents, so that a new build replaces what a browser cached of the old one.
#   cmake -DSITE=... -DTEMPLATE=.../sw.js.in -P MakeServiceWorker.cmake
file(GLOB_RECURSE paths RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM paths sw.js)
list(SORT paths)
set(contents "")
set(files "")
foreach(path ${paths})
  file(SHA256 ${SITE}/${path} hash)
  string(APPEND contents "${path} ${hash}\n")
  string(APPEND files "  \"./${path}\",\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 CACHE_VERSION)
set(FILES "  \"./\",\n${files}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
