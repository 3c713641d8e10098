// The partial-sort trial: in process on a given master order, and as a process for its options,
// its help and its bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/permutation/PermutacaoRandomica.h"
#include "programs/sorttrial/TestaOrdenacaoParcial.h"
#include "tests/support/ContaSincronias.h"
#include "tests/support/ExecucaoLimpa.h"
#include "tests/support/PaginaDoManual.h"

namespace {

using cap4::Item;
using cap4::MeuItem;
using cap4::TestaOrdenacaoParcial;

// Items with the keys of `ordem` (keys 1..20 in some order) in slots 1..20.
struct Mestre {
  // Fills slots in the order given, after the null at slot 0, so `ordem[i]` lands in `v[i + 1]`:
  // {3, 1, 2} puts key 3 in `v[1]`. The keys may repeat, as the cases for `testa` do.
  explicit Mestre(const std::vector<int>& ordem) {
    for (int chave : ordem) {
      donos.push_back(std::make_unique<MeuItem>(chave));
      v.push_back(donos.back().get());
    }
  }
  // Owns the items that `v` only points to. Growing this vector moves the `unique_ptr`s and not
  // the items, so the pointers already in `v` stay good; they die with the `Mestre`.
  std::vector<std::unique_ptr<MeuItem>> donos;
  // Slot 0 is a null placeholder that keeps the keys at 1-based positions.
  std::vector<Item<int>*> v{nullptr};
};

struct Rodada {
  std::string saida;
  int status;
};

// Runs `executa` in process on a fresh `Mestre`, with `entrada` as what the user types, and hands
// back the output and the status. Tests that need their own list of methods pass `turnos`.
Rodada roda(
    const std::vector<int>& ordem, const std::string& entrada,
    const std::vector<TestaOrdenacaoParcial::Turno>& turnos = TestaOrdenacaoParcial::turnos()) {
  Mestre mestre(ordem);
  // Copies the pointers, not the items, so the comparison after the run notices any slot that now
  // points elsewhere, slot 0 included.
  const std::vector<Item<int>*> antes = mestre.v;
  std::istringstream in(entrada);
  std::ostringstream out;
  const int status = TestaOrdenacaoParcial::executa(mestre.v.data(), in, out, turnos);
  EXPECT_EQ(mestre.v, antes) << "the master array changed";
  return {out.str(), status};
}

// `getline` drops the newline, and a final newline adds no empty entry: "a\nb\n" and "a\nb" both
// give two lines. A test that cares about the last newline has to look at the raw text.
std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> resultado;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);)
    resultado.push_back(linha);
  return resultado;
}

// Reading stops at the first thing that is not an integer, so callers cut off a label such as "OK:
// " first; with it the result would be empty.
std::vector<int> chavesDe(const std::string& linha) {
  std::istringstream entrada(linha);
  std::vector<int> chaves;
  for (int chave; entrada >> chave;)
    chaves.push_back(chave);
  return chaves;
}

const std::vector<int> exemplo = {7, 12, 2,  13, 9, 19, 1,  17, 3,  4,
                                  5, 6,  15, 10, 8, 11, 14, 18, 16, 20};

TEST(Sorttrial, WorkedExampleByteForByte) {
  const Rodada r = roda(exemplo, "5\n");
  EXPECT_EQ(r.status, 0);
  // The prompt ends without a newline and the typed k is not echoed, so the first method's name
  // follows on the same line. The InsercaoParcial line is not a permutation: 1, 3, 4, 5 and 20
  // come twice, while 7, 9, 12, 13 and 19 are gone. Only its first k keys are in question.
  EXPECT_EQ(r.saida,
            "Desordenado : 7 12 2 13 9 19 1 17 3 4 5 6 15 10 8 11 14 18 16 20 \n"
            "Valor de k = SelecaoParcial: \n"
            "OK: 1 2 3 4 5 19 7 17 12 13 9 6 15 10 8 11 14 18 16 20 \n"
            "InsercaoParcial: \n"
            "OK: 1 2 3 4 5 20 1 17 3 4 5 6 15 10 8 11 14 18 16 20 \n"
            "InsercaoParcial2: \n"
            "OK: 1 2 3 4 5 19 13 17 12 9 7 6 15 10 8 11 14 18 16 20 \n"
            "QuicksortParcial: \n"
            "OK: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 19 17 18 16 20 \n"
            "HeapsortParcial: \n"
            "A parte ordenada esta no final do vetor:\n"
            "6 9 7 11 14 15 8 12 13 18 16 19 20 10 17 5 4 3 2 1 \n"
            "TevosortParcial: \n"
            "OK: 1 2 3 4 5 6 9 12 7 13 19 17 15 10 8 11 14 18 16 20 \n");
  // White space before k, and anything after it, change nothing.
  EXPECT_EQ(roda(exemplo, "\n\n   5 and the rest is never read").saida, r.saida);
}

TEST(Sorttrial, EveryKOnSeveralShuffles) {
  for (unsigned semente = 1; semente <= 8; ++semente) {
    std::vector<int> ordem(20);
    for (int i = 0; i < 20; ++i)
      ordem[i] = i + 1;
    // The fixed seed makes a failure repeatable. The checks below hold for whatever order comes
    // out, so they do not depend on how the library shuffles.
    std::shuffle(ordem.begin(), ordem.end(), std::mt19937(semente));
    for (int k = 1; k <= 20; ++k) {
      SCOPED_TRACE("seed " + std::to_string(semente) + " k=" + std::to_string(k));
      const Rodada r = roda(ordem, std::to_string(k));
      ASSERT_EQ(r.status, 0);
      const std::vector<std::string> l = linhas(r.saida);
      // The indexes used below, up to 13, need all 14 lines: the shuffle, two lines for each of
      // five methods, and three for HeapsortParcial, which has a note before its keys.
      ASSERT_EQ(l.size(), 14u);
      std::vector<int> prefixo(static_cast<std::size_t>(k));
      for (int i = 0; i < k; ++i)
        prefixo[i] = i + 1;
      for (int linha : {2, 4, 6, 8, 13}) {
        // `rfind` with position 0 can match only at the start, so this is a "starts with" test.
        ASSERT_EQ(l[linha].rfind("OK: ", 0), 0u) << l[linha];
        const std::vector<int> chaves = chavesDe(l[linha].substr(4));
        // Guards the comparison below, which reads k keys from `chaves` without checking its
        // length.
        ASSERT_EQ(chaves.size(), 20u);
        EXPECT_TRUE(std::equal(prefixo.begin(), prefixo.end(), chaves.begin())) << l[linha];
      }
      const std::vector<int> heap = chavesDe(l[11]);
      ASSERT_EQ(heap.size(), 20u);
      // The heap leaves its k smallest at the end in descending order, so the prefix is compared
      // backwards: for k = 5 the last five keys must be 5 4 3 2 1.
      EXPECT_TRUE(std::equal(prefixo.rbegin(), prefixo.rend(), heap.end() - k)) << l[11];
      // From k = 10, half of the 20 keys, TevosortParcial must leave exactly what QuicksortParcial
      // leaves, tail included. Below that they may differ, as the worked example with k = 5 shows.
      if (k >= 10) {
        EXPECT_EQ(l[13], l[8]);
      }
    }
  }
}

// A method that breaks the order on purpose: on keys already in order it leaves 2 1 3 and so on.
// The two unnamed integers are there to fit the signature a `Turno` takes.
void invertePrimeiros(Item<int>** v, int, int) {
  std::swap(v[1], v[2]);
}

struct Veredito {
  std::vector<int> chaves;
  int k;
  const char* saida;
};

// Every neighbouring pair of slots 1..k is looked at, the last one too, and only those.
TEST(Sorttrial, TestaChecksEveryPairUpToKAndOnlyThose) {
  // With k = 1 there is no pair to look at, so {2, 1, 3} passes. Each case gives the whole output,
  // since all the keys are written even when only the first k are judged.
  const Veredito casos[] = {
      {{2, 1, 3}, 3, "ERRO: 2 1 3 \n"},
      {{2, 1, 3}, 1, "OK: 2 1 3 \n"},
      {{1, 2, 4, 3}, 4, "ERRO: 1 2 4 3 \n"},       // the last pair, (k - 1, k)
      {{1, 2, 4, 3, 5}, 4, "ERRO: 1 2 4 3 5 \n"},  // the last pair, with more behind it
      {{1, 2, 4, 3}, 3, "OK: 1 2 4 3 \n"},         // the pair (k, k + 1) is not the prefix's
      {{1, 1, 2, 2}, 4, "OK: 1 1 2 2 \n"},         // equal neighbours are in order
      {{3, 3, 3}, 3, "OK: 3 3 3 \n"},
      {{1, 3, 3, 2}, 4, "ERRO: 1 3 3 2 \n"},
  };
  for (const Veredito& c : casos) {
    SCOPED_TRACE(std::string("k=") + std::to_string(c.k) + " " + c.saida);
    Mestre mestre(c.chaves);
    std::ostringstream saida;
    TestaOrdenacaoParcial::testa(mestre.v.data(), static_cast<int>(c.chaves.size()), c.k, saida);
    EXPECT_EQ(saida.str(), c.saida);
  }
}

// What the trial writes is on the terminal line by line, before the next method starts.
TEST(Sorttrial, ImprimeFlushesAtTheEndOfItsLine) {
  Mestre mestre({3, 1, 2});
  teste::SaidaContada contada;
  TestaOrdenacaoParcial::imprime(mestre.v.data(), 3, contada.saida);
  EXPECT_EQ(contada.buffer.str(), "3 1 2 \n");
  // Exactly one: no flush would leave the line in the buffer, and a flush after each key would
  // count three or more.
  EXPECT_EQ(contada.buffer.sincronias, 1);
}

// The prompt is on the terminal while the trial waits for k, even where the input is not tied to
// the output.
TEST(Sorttrial, ThePromptIsOutBeforeKIsRead) {
  Mestre mestre(exemplo);
  teste::SaidaContada contada;
  teste::EntradaQueEspia espia("5\n", contada.buffer);
  // A bare stream over `espia`, tied to nothing, so reading from it flushes no output. Whatever
  // `espia` sees as flushed was flushed by `executa` itself.
  std::istream entrada(&espia);
  EXPECT_EQ(TestaOrdenacaoParcial::executa(mestre.v.data(), entrada, contada.saida), 0);
  // If k were never read, `visivelAoPedir` would be empty merely because nobody asked; this tells
  // the two failures apart.
  ASSERT_TRUE(espia.pedida);
  EXPECT_EQ(espia.visivelAoPedir,
            "Desordenado : 7 12 2 13 9 19 1 17 3 4 5 6 15 10 8 11 14 18 16 20 \n"
            "Valor de k = ");
}

TEST(Sorttrial, AnOutOfOrderPrefixIsReportedAndTheTrialGoesOn) {
  // The broken method goes first, so that the real one after it shows the trial carries on.
  const std::vector<TestaOrdenacaoParcial::Turno> turnos = {
      {"Quebrado: ", &invertePrimeiros, false, 1},
      TestaOrdenacaoParcial::turnos().front(),
  };
  std::vector<int> ordem(20);
  for (int i = 0; i < 20; ++i)
    ordem[i] = i + 1;
  const Rodada r = roda(ordem, "3", turnos);
  // A wrong prefix shows only in the text; the status stays 0.
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> l = linhas(r.saida);
  // The shuffle line, then two lines for each of the two methods.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[1], "Valor de k = Quebrado: ");
  EXPECT_EQ(l[2], "ERRO: 2 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 ");
  EXPECT_EQ(l[3], "SelecaoParcial: ");
  EXPECT_EQ(l[4], "OK: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 ");
}

// Runs the built program from its own directory, with `argumentos` after the program name.
// `executaLimpo` also expects standard error to be empty, so the error messages these tests look
// for must come on standard output.
teste::Resultado rodaSorttrial(const std::string& entrada,
                               const std::vector<std::string>& argumentos = {}) {
  std::vector<std::string> linha{"./sorttrial"};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  return teste::executaLimpo(SORTTRIAL_DIR, linha, entrada);
}

// The first line shows a shuffle of 1..20, each key followed by one blank.
void verificaEmbaralhado(const std::string& linha) {
  // Its failure returns from this helper only, not from the calling test. It also ensures that
  // `back()` and `substr(14)` below have a line long enough; 14 is the length of "Desordenado : ".
  ASSERT_EQ(linha.rfind("Desordenado : ", 0), 0u) << linha;
  ASSERT_EQ(linha.back(), ' ');
  std::vector<int> chaves = chavesDe(linha.substr(14));
  std::sort(chaves.begin(), chaves.end());
  // After sorting, key i + 1 must stand at i, which rules out gaps and repeats. `at` throws on a
  // short list instead of reading past it.
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(chaves.at(static_cast<std::size_t>(i)), i + 1);
}

TEST(Sorttrial, RunsAsAProgram) {
  const teste::Resultado r = rodaSorttrial("7\n");
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> l = linhas(r.saida);
  ASSERT_EQ(l.size(), 14u);
  verificaEmbaralhado(l[0]);
  EXPECT_EQ(l[1], "Valor de k = SelecaoParcial: ");
  EXPECT_EQ(l[13].rfind("OK: 1 2 3 4 5 6 7 ", 0), 0u);
}

TEST(Sorttrial, BadKGetsOneLineAndStatusOne) {
  // The values just outside 1..20, a negative, a word, no input, only white space, and a number
  // too large for a 32-bit int.
  for (const char* entrada : {"0", "21", "-3", "abc", "", "   \n", "99999999999"}) {
    SCOPED_TRACE(std::string("input '") + entrada + "'");
    const teste::Resultado r = rodaSorttrial(entrada);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> l = linhas(r.saida);
    // The shuffle is written before k is read, so it appears even when k is bad; the error then
    // follows the prompt on the second line.
    ASSERT_EQ(l.size(), 2u) << r.saida;
    verificaEmbaralhado(l[0]);
    EXPECT_EQ(l[1], "Valor de k = Erro: k deve ser um inteiro entre 1 e 20");
    // Checked on the raw text because `linhas` gives the same result with or without the last
    // newline.
    EXPECT_EQ(r.saida.back(), '\n');
  }
}

// The shuffle that permut draws from the clock that usaSemente(semente) replays.
std::string embaralhadoDaSemente(std::uint32_t semente) {
  // Slot 0 is unused here too; `permut` gets the array and 20, and the keys sit in 1..20.
  std::vector<int> ordem(21);
  for (int i = 1; i <= 20; ++i)
    ordem[i] = i;
  cap4::PermutacaoRandomica::usaSemente(semente);
  cap4::PermutacaoRandomica::permut(ordem.data(), 20);
  // The chosen clock is static state shared by the whole test process, so it is dropped before
  // later tests draw.
  cap4::PermutacaoRandomica::usaPlataforma(nullptr);
  std::string linha = "Desordenado : ";
  for (int i = 1; i <= 20; ++i)
    linha += std::to_string(ordem[i]) + " ";
  return linha;
}

TEST(Sorttrial, TheSameSeedGivesTheSameRun) {
  const teste::Resultado r = rodaSorttrial("5\n", {"--semente", "42"});
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> l = linhas(r.saida);
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0], embaralhadoDaSemente(42));
  for (int linha : {2, 4, 6, 8, 13})
    EXPECT_EQ(l[linha].rfind("OK: 1 2 3 4 5 ", 0), 0u) << l[linha];

  // Every way of writing the same seed, and arguments that are not options, change nothing.
  for (const std::vector<std::string>& argumentos : {
           // The last seed wins, so 7 followed by 42 runs as 42, and leading zeros do not make the
           // number octal.
           std::vector<std::string>{"--semente", "42"},
           std::vector<std::string>{"--semente=42"},
           std::vector<std::string>{"--semente", "0042"},
           std::vector<std::string>{"extra", "--semente", "42", "args"},
           std::vector<std::string>{"--semente", "7", "--semente", "42"},
       }) {
    SCOPED_TRACE(argumentos.front() + " ... " + argumentos.back());
    const teste::Resultado outra = rodaSorttrial("5\n", argumentos);
    EXPECT_EQ(outra.status, 0);
    EXPECT_EQ(outra.saida, r.saida);
  }

  // A neighbouring seed must give another shuffle, or a program that ignored the seed's value
  // could pass the repeats above.
  const teste::Resultado vizinha = rodaSorttrial("5\n", {"--semente", "43"});
  EXPECT_EQ(vizinha.status, 0);
  EXPECT_EQ(linhas(vizinha.saida).at(0), embaralhadoDaSemente(43));
  EXPECT_NE(linhas(vizinha.saida).at(0), l[0]);
}

// A clock that stands at one second and moves one microsecond a reading, through the C
// library's generator, as the real platform draws.
struct RelogioParado {
  static constexpr long segundo = 1766361600;
  // Shared by every user of this clock. It must go back to 0 before each shuffle that is to be
  // compared, or the second would read later times than the first.
  static inline long microssegundo = 0;
  static void le(long& segundos, long& microssegundos) {
    segundos = segundo;
    // Post-increment: after a reset the readings are 0, 1, 2 and so on.
    microssegundos = microssegundo++;
  }
  static void semeia(unsigned semente) { std::srand(semente); }
  static int sorteia() { return std::rand(); }
  static constexpr cap4::PermutacaoRandomica::Plataforma plataforma{&le, &semeia, &sorteia};
};

// Without --semente the shuffle is drawn from the clock, whatever it reads.
TEST(Sorttrial, WithoutASeedTheShuffleComesFromTheClock) {
  std::vector<int> ordem(21);
  for (int i = 1; i <= 20; ++i)
    ordem[i] = i;
  RelogioParado::microssegundo = 0;
  cap4::PermutacaoRandomica::usaPlataforma(&RelogioParado::plataforma);
  cap4::PermutacaoRandomica::permut(ordem.data(), 20);
  std::string esperada = "Desordenado : ";
  for (int i = 1; i <= 20; ++i)
    esperada += std::to_string(ordem[i]) + " ";

  // Rewinds the clock so that the program draws from the same readings as the expected shuffle
  // above.
  RelogioParado::microssegundo = 0;
  std::string nome = "./sorttrial";
  // Laid out as `main` receives it, with a null after the last argument. `argv` needs writable
  // characters, hence the local string `nome`.
  char* argv[] = {nome.data(), nullptr};
  std::istringstream entrada("5\n");
  std::ostringstream saida;
  const int status = TestaOrdenacaoParcial::executaPrograma(1, argv, entrada, saida);
  cap4::PermutacaoRandomica::usaPlataforma(nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(linhas(saida.str()).at(0), esperada);
  // The clock's shuffle is not the one of any seed's replay that starts at second 0.
  EXPECT_NE(esperada, embaralhadoDaSemente(0));
}

TEST(Sorttrial, TheExtremeSeedsRun) {
  for (const char* semente : {"0", "4294967295"}) {
    SCOPED_TRACE(semente);
    // This k has no newline after it, so the number ends at the end of the input. With k = 20 the
    // whole heap line must be descending.
    const teste::Resultado r = rodaSorttrial("20", {"--semente", semente});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> l = linhas(r.saida);
    ASSERT_EQ(l.size(), 14u);
    // `stoul` is wide enough on every platform: `unsigned long` has at least 32 bits, and
    // 4294967295 is the largest 32-bit value.
    EXPECT_EQ(l[0], embaralhadoDaSemente(static_cast<std::uint32_t>(std::stoul(semente))));
    EXPECT_EQ(l[11], "20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 ");
  }
}

TEST(Sorttrial, BadOptionsGetOneLineAndStatusOneBeforeAnythingElse) {
  const std::string sementeRuim = "Erro: --semente deve ser um inteiro entre 0 e 4294967295\n";
  // The numbers go one past the limit and past 64 bits. A bad seed is an error even after a good
  // one, and in the last case the unknown option wins because it comes before `--help`.
  const std::pair<std::vector<std::string>, std::string> casos[] = {
      {{"--semente", "abc"}, sementeRuim},
      {{"--semente", "-1"}, sementeRuim},
      {{"--semente", "4294967296"}, sementeRuim},
      {{"--semente", "99999999999999999999"}, sementeRuim},
      {{"--semente", ""}, sementeRuim},
      {{"--semente", "+5"}, sementeRuim},
      {{"--semente", " 5"}, sementeRuim},
      {{"--semente", "5x"}, sementeRuim},
      {{"--semente"}, sementeRuim},
      {{"--semente="}, sementeRuim},
      {{"--semente=abc"}, sementeRuim},
      {{"--semente", "42", "--semente", "x"}, sementeRuim},
      {{"-x"}, "Erro: opcao desconhecida: -x\n"},
      {{"--semente42"}, "Erro: opcao desconhecida: --semente42\n"},
      {{"--HELP"}, "Erro: opcao desconhecida: --HELP\n"},
      {{"-"}, "Erro: opcao desconhecida: -\n"},
      {{"-x", "--help"}, "Erro: opcao desconhecida: -x\n"},
  };
  for (const auto& [argumentos, linha] : casos) {
    SCOPED_TRACE(argumentos.front() + " ... " + argumentos.back());
    const teste::Resultado r = rodaSorttrial("5\n", argumentos);
    // Compares the whole output, so a shuffle or a prompt written before the error would fail
    // here.
    EXPECT_EQ(r.saida, linha);
    EXPECT_EQ(r.status, 1);
  }
}

TEST(Sorttrial, HelpIsWrittenAndNothingRuns) {
  const teste::Resultado r = rodaSorttrial("5\n", {"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida.rfind("Uso: ./sorttrial [--semente S]\n", 0), 0u) << r.saida;
  EXPECT_EQ(r.saida.find("Desordenado"), std::string::npos);
  EXPECT_NE(r.saida.find("--semente S"), std::string::npos);
  EXPECT_NE(r.saida.find("Status de saida:"), std::string::npos);
  // Help wins over what follows it: the unknown `-x` after `--help` is not reported, unlike `-x`
  // before it. A valid seed or a stray argument ahead of it changes nothing.
  for (const std::vector<std::string>& argumentos :
       {std::vector<std::string>{"-h"}, std::vector<std::string>{"--semente", "3", "-h"},
        std::vector<std::string>{"extra", "--help", "-x"}}) {
    const teste::Resultado outra = rodaSorttrial("5\n", argumentos);
    EXPECT_EQ(outra.saida, r.saida);
    EXPECT_EQ(outra.status, 0);
  }
  // `MAN_DIR` must be a string literal, since it is joined to the file name at compile time.
  teste::verificaManual(r.saida, MAN_DIR "/sorttrial.1", "sorttrial");
}

}  // namespace
