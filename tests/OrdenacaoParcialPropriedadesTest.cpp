// Every partial sort over many sizes, input shapes and k, checked against std::sort of the keys:
// the k smallest in order, nothing lost where a permutation is promised, and no slot outside the
// array touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "items/MeuItem.h"
#include "tests/support/MetodosParciais.h"

namespace {

using cap4::Item;
using cap4::MeuItem;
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

// An item array with a guard slot on each side: v[-1] and v[n+1] must never change, and v[0]
// starts out holding a guard too.
struct ArranjoGuardado {
  explicit ArranjoGuardado(const std::vector<int>& chaves)
      : n(static_cast<int>(chaves.size())), slots(chaves.size() + 3) {
    for (int chave : chaves)
      donos.push_back(std::make_unique<MeuItem>(chave));
    for (int i = 0; i < 3; ++i)
      guardas.push_back(std::make_unique<MeuItem>(-1));
    v = slots.data() + 1;
    v[-1] = guardas[0].get();
    v[0] = guardas[1].get();
    for (int i = 1; i <= n; ++i)
      v[i] = donos[static_cast<std::size_t>(i - 1)].get();
    v[n + 1] = guardas[2].get();
    original = slots;
  }
  Item<int>* antes(int i) const { return original[static_cast<std::size_t>(i + 1)]; }

  int n;
  std::vector<std::unique_ptr<MeuItem>> donos, guardas;
  std::vector<Item<int>*> slots, original;
  Item<int>** v;
};

void verifica(const MetodoParcial& m, const std::vector<int>& chaves, int k) {
  ArranjoGuardado a(chaves);
  const int n = a.n;
  m.metodo(a.v, n, k);
  Item<int>** v = a.v;

  ASSERT_EQ(v[-1], a.antes(-1)) << "guard before slot 0 written";
  ASSERT_EQ(v[n + 1], a.antes(n + 1)) << "guard after slot n written";
  if (n < 1 || k < 1) {
    ASSERT_EQ(a.slots, a.original) << "a call outside the contract changed the array";
    return;
  }
  const int kk = std::min(k, n);
  auto posicao = [&](int i) { return m.resultadoNoFim ? n - i + 1 : i; };  // of the i-th least

  std::vector<int> ordenadas = chaves;
  std::sort(ordenadas.begin(), ordenadas.end());
  std::vector<Item<int>*> menores;
  for (int i = 1; i <= kk; ++i) {
    ASSERT_EQ(v[posicao(i)]->recuperaChave(), ordenadas[static_cast<std::size_t>(i - 1)])
        << "rank " << i;
    menores.push_back(v[posicao(i)]);
  }
  std::sort(menores.begin(), menores.end());
  ASSERT_EQ(std::adjacent_find(menores.begin(), menores.end()), menores.end())
      << "one item stands twice among the k smallest";

  if (m.mantemPermutacao) {
    std::vector<Item<int>*> depois(v + 1, v + n + 1), inicial(v + 1, v + n + 1);
    for (int i = 1; i <= n; ++i)
      inicial[static_cast<std::size_t>(i - 1)] = a.antes(i);
    std::sort(depois.begin(), depois.end());
    std::sort(inicial.begin(), inicial.end());
    ASSERT_EQ(depois, inicial) << "not a permutation of the input";
  } else {
    for (int i = kk + 2; i <= n; ++i)
      ASSERT_EQ(v[i], a.antes(i)) << "slot " << i << " changed";
  }
  if (m.resultadoNoFim) {
    for (int s = 2; s <= n - kk; ++s)
      ASSERT_LE(v[s / 2]->compara(v[s]), 0) << "heap order broken at slot " << s;
  }
  if (!m.usaSlot0) {
    ASSERT_EQ(v[0], a.antes(0)) << "slot 0 written";
  } else if (n >= 2) {
    ASSERT_EQ(v[0], a.antes(n)) << "the last sentinel is the item of slot n";
  }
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
        verifica(m, chaves, k);
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST_P(PropriedadesParciais, NegativeCountsTouchNothing) {
  ArranjoGuardado a({});
  GetParam().metodo(a.v, -1, 3);
  GetParam().metodo(a.v, -5, -5);
  EXPECT_EQ(a.slots, a.original);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, PropriedadesParciais,
                         testing::ValuesIn(teste::metodosParciais),
                         [](const testing::TestParamInfo<MetodoParcial>& info) {
                           return std::string(info.param.nome);
                         });

}  // namespace
