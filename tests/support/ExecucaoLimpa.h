/// @file
/// Runs a program as teste::executa does and checks that it wrote nothing to standard error, or,
/// under a runner such as valgrind, that the runner found no error.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_EXECUCAOLIMPA_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_EXECUCAOLIMPA_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Processo.h"

namespace teste {

inline Resultado executaLimpo(const std::string& diretorio,
                              const std::vector<std::string>& argumentos,
                              const std::string& entrada) {
  Resultado resultado = executa(diretorio, argumentos, entrada);
  if (sobExecutor()) {
    EXPECT_NE(resultado.erros.find("ERROR SUMMARY: 0 errors"), std::string::npos)
        << resultado.erros;
  } else {
    EXPECT_EQ(resultado.erros, "");
  }
  return resultado;
}

}  // namespace teste

#endif
