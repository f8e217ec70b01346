# Writes SITE/sw.js from TEMPLATE: the list of the page's files and its version, a digest of
# them all, so that a page changed in any byte is a new version to the browsers that keep the
# old one. Run by cmake -P after the page is built; sw.js is rewritten only when it changes.
set(files index.html zorbel.js zorbel.wasm zorbel.data zorbel.worker.js zorbel.webmanifest
          icon-32.png icon-192.png icon-512.png)
set(digests "")
set(quoted "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "${SITE}/${file} is missing: the page is not built whole")
  endif()
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ZORBEL_PAGE_VERSION)
list(JOIN quoted ", " ZORBEL_PAGE_FILES)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
