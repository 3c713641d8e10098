// ordenaParcial and selecionaNesimo with an execution policy, checked by a sequential reference:
// after every call the k smallest are in order before the others (or the element of the rank is
// in place with nothing on the wrong side of it) and the range holds what it held. Every route
// of the parallel calls is driven on small ranges by smaller thresholds (LimiaresDeTeste), on
// every input shape, k and type, on several thread counts; the public calls run at their own
// thresholds; comparators that are no strict weak order run between guards, counted against the
// bounds; a comparator that throws ends the program. The suite runs under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <execution>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "ordenacaointerna/configuracao/Configuracao.h"
#include "ordenacaointerna/partialsort/OrdenaParcialParalelo.h"
#include "tests/support/ConfereOrdenaParcial.h"
#include "tests/support/FormasDeEntrada.h"
#include "tests/support/LimiaresParalelos.h"
#if ORDENACAOINTERNA_COM_TBB
#include <tbb/task_arena.h>
#endif

namespace {

namespace op = cap4_ordenacaointerna;
using teste::Forma;

// A record ordered by one field; the other tells records of equal keys apart, so that a lost or
// doubled record shows.
struct Registro {
  int chave;
  int origem;
};
template <class T>
T elementoDe(int chave, int posicao) {
  if constexpr (std::is_same<T, Registro>::value) {
    return {chave, posicao};
  } else if constexpr (std::is_same<T, std::string>::value) {
    return std::to_string(chave);
  } else if constexpr (std::is_floating_point<T>::value) {
    return static_cast<T>(chave) / 4;
  } else {
    return static_cast<T>(static_cast<std::uint64_t>(chave) * 0x9e3779b97f4a7c15ULL);
  }
}

template <class T>
std::vector<T> entrada(Forma forma, int n, std::uint32_t semente) {
  const std::vector<int> chaves = teste::geraChaves(forma, n, semente);
  std::vector<T> v;
  v.reserve(chaves.size());
  for (std::size_t i = 0; i < chaves.size(); ++i)
    v.push_back(elementoDe<T>(chaves[i], static_cast<int>(i)));
  return v;
}

// What the reference finds wrong with `saida`, the result of a call for rank `alvo` (selection)
// or the `alvo` smallest (ordenaParcial) under `menor`; `referencia` is the input sorted by <,
// which orders by `menor` too and tells every element apart. "" when nothing.
template <class T, class Menor>
std::string confere(const std::vector<T>& referencia, const std::vector<T>& saida, long long alvo,
                    bool ordena, Menor menor) {
  std::vector<T> elementos = saida;
  std::sort(elementos.begin(), elementos.end());
  if (elementos != referencia) return "the range lost or doubled an element";
  auto equivalentes = [&](const T& x, const T& y) { return !menor(x, y) && !menor(y, x); };
  if (ordena) {
    for (long long i = 0; i < alvo; ++i)
      if (!equivalentes(saida[i], referencia[i])) return "prefix wrong at " + std::to_string(i);
    return "";
  }
  if (!equivalentes(saida[alvo], referencia[alvo])) return "wrong element at the rank";
  for (long long i = 0; i < static_cast<long long>(saida.size()); ++i)
    if ((i < alvo && menor(saida[alvo], saida[i])) || (i > alvo && menor(saida[i], saida[alvo])))
      return "element on the wrong side at " + std::to_string(i);
  return "";
}

// The input sorted by <, for confere.
template <class T>
std::vector<T> ordenado(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The k of the table for n: 1, 10, n/100, n/10, n/2, n - 1, n.
std::vector<long long> ksDe(long long n) {
  return {1, 10, n / 100, n / 10, n / 2, n - 1, n};
}

// The public calls under each standard policy, the policy's name for the messages.
struct Politica {
  const char* nome;
  void (*ordena)(std::vector<int>&, long long);
  void (*seleciona)(std::vector<int>&, long long);
};
template <class P>
Politica politica(const char* nome, const P& p) {
  static const P politicaGuardada = p;
  return {nome,
          [](std::vector<int>& v, long long k) {
            op::ordenaParcial(politicaGuardada, v.begin(), v.begin() + k, v.end());
          },
          [](std::vector<int>& v, long long r) {
            op::selecionaNesimo(politicaGuardada, v.begin(), v.begin() + r, v.end());
          }};
}

// Every policy, at n large enough for the parallel routes at the library's own thresholds (in a
// build with oneTBB), on every shape and k; int under std::less<> takes the vectorized leaves
// where the build has Highway.
TEST(OrdenaParcialParalelo, PublicCallsUnderEveryPolicy) {
  const Politica politicas[] = {politica("seq", std::execution::seq),
                                politica("par", std::execution::par),
                                politica("par_unseq", std::execution::par_unseq)};
  const int n = (1 << 17) + 3;
  for (const Politica& p : politicas) {
    for (Forma forma : {Forma::aleatoria, Forma::decrescente, Forma::poucasChaves, Forma::tubos}) {
      const std::uint32_t semente = 26 + static_cast<std::uint32_t>(forma);
      const std::vector<int> original = entrada<int>(forma, n, semente);
      const std::vector<int> referencia = ordenado(original);
      for (long long k : ksDe(n)) {
        SCOPED_TRACE(std::string(p.nome) + " " + teste::nomeDa(forma) + " k=" + std::to_string(k) +
                     " seed=" + std::to_string(semente));
        std::vector<int> v = original;
        p.ordena(v, k);
        EXPECT_EQ(confere(referencia, v, k, true, std::less<>()), "");
        v = original;
        p.seleciona(v, k - 1);
        EXPECT_EQ(confere(referencia, v, k - 1, false, std::less<>()), "");
      }
    }
  }
}

// The calls keep the sequential calls' contract at the edges: nothing to do for k = 0, nesimo
// == ultimo, or fewer than two elements.
TEST(OrdenaParcialParalelo, EmptyAndTrivialRanges) {
  std::vector<int> v = {3, 1, 2};
  op::ordenaParcial(std::execution::par, v.begin(), v.begin(), v.end());
  op::selecionaNesimo(std::execution::par, v.begin(), v.end(), v.end());
  op::ordenaParcial(std::execution::par, v.begin(), v.begin() + 1, v.begin() + 1);
  EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
  op::ordenaParcial(std::execution::par, v.begin(), v.end(), v.end());
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
}

#if ORDENACAOINTERNA_COM_TBB

// Records are told apart by both fields, and ordered by the key alone.
bool operator==(const Registro& a, const Registro& b) {
  return a.chave == b.chave && a.origem == b.origem;
}
bool operator<(const Registro& a, const Registro& b) {  // for the multiset check
  return a.chave != b.chave ? a.chave < b.chave : a.origem < b.origem;
}
struct PorChave {
  bool operator()(const Registro& a, const Registro& b) const { return a.chave < b.chave; }
};

using teste::LimiaresDeTeste;

// What the calls take for granted of their thresholds, as the library's own satisfy: every
// sample fits many times over in the ranges it is drawn from, and a selection's margin leaves
// both sides of the rank room in its sample.
static_assert(LimiaresDeTeste::amostraDaOrdenacao * 4 <= LimiaresDeTeste::folha &&
                  LimiaresDeTeste::amostraDaSelecao * 2 <= LimiaresDeTeste::selecaoSequencial &&
                  LimiaresDeTeste::folgaDaSelecao * 4 <= LimiaresDeTeste::amostraDaSelecao &&
                  LimiaresDeTeste::porBloco <= LimiaresDeTeste::paralelo,
              "test thresholds the calls cannot run on");
static_assert(op::paralelo::Limiares::amostraDaOrdenacao * 4 <= op::paralelo::Limiares::folha &&
                  op::paralelo::Limiares::amostraDaSelecao * 2 <=
                      op::paralelo::Limiares::selecaoSequencial &&
                  op::paralelo::Limiares::folgaDaSelecao * 4 <=
                      op::paralelo::Limiares::amostraDaSelecao &&
                  op::paralelo::Limiares::porBloco <= op::paralelo::Limiares::paralelo,
              "the library's thresholds break what the calls take for granted");

// Runs f on t threads of the engine.
template <class F>
void emThreads(int t, const F& f) {
  tbb::task_arena arena(t);
  arena.execute(f);
}

template <class T>
struct Caso {
  using Tipo = T;
};
// The type's name in the suite's names.
struct NomeDoCaso {
  template <class C>
  static std::string GetName(int) {
    using T = typename C::Tipo;
    if (std::is_same<T, int>::value) return "int";
    if (std::is_same<T, std::uint64_t>::value) return "uint64";
    if (std::is_same<T, double>::value) return "double";
    if (std::is_same<T, std::string>::value) return "string";
    return "record";
  }
};
template <class C>
class OrdenaParcialParaleloPorTipo : public ::testing::Test {};
using Tipos = ::testing::Types<Caso<int>, Caso<std::uint64_t>, Caso<double>, Caso<std::string>,
                               Caso<Registro>>;
TYPED_TEST_SUITE(OrdenaParcialParaleloPorTipo, Tipos, NomeDoCaso);

template <class T>
auto ordemDe() {
  if constexpr (std::is_same<T, Registro>::value) {
    return PorChave();
  } else {
    return std::less<>();
  }
}

// Every route, on every shape and k, on 2, 3 and 8 threads (more threads than cores is allowed
// and changes the blocks), checked by the reference.
TYPED_TEST(OrdenaParcialParaleloPorTipo, EveryRouteOnEveryShapeAndK) {
  using T = typename TypeParam::Tipo;
  const auto menor = ordemDe<T>();
  for (int n : {300, 4099}) {
    for (Forma forma : teste::todasAsFormas) {
      const std::uint32_t semente = static_cast<std::uint32_t>(n) * 31 + static_cast<int>(forma);
      const std::vector<T> original = entrada<T>(forma, n, semente);
      const std::vector<T> referencia = ordenado(original);
      for (int threads : {2, 3, 8}) {
        for (long long k : ksDe(n)) {
          if (k < 1) continue;
          SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                       " k=" + std::to_string(k) + " threads=" + std::to_string(threads) +
                       " seed=" + std::to_string(semente));
          std::vector<T> v = original;
          emThreads(threads, [&] {
            auto m = menor;
            op::paralelo::ordenaParcialParalelo<LimiaresDeTeste>(v.begin(), v.begin() + k, v.end(),
                                                                 m);
          });
          EXPECT_EQ(confere(referencia, v, k, true, menor), "");
          v = original;
          emThreads(threads, [&] {
            auto m = menor;
            op::paralelo::selecionaNesimoParalelo<LimiaresDeTeste>(v.begin(), v.begin() + (k - 1),
                                                                   v.end(), m);
          });
          EXPECT_EQ(confere(referencia, v, k - 1, false, menor), "");
        }
      }
    }
  }
}

// Elements that can only be moved take the branching partition, on every route.
TEST(OrdenaParcialParaleloRotas, MoveOnlyElements) {
  const int n = 3001;
  const std::vector<int> chaves = teste::geraChaves(Forma::aleatoria, n, 7);
  auto menor = [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) { return *a < *b; };
  std::vector<int> ordenadas = chaves;
  std::sort(ordenadas.begin(), ordenadas.end());
  for (long long k : ksDe(n)) {
    SCOPED_TRACE("k=" + std::to_string(k) + " seed=7");
    std::vector<std::unique_ptr<int>> v(chaves.size());
    std::transform(chaves.begin(), chaves.end(), v.begin(),
                   [](int c) { return std::make_unique<int>(c); });
    emThreads(4, [&] {
      op::paralelo::ordenaParcialParalelo<LimiaresDeTeste>(v.begin(), v.begin() + k, v.end(),
                                                           menor);
    });
    for (long long i = 0; i < k; ++i)
      ASSERT_EQ(*v[i], ordenadas[i]) << "at " << i;
    std::vector<int> depois(v.size());
    std::transform(v.begin(), v.end(), depois.begin(), [](const auto& p) { return *p; });
    std::sort(depois.begin(), depois.end());
    EXPECT_EQ(depois, ordenadas);
  }
}

// A comparator safe to call from several threads that counts its calls and answers by `regra`.
template <class Regra>
struct Contador {
  std::atomic<long long>* chamadas;
  Regra regra;
  bool operator()(const double& a, const double& b) const {
    chamadas->fetch_add(1, std::memory_order_relaxed);
    return regra(a, b);
  }
};

// Answers that are no strict weak order, each safe to give from several threads at once.
struct Sempre {
  bool resposta;
  bool operator()(double, double) const { return resposta; }
};
struct Aleatorio {  // a hash of the pair: the same pair gets the same answer, unrelated to order
  bool operator()(double a, double b) const {
    const auto h = std::hash<double>()(a) * 0x9e3779b97f4a7c15ULL ^ std::hash<double>()(b);
    return ((h * 0xbf58476d1ce4e5b9ULL) >> 61) & 1;
  }
};
struct Ruidoso {  // a new random answer every call
  std::atomic<std::uint64_t>* estado;
  bool operator()(double, double) const {
    const std::uint64_t x = estado->fetch_add(0x9e3779b97f4a7c15ULL, std::memory_order_relaxed);
    return ((x ^ (x >> 29)) * 0xbf58476d1ce4e5b9ULL) >> 63;
  }
};
struct MenorComNaN {  // < on doubles with NaNs among them
  bool operator()(double a, double b) const { return a < b; }
};

// Runs both calls with `regra` between guards, on every k, and checks that the guards are
// untouched, the range kept its elements and the comparisons stayed within the bound.
template <class Regra>
void confereComparadorFalho(const char* nome, Regra regra, const std::vector<double>& original,
                            int threads) {
  const auto n = static_cast<long long>(original.size());
  const double antes = teste::guardas<double>().first, depois = teste::guardas<double>().second;
  const std::size_t guardas = 64;
  for (long long k : ksDe(n)) {
    for (bool ordena : {true, false}) {
      SCOPED_TRACE(std::string(nome) + " k=" + std::to_string(k) + (ordena ? " sort" : " select") +
                   " threads=" + std::to_string(threads));
      std::vector<double> v = teste::entreGuardas(original, guardas);
      std::atomic<long long> chamadas{0};
      Contador<Regra> menor{&chamadas, regra};
      const auto primeiro = v.begin() + static_cast<std::ptrdiff_t>(guardas),
                 ultimo = v.end() - static_cast<std::ptrdiff_t>(guardas);
      emThreads(threads, [&] {
        if (ordena) {
          op::paralelo::ordenaParcialParalelo<LimiaresDeTeste>(primeiro, primeiro + k, ultimo,
                                                               menor);
        } else {
          op::paralelo::selecionaNesimoParalelo<LimiaresDeTeste>(primeiro, primeiro + (k - 1),
                                                                 ultimo, menor);
        }
      });
      EXPECT_TRUE(std::all_of(v.begin(), primeiro, [&](double x) { return x == antes; }));
      EXPECT_TRUE(std::all_of(ultimo, v.end(), [&](double x) { return x == depois; }));
      EXPECT_TRUE(teste::mesmosElementos(std::vector<double>(primeiro, ultimo), original));
      const long long limite =
          ordena ? op::paralelo::maximoDeComparacoesOrdenaParcialParalelo<LimiaresDeTeste>(n, k,
                                                                                           threads)
                 : op::paralelo::maximoDeComparacoesSelecionaNesimoParalelo<LimiaresDeTeste>(
                       n, threads);
      EXPECT_LE(chamadas.load(), limite);
    }
  }
}

TEST(OrdenaParcialParaleloRotas, FaultyComparatorsKeepTheElementsTheGuardsAndTheBounds) {
  const int n = 5003;
  const std::vector<int> inteiras = teste::geraChaves(Forma::aleatoria, n, 11);
  const std::vector<double> chaves(inteiras.begin(), inteiras.end());
  std::vector<double> comNaN = chaves;
  for (std::size_t i = 0; i < comNaN.size(); i += 7)
    comNaN[i] = std::nan("");
  std::atomic<std::uint64_t> estado{11};
  for (int threads : {2, 5}) {
    SCOPED_TRACE("seed=11");
    confereComparadorFalho("always true", Sempre{true}, chaves, threads);
    confereComparadorFalho("always false", Sempre{false}, chaves, threads);
    confereComparadorFalho("hashed answers", Aleatorio{}, chaves, threads);
    confereComparadorFalho("random answers", Ruidoso{&estado}, chaves, threads);
    confereComparadorFalho("NaN under <", MenorComNaN{}, comNaN, threads);
    confereComparadorFalho("consistent", MenorComNaN{}, chaves, threads);
  }
}

// The counted bounds of a consistent order, at the library's own thresholds on random keys
// and on the shapes that take the most steps.
TEST(OrdenaParcialParaleloRotas, CountedBoundsAtTheLibrarysThresholds) {
  const int n = (1 << 18) + 1;
  for (Forma forma : {Forma::aleatoria, Forma::matadorMediana3, Forma::poucasChaves}) {
    const std::vector<int> inteiras = teste::geraChaves(forma, n, 5);
    const std::vector<double> original(inteiras.begin(), inteiras.end());
    for (long long k : ksDe(n)) {
      SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " k=" + std::to_string(k) + " seed=5");
      std::atomic<long long> chamadas{0};
      Contador<MenorComNaN> menor{&chamadas, {}};
      std::vector<double> v = original;
      emThreads(4, [&] {
        op::paralelo::ordenaParcialParalelo(v.begin(), v.begin() + k, v.end(), menor);
      });
      EXPECT_LE(chamadas.load(), op::maximoDeComparacoesOrdenaParcialParalelo(n, k, 4));
      chamadas = 0;
      v = original;
      emThreads(4, [&] {
        op::paralelo::selecionaNesimoParalelo(v.begin(), v.begin() + (k - 1), v.end(), menor);
      });
      EXPECT_LE(chamadas.load(), op::maximoDeComparacoesSelecionaNesimoParalelo(n, 4));
    }
  }
}

// The two properties of the sequential bounds that the parallel bounds rest on
// (ordenacaointerna/paralelo/Limites.h): they grow with n, and a sort's is superadditive up to
// folgaPorParte.
TEST(OrdenaParcialParaleloRotas, TheSequentialBoundsGrowAndAddUp) {
  auto ordena = [](long long m) { return op::maximoDeComparacoesOrdenaParcial(m, m); };
  const long long tamanhos[] = {2, 3, 17, 100, 1000, 4096, 65537, 1 << 20, 123456789};
  for (long long a : tamanhos) {
    for (long long b : tamanhos) {
      SCOPED_TRACE("a=" + std::to_string(a) + " b=" + std::to_string(b));
      EXPECT_LE(ordena(a) + ordena(b), ordena(a + b) + op::paralelo::folgaPorParte(a + b));
      if (a <= b) {
        EXPECT_LE(ordena(a), ordena(b));
        EXPECT_LE(op::maximoDeComparacoesSelecionaNesimo(a),
                  op::maximoDeComparacoesSelecionaNesimo(b));
        for (long long k : {1LL, a / 2 + 1, a})
          EXPECT_LE(op::maximoDeComparacoesOrdenaParcial(a, k),
                    op::maximoDeComparacoesOrdenaParcial(b, k));
      }
    }
  }
}

// A comparator that throws ends the program, under every policy, as the standard's parallel
// algorithms do.
TEST(OrdenaParcialParaleloMorte, AThrowingComparatorCallsTerminate) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int n = 1 << 18;
  auto lanca = [](int a, int b) -> bool {
    if (a == 12345 || b == 12345) throw std::runtime_error("menor threw");
    return a < b;
  };
  std::vector<int> v(n);
  for (int i = 0; i < n; ++i)
    v[i] = (i * 7919) % n;
  EXPECT_DEATH(op::ordenaParcial(std::execution::par, v.begin(), v.end(), v.end(), lanca), "");
  EXPECT_DEATH(
      op::selecionaNesimo(std::execution::par, v.begin(), v.begin() + n / 2, v.end(), lanca), "");
  EXPECT_DEATH(op::ordenaParcial(std::execution::seq, v.begin(), v.end(), v.end(), lanca), "");
}

#endif

}  // namespace
