# The docs target: the API reference, written by Doxygen from the comments of the public headers,
# with the README as its front page, into docs/api/html/ of the build folder. With
# ORDENACAOINTERNA_WERROR a warning fails the target (after all warnings are listed).
find_package(Doxygen REQUIRED)

get_target_property(ordenacaointerna_cabecalhos ordenacaointerna HEADER_SET)
get_target_property(ordenacaointerna_gerados ordenacaointerna HEADER_SET_gerados)
set(DOXYGEN_PROJECT_NAME ordenacaointerna)
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_PROJECT_BRIEF "Internal-sorting components in C++17")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs/api)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gerados)
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gerados)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/README.md)
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_EXTRACT_PRIVATE NO)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
# The core's own namespace holds the implementations behind both paths; their contracts are in
# their files' descriptions, which the reference shows.
set(DOXYGEN_EXCLUDE_SYMBOLS cap4_ordenacaointerna::nucleo)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_GENERATE_TREEVIEW YES)
set(DOXYGEN_SOURCE_BROWSER YES)
if(ORDENACAOINTERNA_WERROR)
  set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
endif()

doxygen_add_docs(docs ${ordenacaointerna_cabecalhos} ${ordenacaointerna_gerados}
  ${PROJECT_SOURCE_DIR}/README.md
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "API reference in ${DOXYGEN_OUTPUT_DIRECTORY}/html")
