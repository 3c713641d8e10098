# Helpers of the cmake -P test scripts.

# Runs a command; fails the script, with everything it wrote, unless it exits with 0. What it
# wrote (standard output and error) is left in `saida`.
function(roda)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultado OUTPUT_VARIABLE saida
                  ERROR_VARIABLE saida)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "failed (${resultado}): ${ARGN}\n${saida}")
  endif()
  set(saida "${saida}" PARENT_SCOPE)
endfunction()

# What an example says it writes: the lines after its "// Writes:" line, each without the
# leading "//   ", each ended by a newline.
function(leEsperada fonte variavel)
  file(STRINGS ${fonte} linhas)
  set(esperada "")
  set(dentro FALSE)
  foreach(linha IN LISTS linhas)
    if(dentro AND linha MATCHES "^//   (.*)$")
      string(APPEND esperada "${CMAKE_MATCH_1}\n")
    elseif(linha STREQUAL "// Writes:")
      set(dentro TRUE)
    endif()
  endforeach()
  if(esperada STREQUAL "")
    message(FATAL_ERROR "${fonte} says nothing of what it writes")
  endif()
  set(${variavel} "${esperada}" PARENT_SCOPE)
endfunction()
