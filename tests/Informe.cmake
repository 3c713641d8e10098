# The benchmark report that bench/informe.py writes from a smoke run of the benchmarks: with
# gnuplot, the tables and the plot; without it, the tables still, one line that says the plot is
# left out, and status 0. Run with cmake -P, with BENCH the benchmark program, PYTHON the
# interpreter, SCRIPT informe.py and WORK_DIR a scratch folder.
include(${CMAKE_CURRENT_LIST_DIR}/Roda.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/caminho_sem_gnuplot)
set(resultados ${WORK_DIR}/smoke.json)
roda(${BENCH} --smoke --benchmark_out=${resultados} --benchmark_out_format=json)

# Without gnuplot: a search path that holds nothing, so the interpreter is named by its own file
# (PYTHON may be a wrapper that looks the real one up on the path).
roda(${PYTHON} -c "print(__import__('sys').executable)")
string(STRIP "${saida}" interpretador)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PATH=${WORK_DIR}/caminho_sem_gnuplot
    ${interpretador} ${SCRIPT} ${WORK_DIR}/sem ${resultados}
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "without gnuplot the report ended with ${status}:\n${saida}${erros}")
endif()
if(NOT erros MATCHES "^[^\n]*gnuplot not found[^\n]*\n$")
  message(FATAL_ERROR "without gnuplot, expected one line saying so, got:\n${erros}")
endif()
if(NOT EXISTS ${WORK_DIR}/sem/tables.md OR EXISTS ${WORK_DIR}/sem/comparisons.png)
  message(FATAL_ERROR "without gnuplot, expected tables.md and no plot in ${WORK_DIR}/sem")
endif()
file(READ ${WORK_DIR}/sem/tables.md tabelas)
if(NOT tabelas MATCHES "### Targets")
  message(FATAL_ERROR "tables.md is not whole:\n${tabelas}")
endif()

find_program(GNUPLOT gnuplot)
if(GNUPLOT)
  roda(${PYTHON} ${SCRIPT} ${WORK_DIR}/com ${resultados})
  if(NOT EXISTS ${WORK_DIR}/com/comparisons.png OR NOT EXISTS ${WORK_DIR}/com/tables.md)
    message(FATAL_ERROR "with gnuplot, expected tables.md and comparisons.png in ${WORK_DIR}/com")
  endif()
else()
  message(STATUS "gnuplot not installed: the report with the plot is not tried")
endif()
