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
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"
#include "tests/support/ConfereOrdenaParcial.h"
#include "tests/support/FormasDeEntrada.h"

namespace {

namespace op = cap4_ordenacaointerna;
using teste::Forma;

template <class T>
T deChave(int chave) {
  if constexpr (std::is_same<T, std::string>::value) {
    return "k" + std::to_string(chave);
  } else if constexpr (std::is_floating_point<T>::value) {
    return static_cast<T>(chave) * static_cast<T>(0.5) - 1000;
  } else {
    const std::uint64_t espalhada = static_cast<std::uint64_t>(chave) * 2654435761u;
    return static_cast<T>(espalhada);
  }
}

template <class T>
std::vector<T> valores(Forma forma, int n, std::uint32_t semente) {
  const std::vector<int> chaves = teste::geraChaves(forma, n, semente);
  std::vector<T> v(chaves.size());
  std::transform(chaves.begin(), chaves.end(), v.begin(), deChave<T>);
  return v;
}

std::vector<int> valoresDeK(int n) {
  std::vector<int> ks = {0,      1,          2,      10,    100,   1000, n / 100,
                         n / 16, n / 16 + 1, n / 10, n / 2, n - 1, n};
  ks.erase(std::remove_if(ks.begin(), ks.end(), [n](int k) { return k < 0 || k > n; }), ks.end());
  return ks;
}

template <class T, class Menor>
void confereFormas(Menor menor) {
  for (int n : {0, 1, 2, 3, 17, 100, 1000, 6000})
    for (Forma forma : teste::todasAsFormas) {
      const std::uint32_t semente = 77u * static_cast<std::uint32_t>(n) + 3;
      const std::vector<T> entrada = valores<T>(forma, n, semente);
      std::vector<T> esperado = entrada;
      std::sort(esperado.begin(), esperado.end(), menor);
      for (int k : valoresDeK(n)) {
        SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                     " k=" + std::to_string(k) + " seed=" + std::to_string(semente));
        std::vector<T> v = entrada;
        op::ordenaParcial(v.begin(), v.begin() + k, v.end(), menor);
        EXPECT_EQ(teste::confereOrdenaParcial(esperado, v, k, menor), "");
        if (k < n) {
          v = entrada;
          op::selecionaNesimo(v.data(), v.data() + k, v.data() + n, menor);
          EXPECT_EQ(teste::confereSeleciona(esperado, v, k, menor), "");
        }
      }
    }
}

template <class T>
void confereTodasAsFormas() {
  confereFormas<T>(std::less<>());
  confereFormas<T>(std::greater<T>());
  confereFormas<T>([](const T& a, const T& b) { return a < b; });
}

template <class T>
void confereTodoKDePequenas() {
  const std::uint32_t semente = 20261222;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  for (int n = 0; n <= 40; ++n)
    for (int repeticao = 0; repeticao < 3; ++repeticao) {
      std::vector<T> entrada;
      entrada.reserve(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i)
        entrada.push_back(deChave<T>(static_cast<int>(gerador() % (repeticao == 0 ? 4 : 1000))));
      std::vector<T> esperado = entrada;
      std::sort(esperado.begin(), esperado.end());
      for (int k = 0; k <= n; ++k) {
        SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
        std::vector<T> v = entrada;
        op::ordenaParcial(v.begin(), v.begin() + k, v.end());
        EXPECT_EQ(teste::confereOrdenaParcial(esperado, v, k, std::less<>()), "");
        v = entrada;
        op::selecionaNesimo(v.begin(), v.begin() + k, v.end(), std::less<>());
        if (k < n) {
          EXPECT_EQ(teste::confereSeleciona(esperado, v, k, std::less<>()), "");
        } else {
          EXPECT_EQ(v, entrada);  // nesimo == ultimo does nothing
        }
      }
    }
}

// One behaviour, every element type and both paths: the types of the benchmarks, and the other
// key types of the vectorized path and one it leaves to the generic path (short).
// (cppcheck sees no use of the members, which the tests reach through GetParam().)
struct TipoDeElemento {
  // cppcheck-suppress unusedStructMember
  const char* nome;
  // cppcheck-suppress unusedStructMember
  void (*formas)();  // against std::sort on the named shapes
  // cppcheck-suppress unusedStructMember
  void (*pequenas)();  // every k of small ranges
};
template <class T>
constexpr TipoDeElemento tipo(const char* nome) {
  return {nome, confereTodasAsFormas<T>, confereTodoKDePequenas<T>};
}
const TipoDeElemento tipos[] = {tipo<int>("int"),
                                tipo<double>("double"),
                                tipo<std::uint64_t>("uint64"),
                                tipo<std::string>("string"),
                                tipo<float>("float"),
                                tipo<long long>("longlong"),
                                tipo<unsigned>("unsigned"),
                                tipo<short>("short")};

void PrintTo(const TipoDeElemento& tipo, std::ostream* saida) {
  *saida << tipo.nome;
}

class PorTipo : public ::testing::TestWithParam<TipoDeElemento> {};

TEST_P(PorTipo, MatchesStdSortOnEveryShape) {
  GetParam().formas();
}

TEST_P(PorTipo, EveryKOfSmallRanges) {
  GetParam().pequenas();
}

INSTANTIATE_TEST_SUITE_P(EveryType, PorTipo, ::testing::ValuesIn(tipos),
                         [](const ::testing::TestParamInfo<TipoDeElemento>& info) {
                           return std::string(info.param.nome);
                         });

TEST(OrdenaParcial, MoveOnlyElements) {
  std::mt19937 gerador(5);
  for (int n : {1, 30, 3000}) {
    std::vector<std::unique_ptr<int>> v;
    v.reserve(static_cast<std::size_t>(n));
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
// input; every answer stays consistent with the keys it ends with. Its items come behind two of
// known keys, the greatest and then the least, so that the range is neither ascending nor
// descending from its start (else the adversary would make it sorted, and the scan for a
// monotone input would be all there is to count).
TEST(OrdenaParcial, CountedBoundsUnderAnAdaptiveAdversary) {
  for (int n : {50, 1000, 20000, 200000})
    for (int k : {1, 2, 10, n / 100, n / 16, n / 10, n / 2, n - 1, n}) {
      if (k < 1 || k > n) continue;
      SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
      for (bool seleciona : {false, true}) {
        if (seleciona && k == n) continue;
        const int maior = n - 2, menorDeTodos = n - 1;  // the ids of the known keys
        teste::Adversario adversario(n - 2);
        auto chave = [&](int id) {
          return id == maior ? n : id == menorDeTodos ? -1 : adversario.chave(id);
        };
        long long perguntas = 0;
        auto menor = [&](int a, int b) {
          ++perguntas;
          if (a >= n - 2 || b >= n - 2) return chave(a) < chave(b);
          return adversario.compara(a, b) < 0;
        };
        std::vector<int> v = {maior, menorDeTodos};
        for (int id = 0; id < n - 2; ++id)
          v.push_back(id);
        if (seleciona) {
          op::selecionaNesimo(v.begin(), v.begin() + k, v.end(), menor);
          EXPECT_LE(perguntas, op::maximoDeComparacoesSelecionaNesimo(n));
        } else {
          op::ordenaParcial(v.begin(), v.begin() + k, v.end(), menor);
          EXPECT_LE(perguntas, op::maximoDeComparacoesOrdenaParcial(n, k));
        }
        // The result is right for the keys the adversary fixed.
        std::vector<int> chaves(v.size()), fixadas;
        std::transform(v.begin(), v.end(), chaves.begin(), chave);
        for (int id = 0; id < n; ++id)
          fixadas.push_back(chave(id));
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
      op::rapido::selecionaPorMedianas(v.begin(), v.begin() + alvo, v.end(), menor);
      EXPECT_LE(adversario.comparacoes, op::nucleo::maximoDeComparacoesSelecionaLinear(n))
          << "n=" << n;
    }
    teste::Adversario adversario(n);
    auto menor = [&adversario](int a, int b) { return adversario.compara(a, b) < 0; };
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      v[static_cast<std::size_t>(i)] = i;
    op::rapido::ordenaPorHeap(v.begin(), v.end(), menor);
    EXPECT_LE(adversario.comparacoes, op::nucleo::maximoDeComparacoesTerminaComHeap(n, n))
        << "n=" << n;
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [&adversario](int a, int b) {
      return adversario.chave(a) < adversario.chave(b);
    }));
  }
}

// Faulty orders: the call ends and the range keeps its elements, twice. Once in an allocation of
// exactly its size, through pointers (the vectorized path where it applies), so that the
// sanitizers see any access outside it; once between guards that no overrun stops at, through
// vector iterators, which must be intact afterwards.
template <class T, class Menor>
void confereSeguranca(const std::vector<T>& entrada, int k, Menor menor, bool seleciona) {
  const auto n = entrada.size();
  auto chama = [&](auto primeiro, auto ultimo) {
    if (seleciona) {
      op::selecionaNesimo(primeiro, primeiro + k, ultimo, menor);
    } else {
      op::ordenaParcial(primeiro, primeiro + k, ultimo, menor);
    }
  };
  std::unique_ptr<T[]> exato(new T[n]);
  std::copy(entrada.begin(), entrada.end(), exato.get());
  chama(exato.get(), exato.get() + n);
  EXPECT_TRUE(teste::mesmosElementos(entrada, std::vector<T>(exato.get(), exato.get() + n)));

  const auto [antes, depois] = teste::guardas<T>();
  std::vector<T> v;
  v.push_back(antes);
  v.insert(v.end(), entrada.begin(), entrada.end());
  v.push_back(depois);
  chama(v.begin() + 1, v.end() - 1);
  EXPECT_TRUE(v.front() == antes && v.back() == depois);
  EXPECT_TRUE(teste::mesmosElementos(entrada, std::vector<T>(v.begin() + 1, v.end() - 1)));
}

// The orders that are no strict weak order, each counting its questions: random answers, always
// before, "not after" (a <= b) over many equal keys, and the true order that turns into always
// before.
template <class T>
void confereOrdensFalhas(const std::vector<T>& entrada, int k, std::uint32_t semente) {
  const int n = static_cast<int>(entrada.size());
  std::mt19937 moeda(semente);
  long long perguntas = 0;
  auto aleatorio = [&moeda, &perguntas](const T&, const T&) {
    return ++perguntas, moeda() % 2 == 0;
  };
  auto sempre = [&perguntas](const T&, const T&) { return ++perguntas, true; };
  auto naoEstrito = [&perguntas](const T& a, const T& b) { return ++perguntas, a <= b; };
  // The true order for its first 3n answers, then "before" to everything: a scan in progress
  // that took the element before it for a sentinel walks off the range.
  const long long mudaEm = 3LL * n;
  auto mudaDeIdeia = [&perguntas, mudaEm](const T& a, const T& b) {
    return ++perguntas > mudaEm || a < b;
  };
  for (bool seleciona : {false, true}) {
    if (seleciona && k == n) continue;
    SCOPED_TRACE(seleciona ? "selecionaNesimo" : "ordenaParcial");
    const long long limite = seleciona ? op::maximoDeComparacoesSelecionaNesimo(n)
                                       : op::maximoDeComparacoesOrdenaParcial(n, k);
    perguntas = 0;
    confereSeguranca(entrada, k, aleatorio, seleciona);
    EXPECT_LE(perguntas, 2 * limite);  // two calls, each within the bound
    perguntas = 0;
    confereSeguranca(entrada, k, sempre, seleciona);
    EXPECT_LE(perguntas, 2 * limite);
    perguntas = 0;
    confereSeguranca(entrada, k, naoEstrito, seleciona);
    EXPECT_LE(perguntas, 2 * limite);
    perguntas = 0;
    confereSeguranca(entrada, k, mudaDeIdeia, seleciona);
    EXPECT_LE(perguntas, 2 * limite);
  }
}

TEST(OrdenaParcial, FaultyComparatorsKeepTheElementsAndTheBounds) {
  const std::uint32_t semente = 99;
  std::mt19937 gerador(semente);
  SCOPED_TRACE("seed=" + std::to_string(semente));
  for (int n : {2, 20, 300, 5000, 60000})
    for (int k : {1, n / 7 + 1, n / 2, n}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
      std::vector<int> inteiros;
      std::vector<std::string> textos;
      std::vector<double> reais;
      for (int i = 0; i < n; ++i) {
        inteiros.push_back(static_cast<int>(gerador() % 50));
        textos.push_back("k" + std::to_string(gerador() % 50));
        reais.push_back(gerador() % 4 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                           : static_cast<double>(gerador() % 50));
      }
      // Block partitions for cheap elements, Hoare's scan for the others.
      confereOrdensFalhas(inteiros, k, static_cast<std::uint32_t>(n + k));
      if (n <= 5000) confereOrdensFalhas(textos, k, static_cast<std::uint32_t>(n - k));
      for (bool seleciona : {false, true}) {
        if (seleciona && k == n) continue;
        confereSeguranca(reais, k, std::less<>(), seleciona);
        confereSeguranca(reais, k, std::greater<>(), seleciona);
        confereSeguranca(
            reais, k, [](double a, double b) { return a < b; }, seleciona);
      }
    }
}

// Keys in order but for five pairs exchanged far apart, under an order true for its first
// `certas` answers and random after them: for some `certas` it turns while the nearly sorted path
// places the ten it set aside, whose binary searches then need not agree with one another. The
// range keeps its elements and the memory around it stays untouched.
TEST(OrdenaParcial, NearlySortedMergeUnderAnOrderThatTurnsRandom) {
  const std::uint32_t semente = 5;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  const int n = 1000;
  std::vector<int> quase(static_cast<std::size_t>(n));
  std::iota(quase.begin(), quase.end(), 0);
  for (std::size_t t = 0; t < 5; ++t)
    std::swap(quase[200 * t + 3], quase[200 * t + 150]);
  std::mt19937 moeda(semente);
  long long perguntas = 0, certas = 0;
  auto menor = [&](int a, int b) { return ++perguntas > certas ? moeda() % 2 == 0 : a < b; };
  const auto [antes, depois] = teste::guardas<int>();
  // The scan takes some n + 160 answers, the sort of the ten and their searches some 130 more.
  for (certas = n; certas < n + 400; ++certas) {
    SCOPED_TRACE("certas=" + std::to_string(certas));
    std::vector<int> v{antes};
    v.insert(v.end(), quase.begin(), quase.end());
    v.push_back(depois);
    perguntas = 0;
    op::ordenaParcial(v.begin() + 1, v.end() - 1, v.end() - 1, menor);
    ASSERT_TRUE(v.front() == antes && v.back() == depois);
    ASSERT_TRUE(teste::mesmosElementos(quase, std::vector<int>(v.begin() + 1, v.end() - 1)));
  }
}

// On the vectorized path NaN keys go after every number, under either order: ordenaParcial's
// prefix is the numbers in order, then NaN; selecionaNesimo's element is the one of that
// arrangement. Every k, the small ones that filter among them, and inputs of few numbers.
template <class T, class Ordem>
void confereNaN(const std::vector<T>& v, Ordem ordem) {
  const int n = static_cast<int>(v.size());
  std::vector<T> esperado;
  std::copy_if(v.begin(), v.end(), std::back_inserter(esperado),
               [](T x) { return !std::isnan(x); });
  std::sort(esperado.begin(), esperado.end(), ordem);
  esperado.resize(v.size(), std::numeric_limits<T>::quiet_NaN());
  auto antes = [ordem](T a, T b) { return std::isnan(b) ? !std::isnan(a) : ordem(a, b); };
  for (int k : {1, 2, 10, n / 100 + 1, n / 3, n - 1, n}) {
    if (k < 1 || k > n) continue;
    SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
    std::vector<T> w = v;
    op::ordenaParcial(w.data(), w.data() + k, w.data() + n, ordem);
    EXPECT_TRUE(std::equal(w.begin(), w.begin() + k, esperado.begin(), teste::mesmaChave<T>));
    EXPECT_TRUE(teste::mesmosElementos(v, w));
    if (k == n) continue;
    w = v;
    op::selecionaNesimo(w.data(), w.data() + k, w.data() + n, ordem);
    EXPECT_TRUE(teste::mesmaChave(w[k], esperado[k]));
    EXPECT_TRUE(std::none_of(w.begin(), w.begin() + k, [&](T x) { return antes(w[k], x); }));
    EXPECT_TRUE(std::none_of(w.begin() + k + 1, w.end(), [&](T x) { return antes(x, w[k]); }));
    EXPECT_TRUE(teste::mesmosElementos(v, w));
  }
}

template <class T>
void confereNaNDoTipo() {
  const std::uint32_t semente = 7;
  std::mt19937 gerador(semente);
  SCOPED_TRACE("seed=" + std::to_string(semente));
  for (int n : {10, 1000, 100000})
    for (int nan : {3, 20000}) {  // one key in 3 a NaN, or all but one in 20000 (fewer than k)
      std::vector<T> v;
      v.reserve(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) {
        const bool ehNaN = nan == 3 ? gerador() % 3 == 0 : gerador() % 20000 != 0;
        v.push_back(ehNaN ? std::numeric_limits<T>::quiet_NaN() : static_cast<T>(gerador() % 500));
      }
      confereNaN(v, std::less<>());
      confereNaN(v, std::greater<T>());
      // Already in order, NaN last, and in reverse order, NaN first.
      std::sort(v.begin(), v.end(),
                [](T a, T b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
      confereNaN(v, std::less<>());
      std::reverse(v.begin(), v.end());
      confereNaN(v, std::less<>());
    }
  // One NaN among numbers, at each place of two stretches of the filter in turn, wherever a
  // vector of them begins: the top rank is the NaN, the one key of the stretch after its numbers.
  for (int onde = 480; onde < 512; ++onde) {
    std::vector<T> v(1000);
    std::generate(v.begin(), v.end(), [&gerador] { return static_cast<T>(gerador() % 500); });
    v[static_cast<std::size_t>(onde)] = std::numeric_limits<T>::quiet_NaN();
    confereNaN(v, std::less<>());
    confereNaN(v, std::greater<T>());
  }
}

TEST(OrdenaParcial, NaNKeysGoLastOnTheVectorizedPath) {
  if (!op::rapido::vetorizavel<double*, std::less<>>()) GTEST_SKIP() << "built without Highway";
  {
    SCOPED_TRACE("double");
    confereNaNDoTipo<double>();
  }
  SCOPED_TRACE("float");
  confereNaNDoTipo<float>();
}

TEST(OrdenaParcial, BoundsAreLinearAndWithinNLogK) {
  for (long long n : {1000LL, 1000000LL, 100000000LL}) {
    EXPECT_LE(op::maximoDeComparacoesSelecionaNesimo(n), 120 * n);
    for (long long k : {2LL, 100LL, n / 10, n})
      EXPECT_LE(op::maximoDeComparacoesOrdenaParcial(n, k), 260 * n * op::comum::bitsDe(k))
          << n << " " << k;
  }
}

}  // namespace
