#include "ordenacaointerna/permutation/PermutacaoRandomica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"

namespace {

using cap4::Item;
using cap4::MeuItem;
using cap4::PermutacaoRandomica;

// A platform held still by the test: the clock reads `segundos` and `microssegundos` (which
// advance by `passo` microseconds per reading), `semeia` records its seeds, and `sorteia` gives
// the scripted draws in turn, or the real generator's when there is no script.
struct Falsa {
  static inline long segundos = 0, microssegundos = 0, passo = 0;
  static inline std::vector<unsigned> sementes;
  static inline std::vector<int> sorteios;
  static inline std::size_t proximo = 0;

  static void relogio(long& s, long& us) {
    s = segundos;
    us = microssegundos;
    microssegundos += passo;
  }
  static void semeia(unsigned semente) {
    sementes.push_back(semente);
    std::srand(semente);
  }
  static int sorteia() { return sorteios.empty() ? std::rand() : sorteios.at(proximo++); }
};

class PermutacaoRandomicaTest : public testing::Test {
 protected:
  void SetUp() override {
    Falsa::segundos = 1766361600;
    Falsa::microssegundos = 123456;
    Falsa::passo = 0;
    Falsa::sementes.clear();
    Falsa::sorteios.clear();
    Falsa::proximo = 0;
    PermutacaoRandomica::usaPlataforma(&falsa);
  }
  void TearDown() override { PermutacaoRandomica::usaPlataforma(nullptr); }

  static constexpr PermutacaoRandomica::Plataforma falsa{&Falsa::relogio, &Falsa::semeia,
                                                         &Falsa::sorteia};
};

TEST_F(PermutacaoRandomicaTest, Rand0a1DependsOnlyOnTheClockReading) {
  const double primeira = PermutacaoRandomica::rand0a1();
  const double segunda = PermutacaoRandomica::rand0a1();
  EXPECT_EQ(primeira, segunda);
  EXPECT_GE(primeira, 0.0);
  EXPECT_LE(primeira, 1.0);
  const unsigned semente = 1766361600u + 123456u;
  EXPECT_EQ(Falsa::sementes, (std::vector<unsigned>{semente, semente}));
}

TEST_F(PermutacaoRandomicaTest, TheSeedWrapsModulo2To32) {
  Falsa::segundos = 4294967295L;  // 2^32 - 1
  Falsa::microssegundos = 3;
  PermutacaoRandomica::rand0a1();
  EXPECT_EQ(Falsa::sementes, (std::vector<unsigned>{2u}));
}

TEST_F(PermutacaoRandomicaTest, DrawsOfZeroAndRandMaxGiveTheEndsExactly) {
  Falsa::sorteios = {0, 2147483647, 1073741824};
  EXPECT_EQ(PermutacaoRandomica::rand0a1(), 0.0);
  EXPECT_EQ(PermutacaoRandomica::rand0a1(), 1.0);
  EXPECT_EQ(PermutacaoRandomica::rand0a1(), 1073741824 / 2147483647.0);
}

TEST_F(PermutacaoRandomicaTest, ScriptedDrawsGiveAKnownOrder) {
  // i = 4: r = 1.0, so j = i; i = 3: r = 0, j = 1; i = 2: r just under 0.5, j = 1.
  Falsa::sorteios = {2147483647, 0, 1073741823};
  int v[] = {99, 1, 2, 3, 4};
  PermutacaoRandomica::permut(v, 4);
  EXPECT_EQ((std::array<int, 5>{v[0], v[1], v[2], v[3], v[4]}),
            (std::array<int, 5>{99, 2, 3, 1, 4}));
  EXPECT_EQ(Falsa::proximo, 3u);

  // r just under 1 at every step: j = i each time, and nothing moves.
  Falsa::sorteios = {2147483646, 2147483646, 2147483646, 2147483646};
  Falsa::proximo = 0;
  char letras[] = "#abcde";
  PermutacaoRandomica::permut(letras, 5);
  EXPECT_STREQ(letras, "#abcde");
}

TEST_F(PermutacaoRandomicaTest, EveryOverloadKeepsAPermutationAndSlotZero) {
  Falsa::passo = 7;
  char letras[] = "#abcde";
  PermutacaoRandomica::permut(letras, 5);
  EXPECT_EQ(letras[0], '#');
  std::string corpo(letras + 1);
  std::sort(corpo.begin(), corpo.end());
  EXPECT_EQ(corpo, "abcde");

  int numeros[21] = {-1};
  for (int i = 1; i <= 20; ++i)
    numeros[i] = i;
  PermutacaoRandomica::permut(numeros, 20);
  EXPECT_EQ(numeros[0], -1);
  std::sort(numeros + 1, numeros + 21);
  for (int i = 1; i <= 20; ++i)
    EXPECT_EQ(numeros[i], i);

  std::vector<std::unique_ptr<MeuItem>> donos;
  std::vector<Item<int>*> itens{nullptr};
  for (int i = 1; i <= 20; ++i) {
    donos.push_back(std::make_unique<MeuItem>(i));
    itens.push_back(donos.back().get());
  }
  std::vector<Item<int>*> antes = itens;
  PermutacaoRandomica::permut(itens.data(), 20);
  EXPECT_EQ(itens[0], nullptr);
  std::sort(itens.begin() + 1, itens.end());
  std::sort(antes.begin() + 1, antes.end());
  EXPECT_EQ(itens, antes);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(donos[i]->recuperaChave(), i + 1);
  EXPECT_EQ(Falsa::sementes.size(), 4u + 19u + 19u);
}

TEST_F(PermutacaoRandomicaTest, CountsOfOneOrLessDrawNothing) {
  for (int n : {1, 0, -4}) {
    int v[] = {7, 8, 9};
    PermutacaoRandomica::permut(v, n);
    char c[] = "xyz";
    PermutacaoRandomica::permut(c, n);
    Item<int>* itens[2] = {nullptr, nullptr};
    PermutacaoRandomica::permut(itens, n);
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{7, 8, 9}));
    EXPECT_STREQ(c, "xyz");
  }
  EXPECT_TRUE(Falsa::sementes.empty());
}

// Draws within one shuffle come from neighbouring clock readings, so they are far from
// independent; what holds is that every element can end in every slot, slot n included.
TEST_F(PermutacaoRandomicaTest, EverySlotTakesPartOverManyClockReadings) {
  Falsa::passo = 1;
  constexpr int n = 5;
  int vezes[n + 1][n + 1] = {};  // vezes[element][slot]
  for (int rodada = 0; rodada < 3000; ++rodada) {
    Falsa::microssegundos = rodada * 97L;
    int v[n + 1] = {0, 1, 2, 3, 4, 5};
    PermutacaoRandomica::permut(v, n);
    for (int s = 1; s <= n; ++s)
      ++vezes[v[s]][s];
  }
  for (int e = 1; e <= n; ++e)
    for (int s = 1; s <= n; ++s)
      EXPECT_GT(vezes[e][s], 0) << "element " << e << ", slot " << s;
}

// The fixed clock seeds srand with semente, semente + 1, ... and so draws what srand and rand give
// for those seeds; the same semente replays the same shuffle, another gives another.
TEST(PermutacaoRandomicaSemente, ReplaysTheDrawsOfConsecutiveSeeds) {
  for (std::uint32_t semente : {42u, 4294967294u}) {
    SCOPED_TRACE(semente);
    PermutacaoRandomica::usaSemente(semente);
    std::vector<double> sorteadas(3);
    std::generate(sorteadas.begin(), sorteadas.end(), &PermutacaoRandomica::rand0a1);
    std::vector<double> esperadas(3);
    for (std::uint32_t i = 0; i < 3; ++i) {
      std::srand(semente + i);  // wraps past 2^32 - 1 as the seed does
      esperadas[i] = std::rand() / 2147483647.0;
    }
    EXPECT_EQ(sorteadas, esperadas);
  }

  auto embaralhaCom = [](std::uint32_t semente) {
    PermutacaoRandomica::usaSemente(semente);
    std::array<int, 21> v{};
    for (int i = 0; i <= 20; ++i)
      v[static_cast<std::size_t>(i)] = i;
    PermutacaoRandomica::permut(v.data(), 20);
    return v;
  };
  EXPECT_EQ(embaralhaCom(42), embaralhaCom(42));
  EXPECT_NE(embaralhaCom(42), embaralhaCom(43));
  PermutacaoRandomica::usaPlataforma(nullptr);
}

TEST(PermutacaoRandomicaDemonstration, PrintsEachKeyOnce) {
  std::ostringstream capturada;
  std::streambuf* anterior = std::cout.rdbuf(capturada.rdbuf());
  PermutacaoRandomica::main();
  std::cout.rdbuf(anterior);

  const std::string linha = capturada.str();
  ASSERT_EQ(linha.back(), '\n');
  ASSERT_EQ(linha[linha.size() - 2], ' ');
  std::istringstream entrada(linha);
  std::vector<int> chaves;
  for (int chave; entrada >> chave;)
    chaves.push_back(chave);
  std::sort(chaves.begin(), chaves.end());
  std::vector<int> esperadas(20);
  for (int i = 0; i < 20; ++i)
    esperadas[i] = i + 1;
  EXPECT_EQ(chaves, esperadas);
}

}  // namespace
