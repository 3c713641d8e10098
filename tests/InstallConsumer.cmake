# Installs the build tree BUILD_DIR to a fresh prefix under WORK_DIR, builds the consumer example
# SOURCE_DIR/examples/consumer against that prefix with the compiler CXX, runs it and checks what
# it writes. Run with cmake -P.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefixo ${WORK_DIR}/prefix)

function(roda)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultado OUTPUT_VARIABLE saida
                  ERROR_VARIABLE saida)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "failed (${resultado}): ${ARGN}\n${saida}")
  endif()
  set(saida "${saida}" PARENT_SCOPE)
endfunction()

roda(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefixo})
foreach(instalado
    include/items/Item.h include/items/MeuItem.h include/heap/FPHeapMin.h
    include/partialsort/OrdenacaoParcial.h include/permutation/PermutacaoRandomica.h
    bin/sorttrial bin/queuetrial)
  if(NOT EXISTS ${prefixo}/${instalado})
    message(FATAL_ERROR "not installed: ${instalado}")
  endif()
endforeach()

roda(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/consumer -B ${WORK_DIR}/build
     -DCMAKE_PREFIX_PATH=${prefixo} -DCMAKE_CXX_COMPILER=${CXX})
roda(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
roda(${WORK_DIR}/build/consumidor)
set(esperada "first 3: fix(1) review(2) test(3)
next: lunch(0)
heap: fix(1) review(2) test(3) deploy(5) docs(7) \n")
if(NOT saida STREQUAL esperada)
  message(FATAL_ERROR "the consumer wrote:\n${saida}\nexpected:\n${esperada}")
endif()
