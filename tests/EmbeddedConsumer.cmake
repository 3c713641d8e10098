# ordenacaointerna inside another project's build, by add_subdirectory (MODE subdirectory) or by
# FetchContent from a local git repository (MODE fetchcontent) made from SOURCE_DIR's files. The
# parent (tests/embedded) compiles every public header and an example with strict warnings
# (CXXFLAGS applies to our sources too); the example must write what its source says, and the
# parent's install must hold the parent's program alone. Run with cmake -P, with CXX the
# compiler and GIT the git program.
include(${CMAKE_CURRENT_LIST_DIR}/Roda.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(exemplo ${SOURCE_DIR}/examples/partialsort/insercaoParcial.cpp)

if(MODE STREQUAL "fetchcontent")
  # A repository of the files as they stand, committed changes or not.
  set(repositorio ${WORK_DIR}/repo)
  roda(${GIT} -C ${SOURCE_DIR} ls-files --cached --others --exclude-standard)
  string(REPLACE "\n" ";" arquivos "${saida}")
  foreach(arquivo IN LISTS arquivos)
    if(arquivo AND EXISTS ${SOURCE_DIR}/${arquivo})
      get_filename_component(pasta ${arquivo} DIRECTORY)
      file(COPY ${SOURCE_DIR}/${arquivo} DESTINATION ${repositorio}/${pasta})
    endif()
  endforeach()
  set(git ${GIT} -C ${repositorio} -c user.name=teste -c user.email=teste@localhost)
  roda(${git} init -q)
  roda(${git} add -A)
  roda(${git} commit -q -m copia)
  roda(${git} rev-parse HEAD)
  string(STRIP "${saida}" revisao)
  set(origem -DORIGEM=file://${repositorio} -DREVISAO=${revisao})
else()
  set(origem -DORIGEM=${SOURCE_DIR})
endif()

roda(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/embedded -B ${WORK_DIR}/build
     -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wshadow -Werror"
     -DEXEMPLO=${exemplo} ${origem})
roda(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
roda(${WORK_DIR}/build/exemplo)
leEsperada(${exemplo} esperada)
if(NOT saida STREQUAL esperada)
  message(FATAL_ERROR "the example wrote:\n${saida}\nexpected:\n${esperada}")
endif()

roda(${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/prefix)
file(GLOB_RECURSE instalados RELATIVE ${WORK_DIR}/prefix ${WORK_DIR}/prefix/*)
if(NOT instalados STREQUAL "bin/exemplo")
  message(FATAL_ERROR "the parent's install holds more than its program: ${instalados}")
endif()
