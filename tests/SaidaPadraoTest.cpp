// The three programs with a standard output that refuses every write, as a full disk does: each
// says so on standard error and ends with status 1, on every path that writes, the help and usage
// texts included.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Processo.h"

namespace {

struct Chamada {
  const char* nome;  // the case's name
  const char* diretorio;
  std::vector<std::string> argumentos;  // argv, the program's path first
  const char* entrada;
};

void PrintTo(const Chamada& c, std::ostream* saida) {
  *saida << c.nome;
}

class SaidaRecusada : public testing::TestWithParam<Chamada> {};

TEST_P(SaidaRecusada, IsAnErrorSaidOnStandardError) {
  const Chamada& c = GetParam();
  const teste::Resultado r = teste::executa(c.diretorio, c.argumentos, c.entrada, true);
  EXPECT_EQ(r.status, 1);
  if (teste::sobExecutor()) {
    EXPECT_NE(r.erros.find("ERROR SUMMARY: 0 errors"), std::string::npos) << r.erros;
    EXPECT_NE(r.erros.find("Erro: nao foi possivel escrever a saida padrao\n"), std::string::npos);
  } else {
    EXPECT_EQ(r.erros, "Erro: nao foi possivel escrever a saida padrao\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, SaidaRecusada,
    testing::Values(Chamada{"sorttrial", SORTTRIAL_DIR, {"./sorttrial", "--semente", "42"}, "5\n"},
                    Chamada{"sorttrialBadK", SORTTRIAL_DIR, {"./sorttrial"}, "99\n"},
                    Chamada{"sorttrialHelp", SORTTRIAL_DIR, {"./sorttrial", "--help"}, ""},
                    Chamada{"queuetrial", QUEUETRIAL_DIR, {"./queuetrial", "6"}, "6 5 4 3 2 1\n"},
                    Chamada{"queuetrialUsage", QUEUETRIAL_DIR, {"./queuetrial"}, ""},
                    Chamada{"queuetrialHelp", QUEUETRIAL_DIR, {"./queuetrial", "--help"}, ""},
                    Chamada{"sorttraceJson",
                            SORTTRACE_DIR,
                            {"./sorttrace", "selecaoParcial", "2", "3", "1", "2"},
                            ""},
                    Chamada{"sorttraceHtml",
                            SORTTRACE_DIR,
                            {"./sorttrace", "--html", "heap", "6", "5", "4", "3", "2", "1"},
                            ""},
                    Chamada{"sorttraceHelp", SORTTRACE_DIR, {"./sorttrace", "--help"}, ""}),
    [](const testing::TestParamInfo<Chamada>& info) { return std::string(info.param.nome); });

}  // namespace
