// ordenaParcial and selecionaNesimo against std::sort: every element type of the benchmarks, with
// std::less<> (the vectorized path where the build has it) and with a lambda (the generic path),
// over the named input shapes; every k of small ranges; move-only elements; the counted worst
// cases under an adversary that fixes keys as it is asked; and comparators that are no strict
// weak order, after which the range must still hold its elements and the memory around it be
// untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "partialsort/OrdenaParcial.h"
#include "tests/support/FormasDeEntrada.h"

namespace {

namespace op = cap4_ordenacaointerna;
using teste::Forma;

const Forma formas[] = {Forma::aleatoria, Forma::crescente,       Forma::decrescente,
                        Forma::iguais,    Forma::poucasChaves,    Forma::tubos,
                        Forma::serra,     Forma::matadorMediana3, Forma::metadeOrdenada};

template <class T>
T deChave(int chave) {
  if constexpr (std::is_same<T, std::string>::value) {
    return "k" + std::to_string(chave);
  } else if constexpr (std::is_floating_point<T>::value) {
    return static_cast<T>(chave) * static_cast<T>(0.5) - 1000;
  } else {
    return static_cast<T>(static_cast<std::uint64_t>(chave) * 2654435761u);
  }
}

template <class T>
std::vector<T> valores(Forma forma, int n, std::uint32_t semente) {
  std::vector<T> v;
  for (int chave : teste::geraChaves(forma, n, semente))
    v.push_back(deChave<T>(chave));
  return v;
}

// What ordenaParcial must leave for k, given the input sorted; "" when it does.
template <class T, class Menor>
std::string confereOrdenaParcial(const std::vector<T>& esperado, std::vector<T> saida, int k,
                                 Menor menor) {
  for (int i = 0; i < k; ++i)
    if (menor(saida[i], esperado[i]) || menor(esperado[i], saida[i]))
      return "prefix differs at " + std::to_string(i);
  std::sort(saida.begin(), saida.end(), menor);
  for (std::size_t i = 0; i < saida.size(); ++i)
    if (menor(saida[i], esperado[i]) || menor(esperado[i], saida[i])) return "not a permutation";
  return "";
}

template <class T, class Menor>
std::string confereSeleciona(const std::vector<T>& esperado, const std::vector<T>& saida, int k,
                             Menor menor) {
  const auto n = static_cast<int>(saida.size());
  if (menor(saida[k], esperado[k]) || menor(esperado[k], saida[k])) return "wrong element";
  for (int i = 0; i < k; ++i)
    if (menor(saida[k], saida[i])) return "a greater one before it at " + std::to_string(i);
  for (int i = k + 1; i < n; ++i)
    if (menor(saida[i], saida[k])) return "a lesser one after it at " + std::to_string(i);
  std::vector<T> ordenada = saida;
  std::sort(ordenada.begin(), ordenada.end(), menor);
  for (int i = 0; i < n; ++i)
    if (menor(ordenada[i], esperado[i]) || menor(esperado[i], ordenada[i]))
      return "not a permutation";
  return "";
}

std::vector<int> valoresDeK(int n) {
  std::vector<int> ks = {0,      1,          2,      10,    100,   1000, n / 100,
                         n / 16, n / 16 + 1, n / 10, n / 2, n - 1, n};
  ks.erase(std::remove_if(ks.begin(), ks.end(), [n](int k) { return k < 0 || k > n; }), ks.end());
  return ks;
}

// One behaviour, every type and both paths.
template <class T>
class OrdenaParcialTipos : public ::testing::Test {};
using Tipos =
    ::testing::Types<int, double, std::uint64_t, std::string, float, long long, unsigned, short>;
struct NomeDoTipo {
  template <class T>
  static std::string GetName(int i) {
    const char* nomes[] = {"int",   "double",   "uint64",   "string",
                           "float", "longlong", "unsigned", "short"};
    return nomes[i];
  }
};
TYPED_TEST_SUITE(OrdenaParcialTipos, Tipos, NomeDoTipo);

template <class T, class Menor>
void confereFormas(Menor menor) {
  for (int n : {0, 1, 2, 3, 17, 100, 1000, 6000})
    for (Forma forma : formas) {
      const std::uint32_t semente = 77u * static_cast<std::uint32_t>(n) + 3;
      const std::vector<T> entrada = valores<T>(forma, n, semente);
      std::vector<T> esperado = entrada;
      std::sort(esperado.begin(), esperado.end(), menor);
      for (int k : valoresDeK(n)) {
        SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                     " k=" + std::to_string(k) + " seed=" + std::to_string(semente));
        std::vector<T> v = entrada;
        op::ordenaParcial(v.begin(), v.begin() + k, v.end(), menor);
        EXPECT_EQ(confereOrdenaParcial(esperado, v, k, menor), "");
        if (k < n) {
          v = entrada;
          op::selecionaNesimo(v.data(), v.data() + k, v.data() + n, menor);
          EXPECT_EQ(confereSeleciona(esperado, v, k, menor), "");
        }
      }
    }
}

TYPED_TEST(OrdenaParcialTipos, MatchesStdSortOnEveryShape) {
  using T = TypeParam;
  confereFormas<T>(std::less<>());
  confereFormas<T>(std::greater<T>());
  confereFormas<T>([](const T& a, const T& b) { return a < b; });
}

TYPED_TEST(OrdenaParcialTipos, EveryKOfSmallRanges) {
  using T = TypeParam;
  std::mt19937 gerador(20261222);
  for (int n = 0; n <= 40; ++n)
    for (int repeticao = 0; repeticao < 3; ++repeticao) {
      std::vector<T> entrada;
      for (int i = 0; i < n; ++i)
        entrada.push_back(deChave<T>(static_cast<int>(gerador() % (repeticao == 0 ? 4 : 1000))));
      std::vector<T> esperado = entrada;
      std::sort(esperado.begin(), esperado.end());
      for (int k = 0; k <= n; ++k) {
        SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
        std::vector<T> v = entrada;
        op::ordenaParcial(v.begin(), v.begin() + k, v.end());
        EXPECT_EQ(confereOrdenaParcial(esperado, v, k, std::less<>()), "");
        v = entrada;
        op::selecionaNesimo(v.begin(), v.begin() + k, v.end(), std::less<>());
        if (k < n) {
          EXPECT_EQ(confereSeleciona(esperado, v, k, std::less<>()), "");
        } else {
          EXPECT_EQ(v, entrada);  // nesimo == ultimo does nothing
        }
      }
    }
}

TEST(OrdenaParcial, MoveOnlyElements) {
  std::mt19937 gerador(5);
  for (int n : {1, 30, 3000}) {
    std::vector<std::unique_ptr<int>> v;
    for (int i = 0; i < n; ++i)
      v.push_back(std::make_unique<int>(static_cast<int>(gerador() % 100)));
    auto menor = [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) {
      return *a < *b;
    };
    op::ordenaParcial(v.begin(), v.begin() + n / 2, v.end(), menor);
    ASSERT_TRUE(std::all_of(v.begin(), v.end(), [](const auto& p) { return p != nullptr; }));
    EXPECT_TRUE(std::is_sorted(v.begin(), v.begin() + n / 2, menor));
    for (int i = n / 2; i < n && n / 2 > 0; ++i) {
      EXPECT_FALSE(menor(v[static_cast<std::size_t>(i)], v[n / 2 - 1]));
    }
    op::selecionaNesimo(v.begin(), v.begin() + n / 3, v.end(), menor);
    ASSERT_TRUE(std::all_of(v.begin(), v.end(), [](const auto& p) { return p != nullptr; }));
    for (int i = 0; i < n / 3; ++i) {
      EXPECT_FALSE(menor(v[n / 3], v[static_cast<std::size_t>(i)]));
    }
  }
}

// The adversary fixes a key only when two unfixed ones meet, so the comparisons asked decide the
// input; every answer stays consistent with the keys it ends with.
TEST(OrdenaParcial, CountedBoundsUnderAnAdaptiveAdversary) {
  for (int n : {50, 1000, 20000, 200000})
    for (int k : {1, 2, 10, n / 100, n / 16, n / 10, n / 2, n - 1, n}) {
      if (k < 1 || k > n) continue;
      SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
      for (bool seleciona : {false, true}) {
        if (seleciona && k == n) continue;
        teste::Adversario adversario(n);
        auto menor = [&adversario](int a, int b) { return adversario.compara(a, b) < 0; };
        std::vector<int> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
          v[static_cast<std::size_t>(i)] = i;
        if (seleciona) {
          op::selecionaNesimo(v.begin(), v.begin() + k, v.end(), menor);
          EXPECT_LE(adversario.comparacoes, op::limiteComparacoesSeleciona(n));
        } else {
          op::ordenaParcial(v.begin(), v.begin() + k, v.end(), menor);
          EXPECT_LE(adversario.comparacoes, op::limiteComparacoesOrdenaParcial(n, k));
        }
        // The result is right for the keys the adversary fixed.
        std::vector<int> chaves, fixadas;
        for (int id : v)
          chaves.push_back(adversario.chave(id));
        for (int id = 0; id < n; ++id)
          fixadas.push_back(adversario.chave(id));
        std::sort(fixadas.begin(), fixadas.end());
        const auto kk = static_cast<std::size_t>(k);
        if (seleciona) {
          EXPECT_EQ(chaves[kk], fixadas[kk]);
        } else {
          EXPECT_TRUE(std::equal(chaves.begin(), chaves.begin() + k, fixadas.begin()));
        }
      }
    }
}

// The fallbacks on their own, where the plain path rarely reaches them.
TEST(OrdenaParcial, FallbacksKeepTheirBounds) {
  for (int n : {10, 49, 1000, 50000}) {
    for (int alvo : {0, n / 3, n - 1}) {
      teste::Adversario adversario(n);
      auto menor = [&adversario](int a, int b) { return adversario.compara(a, b) < 0; };
      std::vector<int> v(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = i;
      op::detalhe::selecionaMedianas(v.begin(), v.begin() + alvo, v.end(), menor);
      EXPECT_LE(adversario.comparacoes, op::detalhe::comparacoesMedianas(n)) << "n=" << n;
    }
    teste::Adversario adversario(n);
    auto menor = [&adversario](int a, int b) { return adversario.compara(a, b) < 0; };
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      v[static_cast<std::size_t>(i)] = i;
    op::detalhe::ordenaPorHeap(v.begin(), v.end(), menor);
    EXPECT_LE(adversario.comparacoes, op::detalhe::comparacoesHeapsort(n)) << "n=" << n;
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [&adversario](int a, int b) {
      return adversario.chave(a) < adversario.chave(b);
    }));
  }
}

// Faulty orders: the range sits between guard values in one allocation of its exact size (so the
// sanitizers see any access past it), the call ends, the guards are intact and the elements are
// the same.
template <class T, class Menor>
void confereSeguranca(std::vector<T> entrada, int k, Menor menor, bool seleciona) {
  const T guarda = deChave<T>(-12345);
  const auto n = entrada.size();
  std::vector<T> v(n + 2, guarda);
  std::copy(entrada.begin(), entrada.end(), v.begin() + 1);
  if (seleciona) {
    op::selecionaNesimo(v.begin() + 1, v.begin() + 1 + k, v.end() - 1, menor);
  } else {
    op::ordenaParcial(v.begin() + 1, v.begin() + 1 + k, v.end() - 1, menor);
  }
  auto igual = [](const T& a, const T& b) {
    if constexpr (std::is_floating_point<T>::value) {
      return (std::isnan(a) && std::isnan(b)) || a == b;
    } else {
      return a == b;
    }
  };
  EXPECT_TRUE(igual(v.front(), guarda) && igual(v.back(), guarda));
  std::vector<T> depois(v.begin() + 1, v.end() - 1);
  auto total = [](const T& a, const T& b) {
    if constexpr (std::is_floating_point<T>::value) {
      if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
    }
    return a < b;
  };
  std::sort(entrada.begin(), entrada.end(), total);
  std::sort(depois.begin(), depois.end(), total);
  EXPECT_TRUE(std::equal(entrada.begin(), entrada.end(), depois.begin(), igual));
}

TEST(OrdenaParcial, FaultyComparatorsKeepTheElementsAndTheBounds) {
  std::mt19937 gerador(99);
  for (int n : {2, 20, 300, 5000, 60000})
    for (int k : {1, n / 7 + 1, n / 2, n}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
      std::vector<int> inteiros;
      std::vector<double> reais;
      for (int i = 0; i < n; ++i) {
        inteiros.push_back(static_cast<int>(gerador() % 50));
        reais.push_back(gerador() % 4 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                           : static_cast<double>(gerador() % 50));
      }
      std::mt19937 moeda(static_cast<std::uint32_t>(n + k));
      long long perguntas = 0;
      auto aleatorio = [&moeda, &perguntas](int, int) { return ++perguntas, moeda() % 2 == 0; };
      auto sempre = [&perguntas](int, int) { return ++perguntas, true; };
      auto naoEstrito = [&perguntas](int a, int b) { return ++perguntas, a <= b; };
      auto nanLambda = [](double a, double b) { return a < b; };
      for (bool seleciona : {false, true}) {
        if (seleciona && k == n) continue;
        const long long limite = seleciona ? op::limiteComparacoesSeleciona(n)
                                           : op::limiteComparacoesOrdenaParcial(n, k);
        perguntas = 0;
        confereSeguranca(inteiros, k, aleatorio, seleciona);
        EXPECT_LE(perguntas, limite);
        perguntas = 0;
        confereSeguranca(inteiros, k, sempre, seleciona);
        EXPECT_LE(perguntas, limite);
        perguntas = 0;
        confereSeguranca(inteiros, k, naoEstrito, seleciona);
        EXPECT_LE(perguntas, limite);
        confereSeguranca(reais, k, std::less<>(), seleciona);
        confereSeguranca(reais, k, nanLambda, seleciona);
      }
    }
}

// On the vectorized path (and with std::less<> on the generic one) NaN keys go last, the numbers
// before them in order.
TEST(OrdenaParcial, NaNKeysGoLastOnTheVectorizedPath) {
  if (!op::detalhe::vetorizavel<double*, std::less<>>()) GTEST_SKIP() << "built without Highway";
  std::mt19937 gerador(7);
  for (int n : {10, 1000, 30000}) {
    std::vector<double> v;
    std::vector<double> numeros;
    for (int i = 0; i < n; ++i) {
      const double x = gerador() % 3 == 0 ? std::nan("") : static_cast<double>(gerador() % 500);
      v.push_back(x);
      if (!std::isnan(x)) numeros.push_back(x);
    }
    for (bool crescente : {true, false}) {
      std::vector<double> w = v;
      if (crescente) {
        op::ordenaParcial(w.begin(), w.end(), w.end(), std::less<>());
        std::sort(numeros.begin(), numeros.end());
      } else {
        op::ordenaParcial(w.begin(), w.end(), w.end(), std::greater<double>());
        std::sort(numeros.begin(), numeros.end(), std::greater<double>());
      }
      EXPECT_TRUE(std::equal(numeros.begin(), numeros.end(), w.begin()));
      EXPECT_TRUE(std::all_of(w.begin() + static_cast<std::ptrdiff_t>(numeros.size()), w.end(),
                              [](double x) { return std::isnan(x); }));
    }
  }
}

TEST(OrdenaParcial, BoundsAreLinearAndWithinNLogK) {
  for (long long n : {1000LL, 1000000LL, 100000000LL}) {
    EXPECT_LE(op::limiteComparacoesSeleciona(n), 120 * n);
    for (long long k : {2LL, 100LL, n / 10, n})
      EXPECT_LE(op::limiteComparacoesOrdenaParcial(n, k), 260 * n * op::bitsDe(k)) << n << " " << k;
  }
}

}  // namespace
