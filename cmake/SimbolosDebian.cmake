# Run by cpack after it packs (CPACK_POST_BUILD_SCRIPTS): each -dbgsym package CPack made is
# rebuilt as Debian's own are, its md5sums listing the files by their path in the package (CPack
# 3.25 writes its staging paths there) and its /usr/share/doc/<package>-dbgsym a link to the doc
# folder of the package whose symbols it holds. Other generators and packages are left alone.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(DPKG_DEB dpkg-deb REQUIRED)

function(roda)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultado OUTPUT_VARIABLE saida
    ERROR_VARIABLE saida)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${saida}")
  endif()
endfunction()

foreach(pacote IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pacote MATCHES "\\.ddeb$")
    continue()
  endif()
  set(pasta ${pacote}.conteudo)
  file(REMOVE_RECURSE ${pasta})
  roda(${DPKG_DEB} --raw-extract ${pacote} ${pasta})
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
  roda(${DPKG_DEB} --root-owner-group --build ${pasta} ${pacote})
  file(REMOVE_RECURSE ${pasta})
endforeach()
