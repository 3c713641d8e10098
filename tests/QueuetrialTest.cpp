// queuetrial run as a process, its standard input fed and its standard output read byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ExecucaoLimpa.h"
#include "tests/support/PaginaDoManual.h"

namespace {

// The command line is built as an argv: the program name first, then the caller's arguments in
// order. An empty list therefore still runs the program, with no argument. `entrada` is passed on
// as one string, and the result carries the standard output and exit status that the tests check.
teste::Resultado rodaQueuetrial(const std::vector<std::string>& argumentos,
                                const std::string& entrada) {
  std::vector<std::string> linha{"./queuetrial"};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  return teste::executaLimpo(QUEUETRIAL_DIR, linha, entrada);
}

// One successful session. Its pointers refer to string literals, which outlive the tests, so
// copying a row is cheap and leaves nothing to free.
struct Transcricao {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // letters, digits and underscores.
  const char* nome;
  // The count is kept as text because it is passed unparsed as the sole argument.
  const char* contagem;
  const char* entrada;
  // The whole expected output, including the space that ends each row of keys.
  const char* saida;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Transcricao`; without it a failure would show the struct's raw bytes.
void PrintTo(const Transcricao& t, std::ostream* saida) {
  *saida << t.nome;
}

class QueuetrialTranscript : public testing::TestWithParam<Transcricao> {};

TEST_P(QueuetrialTranscript, MatchesByteForByte) {
  const Transcricao& t = GetParam();
  const teste::Resultado r = rodaQueuetrial({t.contagem}, t.entrada);
  EXPECT_EQ(r.saida, t.saida);
  // Holds for the full heap too: that session stops after "Erro: heap cheio" and still exits with
  // 0.
  EXPECT_EQ(r.status, 0);
}

// In "Ten", position 6 holds 20; lowered to 5 it passes its parent 9 in slot 3 and stops below 1.
// The new 6 starts in slot 11, passes 7 in slot 5 and stops below 3. Removing 1 brings the last
// key, 7, to the root, where it sinks below 3 and 4 into slot 4. "SixOverLines" fixes the ties: of
// two equal children the left one rises, and a key equal to its child stays put. Nineteen keys
// leave room for one insertion, twenty for none.
INSTANTIATE_TEST_SUITE_P(
    Runs, QueuetrialTranscript,
    testing::Values(Transcricao{"Ten", "10", "15 3 9 12 7 20 1 18 4 11\n",
                                "Desordenado: 15 3 9 12 7 20 1 18 4 11 \n"
                                "Constroi   : 1 3 9 4 7 20 15 18 12 11 \n"
                                "Diminui chave posicao i=6 para 5: 1 3 5 4 7 9 15 18 12 11 \n"
                                "Insere 6: 1 3 5 4 6 9 15 18 12 11 7 \n"
                                "Min:1\n"
                                "Retira 1: 3 4 5 7 6 9 15 18 12 11 \n"},
                    Transcricao{"SixOverLines", "6", "9 8\n7\n\n  6 5 4",
                                "Desordenado: 9 8 7 6 5 4 \n"
                                "Constroi   : 4 5 7 6 8 9 \n"
                                "Diminui chave posicao i=6 para 5: 4 5 5 6 8 7 \n"
                                "Insere 6: 4 5 5 6 8 7 6 \n"
                                "Min:4\n"
                                "Retira 4: 5 6 5 6 8 7 \n"},
                    Transcricao{"NineteenFillsTheHeap", "19",
                                "19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n",
                                "Desordenado: 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 \n"
                                "Constroi   : 1 2 5 3 9 7 6 4 11 10 15 8 14 17 13 19 12 16 18 \n"
                                "Diminui chave posicao i=6 para 5: "
                                "1 2 5 3 9 5 6 4 11 10 15 8 14 17 13 19 12 16 18 \n"
                                "Insere 6: 1 2 5 3 6 5 6 4 11 9 15 8 14 17 13 19 12 16 18 10 \n"
                                "Min:1\n"
                                "Retira 1: 2 3 5 4 6 5 6 10 11 9 15 8 14 17 13 19 12 16 18 \n"},
                    Transcricao{"TwentyRefusesTheInsertion", "20",
                                "20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n",
                                "Desordenado: 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 \n"
                                "Constroi   : 1 2 6 3 10 8 7 4 12 11 19 9 15 18 14 5 13 17 20 16 \n"
                                "Diminui chave posicao i=6 para 5: "
                                "1 2 5 3 10 6 7 4 12 11 19 9 15 18 14 5 13 17 20 16 \n"
                                "Insere 6: Erro: heap cheio\n"},
                    Transcricao{
                        "ExtremeKeysAndInsertedMinimum", "7",
                        "2147483647 -2147483648 0 -1 6 6 +3 trailing text is never read",
                        "Desordenado: 2147483647 -2147483648 0 -1 6 6 3 \n"
                        "Constroi   : -2147483648 -1 0 2147483647 6 6 3 \n"
                        "Diminui chave posicao i=6 para 5: -2147483648 -1 0 2147483647 6 5 3 \n"
                        "Insere 6: -2147483648 -1 0 6 6 5 3 2147483647 \n"
                        "Min:-2147483648\n"
                        "Retira -2147483648: -1 6 0 2147483647 6 5 3 \n"}),
    [](const testing::TestParamInfo<Transcricao>& info) { return std::string(info.param.nome); });

TEST(Queuetrial, AnyOtherArgumentCountGetsTheUsageLine) {
  for (const std::vector<std::string>& argumentos :
       {std::vector<std::string>{}, std::vector<std::string>{"10", "extra"}}) {
    // Ten valid keys are supplied, so only the argument count can account for the usage line.
    const teste::Resultado r = rodaQueuetrial(argumentos, "1 2 3 4 5 6 7 8 9 10\n");
    EXPECT_EQ(r.saida, "Uso: ./queuetrial <numero de elementos>\n");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(Queuetrial, HelpKeepsTheUsageLineFirstAndReadsNothing) {
  const teste::Resultado r = rodaQueuetrial({"--help"}, "1 2 3 4 5 6 7 8 9 10\n");
  EXPECT_EQ(r.status, 0);
  // `rfind` with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(r.saida.rfind("Uso: ./queuetrial <numero de elementos>\n", 0), 0u) << r.saida;
  EXPECT_EQ(r.saida.find("Desordenado"), std::string::npos);
  EXPECT_NE(r.saida.find("Status de saida:"), std::string::npos);
  const teste::Resultado curta = rodaQueuetrial({"-h"}, "");
  EXPECT_EQ(curta.saida, r.saida);
  EXPECT_EQ(curta.status, 0);
  // With two arguments the usage line alone stays, help or not.
  EXPECT_EQ(rodaQueuetrial({"--help", "10"}, "").saida,
            "Uso: ./queuetrial <numero de elementos>\n");
  // The path is joined by literal concatenation, so `MAN_DIR` must expand to a string literal.
  teste::verificaManual(r.saida, MAN_DIR "/queuetrial.1", "queuetrial");
}

// No status field is needed, since each row expects 1; `linha` is the entire output, newline
// included.
struct EntradaRuim {
  const char* contagem;
  const char* entrada;
  const char* linha;
};

TEST(Queuetrial, BadInputGetsOneLineAndStatusOne) {
  const char* contagemRuim = "Erro: numero de elementos deve estar entre 6 e 20\n";
  // A dash followed by a digit counts as a number, so "-7x" gets the range message while "-x" and
  // "-" are unknown options. Missing keys are reported by how many were read, a bad key by its
  // position from 1: "4 8 15" gives 3 of 6, but "4 8 15 -" fails at position 4. The last two rows
  // lie one beyond each end of the int range.
  const EntradaRuim casos[] = {
      {"5", "1 2 3 4 5", contagemRuim},
      {"21", "", contagemRuim},
      {"0", "", contagemRuim},
      {"-7", "", contagemRuim},
      {"-9", "", contagemRuim},
      {"-7x", "", contagemRuim},
      {"-x", "", "Erro: opcao desconhecida: -x\n"},
      {"--semente", "", "Erro: opcao desconhecida: --semente\n"},
      {"--HELP", "", "Erro: opcao desconhecida: --HELP\n"},
      {"-", "", "Erro: opcao desconhecida: -\n"},
      {"abc", "", contagemRuim},
      {"10x", "", contagemRuim},
      {"", "", contagemRuim},
      {" 8", "", contagemRuim},
      {"99999999999999999999", "", contagemRuim},
      {"6", "", "Erro: faltam chaves: lidas 0 de 6\n"},
      {"6", " \n\t ", "Erro: faltam chaves: lidas 0 de 6\n"},
      {"6", "4 8 15", "Erro: faltam chaves: lidas 3 de 6\n"},
      {"6", "4 8 15\n\n", "Erro: faltam chaves: lidas 3 de 6\n"},
      {"20", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19",
       "Erro: faltam chaves: lidas 19 de 20\n"},
      {"6", "4 8 15 -", "Erro: chave invalida na posicao 4\n"},
      {"6", "4 8 x 16 23 42", "Erro: chave invalida na posicao 3\n"},
      {"6", "1 2 3 4 5 2147483648", "Erro: chave invalida na posicao 6\n"},
      {"6", "1 2 3 4 5 -2147483649", "Erro: chave invalida na posicao 6\n"},
  };
  for (const EntradaRuim& c : casos) {
    // The rows share the same assertions, so this text is what tells which one failed.
    SCOPED_TRACE(std::string("count '") + c.contagem + "', input '" + c.entrada + "'");
    const teste::Resultado r = rodaQueuetrial({c.contagem}, c.entrada);
    EXPECT_EQ(r.saida, c.linha);
    EXPECT_EQ(r.status, 1);
  }
}

}  // namespace
