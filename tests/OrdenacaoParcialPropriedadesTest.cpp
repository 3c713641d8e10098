// Every partial sort over many sizes, input shapes and k, checked against std::sort of the keys:
// the k smallest in order, nothing lost where a permutation is promised, and no slot outside the
// array touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "items/MeuItem.h"
#include "tests/support/MetodosParciais.h"
#include "tests/support/VerificaParcial.h"

namespace {

using teste::MetodoParcial;

enum class Forma { aleatoria, crescente, decrescente, iguais, poucosDistintos, tubos, serra };

const Forma formas[] = {Forma::aleatoria,       Forma::crescente, Forma::decrescente, Forma::iguais,
                        Forma::poucosDistintos, Forma::tubos,     Forma::serra};

const char* nomeDa(Forma f) {
  switch (f) {
    case Forma::aleatoria:
      return "random";
    case Forma::crescente:
      return "ascending";
    case Forma::decrescente:
      return "descending";
    case Forma::iguais:
      return "all equal";
    case Forma::poucosDistintos:
      return "few distinct";
    case Forma::tubos:
      return "organ pipe";
    case Forma::serra:
      return "sawtooth";
  }
  return "?";
}

std::vector<int> geraChaves(Forma forma, int n, unsigned semente) {
  std::mt19937 gerador(semente);
  std::vector<int> chaves(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    switch (forma) {
      case Forma::aleatoria:
        chaves[i] = static_cast<int>(gerador() % 1000000);
        break;
      case Forma::crescente:
        chaves[i] = i;
        break;
      case Forma::decrescente:
        chaves[i] = n - i;
        break;
      case Forma::iguais:
        chaves[i] = 7;
        break;
      case Forma::poucosDistintos:
        chaves[i] = static_cast<int>(gerador() % 4);
        break;
      case Forma::tubos:
        chaves[i] = i < n / 2 ? i : n - i;
        break;
      case Forma::serra:
        chaves[i] = i % 16;
        break;
    }
  }
  return chaves;
}

class PropriedadesParciais : public testing::TestWithParam<MetodoParcial> {};

TEST_P(PropriedadesParciais, KSmallestInOrderNothingLostNothingOutsideTouched) {
  const MetodoParcial& m = GetParam();
  const int tamanhos[] = {0, 1, 2, 3, 4, 5, 7, 8, 16, 31, 100, 255, 1000, 2500};
  for (int n : tamanhos) {
    for (Forma forma : formas) {
      const unsigned semente = 1000u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
      const std::vector<int> chaves = geraChaves(forma, n, semente);
      for (int k : {1, 2, n / 2, n - 1, n, n + 1, n + 7, 0, -3}) {
        SCOPED_TRACE(std::string(nomeDa(forma)) + " n=" + std::to_string(n) +
                     " k=" + std::to_string(k) + " seed=" + std::to_string(semente));
        ASSERT_EQ(teste::verificaParcial(m, chaves, k), "");
      }
    }
  }
}

TEST_P(PropriedadesParciais, NegativeCountsTouchNothing) {
  teste::ArranjoGuardado a({});
  GetParam().metodo(a.v, -1, 3);
  GetParam().metodo(a.v, -5, -5);
  EXPECT_TRUE(a.intacto());
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, PropriedadesParciais,
                         testing::ValuesIn(teste::metodosParciais),
                         [](const testing::TestParamInfo<MetodoParcial>& info) {
                           return std::string(info.param.nome);
                         });

}  // namespace
