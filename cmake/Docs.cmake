# The docs target, part of the default build: the API reference, written by Doxygen from the
# comments of the public headers, with the README as its front page (its pictures included) and
# a page per example, into docs/api/html/ of the build folder; it is written again when a header
# or the README changes. With ORDENACAOINTERNA_WERROR a warning fails the target (after all
# warnings are listed). It installs with component documentacao, under
# share/doc/ordenacaointerna/api/.
find_package(Doxygen REQUIRED)

get_target_property(ordenacaointerna_cabecalhos ordenacaointerna HEADER_SET)
get_target_property(ordenacaointerna_gerados ordenacaointerna HEADER_SET_gerados)
# The reference is of what callers name: the layers every algorithm is written against, the
# methods' cores and the fast path's pieces (comum/, nucleo/, rapido/) stay out, but for the
# observer, which callers derive from; their contracts are in their files, for readers of the code.
list(FILTER ordenacaointerna_cabecalhos EXCLUDE REGEX "/ordenacaointerna/(comum|nucleo|rapido)/")
list(APPEND ordenacaointerna_cabecalhos
  ${PROJECT_SOURCE_DIR}/ordenacaointerna/comum/Observador.h)

# One page per example, with the sentences that open its source as the text: Doxygen shows the
# example's code and links it from the reference of every function it calls.
set(ordenacaointerna_pagina_exemplos ${PROJECT_BINARY_DIR}/docs/exemplos.dox)
set(conteudo "")
foreach(exemplo IN LISTS ORDENACAOINTERNA_EXEMPLOS)
  file(STRINGS ${PROJECT_SOURCE_DIR}/examples/${exemplo} linhas)
  set(texto "")
  foreach(linha IN LISTS linhas)
    if(NOT linha MATCHES "^// ?(.*)$")
      break()
    endif()
    string(APPEND texto " ${CMAKE_MATCH_1}")
  endforeach()
  string(APPEND conteudo "/** @example ${exemplo}\n${texto}\n */\n")
endforeach()
file(CONFIGURE OUTPUT ${ordenacaointerna_pagina_exemplos} CONTENT "${conteudo}")

set(DOXYGEN_PROJECT_NAME ordenacaointerna)
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_PROJECT_BRIEF "Internal-sorting components in C++17")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs/api)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gerados)
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gerados)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/README.md)
set(DOXYGEN_IMAGE_PATH ${PROJECT_SOURCE_DIR}/docs/pictures)
set(DOXYGEN_EXAMPLE_PATH ${PROJECT_SOURCE_DIR}/examples)
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_EXTRACT_PRIVATE NO)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_EXCLUDE_SYMBOLS cap4_ordenacaointerna::nucleo cap4_ordenacaointerna::rapido)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_GENERATE_TREEVIEW YES)
set(DOXYGEN_SOURCE_BROWSER YES)
if(ORDENACAOINTERNA_WERROR)
  set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
endif()

doxygen_add_docs(docs ${ordenacaointerna_cabecalhos} ${ordenacaointerna_gerados}
  ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/namespaces.dox
  ${ordenacaointerna_pagina_exemplos}
  ALL USE_STAMP_FILE
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "API reference in ${DOXYGEN_OUTPUT_DIRECTORY}/html")

if(ORDENACAOINTERNA_INSTALL)
  install(DIRECTORY ${DOXYGEN_OUTPUT_DIRECTORY}/html/
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ordenacaointerna/api
    COMPONENT documentacao)
endif()
