# A call with a wrong type refused at compile time with one message that names the requirement.
# Compiles SOURCE with CXX (the flags after -std=c++17 and the include folders INCLUDES, comma-
# separated), which must fail with exactly one error, the message its "// espera: " line names,
# from a static assertion (g++ writes "static assertion failed", clang 14 "static_assert failed").
# Run with cmake -P.
file(STRINGS ${SOURCE} linha REGEX "^// espera: " LIMIT_COUNT 1)
string(REGEX REPLACE "^// espera: " "" esperada "${linha}")
if(esperada STREQUAL "")
  message(FATAL_ERROR "${SOURCE} names no message after // espera: ")
endif()
string(REPLACE "," ";" pastas "${INCLUDES}")
list(TRANSFORM pastas PREPEND -I)
execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only ${pastas} ${SOURCE}
  RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled; it should not")
endif()
string(REGEX MATCHALL "[^\n]*error:[^\n]*" erros "${saida}")
list(LENGTH erros quantos)
list(GET erros 0 primeiro)
if(NOT quantos EQUAL 1 OR NOT primeiro MATCHES "static.assert.*${esperada}")
  message(FATAL_ERROR "expected one error, \"${esperada}\"; the compiler wrote ${quantos}:\n${saida}")
endif()
