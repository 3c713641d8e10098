# Run by cpack after it packs (CPACK_POST_BUILD_SCRIPTS): each -dbgsym package CPack made is
# rebuilt as Debian's own are, its md5sums listing the files by their path in the package (CPack
# 3.25 writes its staging paths there) and its /usr/share/doc/<package>-dbgsym a link to the doc
# folder of the package whose symbols it holds. Other generators and packages are left alone.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(DPKG_DEB dpkg-deb REQUIRED)

foreach(pacote IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pacote MATCHES "\\.ddeb$")
    continue()
  endif()
  set(pasta ${pacote}.conteudo)
  file(REMOVE_RECURSE ${pasta})
  execute_process(COMMAND ${DPKG_DEB} --raw-extract ${pacote} ${pasta} COMMAND_ERROR_IS_FATAL ANY)
  file(STRINGS ${pasta}/DEBIAN/md5sums linhas)
  set(md5sums "")
  foreach(linha IN LISTS linhas)
    string(REGEX REPLACE "^([0-9a-f]+)  .*/(usr/lib/debug/.*)$" "\\1  \\2" linha "${linha}")
    string(APPEND md5sums "${linha}\n")
  endforeach()
  file(WRITE ${pasta}/DEBIAN/md5sums "${md5sums}")
  file(STRINGS ${pasta}/DEBIAN/control nome REGEX "^Package: ")
  string(REGEX REPLACE "^Package: (.*)-dbgsym$" "\\1" principal "${nome}")
  file(MAKE_DIRECTORY ${pasta}/usr/share/doc)
  file(CREATE_LINK ${principal} ${pasta}/usr/share/doc/${principal}-dbgsym SYMBOLIC)
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build ${pasta} ${pacote}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${pasta})
endforeach()
