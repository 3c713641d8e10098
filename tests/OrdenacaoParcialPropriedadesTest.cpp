// Every partial sort over many sizes, input shapes and k, checked against std::sort of the keys:
// the k smallest in order, nothing lost where a permutation is promised, and no slot outside the
// array touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FormasDeEntrada.h"
#include "tests/support/MetodosParciais.h"
#include "tests/support/VerificaParcial.h"

namespace {

using teste::MetodoParcial;

using teste::Forma;

const Forma formas[] = {Forma::aleatoria,    Forma::crescente, Forma::decrescente, Forma::iguais,
                        Forma::poucasChaves, Forma::tubos,     Forma::serra};

class PropriedadesParciais : public testing::TestWithParam<MetodoParcial> {};

TEST_P(PropriedadesParciais, KSmallestInOrderNothingLostNothingOutsideTouched) {
  const MetodoParcial& m = GetParam();
  const int tamanhos[] = {0, 1, 2, 3, 4, 5, 7, 8, 16, 31, 100, 255, 1000, 2500};
  for (int n : tamanhos) {
    for (Forma forma : formas) {
      const unsigned semente = 1000u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
      const std::vector<int> chaves = teste::geraChaves(forma, n, semente);
      for (int k : {1, 2, n / 2, n - 1, n, n + 1, n + 7, 0, -3}) {
        SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                     " k=" + std::to_string(k) + " seed=" + std::to_string(semente));
        ASSERT_EQ(teste::verificaParcial(m, chaves, k), "");
      }
    }
  }
}

TEST_P(PropriedadesParciais, NegativeCountsTouchNothing) {
  teste::ArranjoGuardado a({});
  GetParam().itens(a.v, -1, 3);
  GetParam().itens(a.v, -5, -5);
  EXPECT_TRUE(a.intacto());
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, PropriedadesParciais,
                         testing::ValuesIn(teste::metodosParciais),
                         [](const testing::TestParamInfo<MetodoParcial>& info) {
                           return std::string(info.param.nome);
                         });

}  // namespace
