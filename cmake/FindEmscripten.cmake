# Finds Debian's emscripten: em++ and what it needs to run.
#   Emscripten_FOUND, EMSCRIPTEN_EMXX (em++), EMSCRIPTEN_VERSION,
#   EMSCRIPTEN_NODE_PATH (the node modules Debian's em++ loads: /usr/share/nodejs where it
#   exists; em++ under Node 20 finds them only through NODE_PATH).
find_program(EMSCRIPTEN_EMXX NAMES em++ DOC "emscripten's C++ compiler, for the sorttrace page")
if(EMSCRIPTEN_EMXX AND NOT DEFINED EMSCRIPTEN_NODE_PATH AND EXISTS /usr/share/nodejs)
  set(EMSCRIPTEN_NODE_PATH /usr/share/nodejs CACHE PATH "NODE_PATH for em++")
endif()
if(EMSCRIPTEN_EMXX)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${EMSCRIPTEN_NODE_PATH}
      ${EMSCRIPTEN_EMXX} --version
    OUTPUT_VARIABLE saida RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND saida MATCHES "([0-9]+\\.[0-9]+\\.[0-9]+)")
    set(EMSCRIPTEN_VERSION ${CMAKE_MATCH_1})
  endif()
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Emscripten REQUIRED_VARS EMSCRIPTEN_EMXX EMSCRIPTEN_VERSION
  VERSION_VAR EMSCRIPTEN_VERSION)
