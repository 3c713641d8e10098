# Runs the example EXE and checks that it writes what its source SOURCE says under "// Writes:".
# Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/Roda.cmake)
roda(${EXE})
leEsperada(${SOURCE} esperada)
if(NOT saida STREQUAL esperada)
  message(FATAL_ERROR "${EXE} wrote:\n${saida}\nexpected:\n${esperada}")
endif()
