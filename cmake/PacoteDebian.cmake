# Run by cpack before it packs (CPACK_PRE_BUILD_SCRIPTS), on the install staged for each package:
# for the Debian packages, puts in each package's /usr/share/doc/<package>/copyright and
# changelog.gz and compresses its man pages, as Debian policy asks; other generators are left
# alone. The copyright and changelog come from debian/ of the build folder
# (cmake/DocumentosDebian.cmake); ORDENACAOINTERNA_DEB_PACOTES pairs each component with its
# package, component=package (set in CPackProjectConfig.cmake by cmake/Pacote.cmake).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_PACKAGE_CONTACT MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "CPACK_PACKAGE_CONTACT is \"${CPACK_PACKAGE_CONTACT}\": Debian needs a "
    "maintainer as Name <address> (-DCPACK_PACKAGE_CONTACT=\"Name <address>\")")
endif()
find_program(GZIP gzip REQUIRED)

# gzip -9n: the most compression, and no name or time in the header, so packs are reproducible.
function(comprime origem destino)
  execute_process(COMMAND ${GZIP} -9nc ${origem} OUTPUT_FILE ${destino} RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "gzip ${origem} failed")
  endif()
endfunction()

foreach(par IN LISTS ORDENACAOINTERNA_DEB_PACOTES)
  string(REPLACE "=" ";" par "${par}")
  list(GET par 0 componente)
  list(GET par 1 pacote)
  set(raiz ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${componente}${CPACK_PACKAGING_INSTALL_PREFIX})
  if(NOT IS_DIRECTORY ${raiz})
    continue()
  endif()
  set(documentos ${raiz}/share/doc/${pacote})
  file(MAKE_DIRECTORY ${documentos})
  file(COPY_FILE ${ORDENACAOINTERNA_DEB_COPYRIGHT} ${documentos}/copyright)
  comprime(${ORDENACAOINTERNA_DEB_CHANGELOG} ${documentos}/changelog.gz)
  file(GLOB manuais ${raiz}/share/man/man*/*.[1-9])
  foreach(manual IN LISTS manuais)
    comprime(${manual} ${manual}.gz)
    file(REMOVE ${manual})
  endforeach()
endforeach()
