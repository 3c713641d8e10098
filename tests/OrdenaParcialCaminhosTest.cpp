// ordenaParcial and selecionaNesimo on each of their paths: the benchmark grid's shapes (in order,
// nearly in order, repetitive, periodic) at the sizes and k where each path is taken, on both
// paths and both orders; every k of small and middling ranges, where the small-n rules apply; the
// vectorized path keeping every key bit for bit, and its selection's exit to the generic one; and
// the faults no other test catches, each with the smallest check that shows it (a count of
// comparisons, or of keys partitioned, on a fixed input, where the fault costs time, not results).
// The tests that call the vectorized entry points themselves are built only with Highway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Monotonia.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"
#include "ordenacaointerna/rapido/Selecao.h"
#include "tests/support/ConfereOrdenaParcial.h"
#include "tests/support/FormasDaGrade.h"

namespace {

namespace op = cap4_ordenacaointerna;
using teste::FormaDaGrade;

// A record ordered by one field: a generic path element that is no arithmetic key.
struct Registro {
  std::int64_t chave;
  std::int64_t carga;
  friend bool operator<(const Registro& a, const Registro& b) { return a.chave < b.chave; }
};

// The grid's keys (in [0, 2^31)) as T, in their order (equal keys stay equal).
template <class T>
T deChave(std::int64_t chave, std::int64_t posicao) {
  if constexpr (std::is_same<T, std::string>::value) {
    return "k" + std::to_string(chave + 1000000000000LL);
  } else if constexpr (std::is_same<T, Registro>::value) {
    return {chave, posicao};
  } else if constexpr (std::is_floating_point<T>::value) {
    return static_cast<T>(chave - (1 << 30)) * static_cast<T>(0.25);
  } else if constexpr (std::is_signed<T>::value) {
    return static_cast<T>(chave - (1 << 30));
  } else {
    return static_cast<T>(chave) * 2 + 1;
  }
}

template <class T>
std::vector<T> valoresDaGrade(FormaDaGrade forma, int n, std::uint32_t semente) {
  const std::vector<std::int64_t> chaves = teste::chavesDaGrade(forma, n, semente);
  std::vector<T> v;
  v.reserve(chaves.size());
  for (std::size_t i = 0; i < chaves.size(); ++i)
    v.push_back(deChave<T>(chaves[i], static_cast<std::int64_t>(i)));
  return v;
}

// The k of the grid, and those where a path's rule changes: the filter's insertion steps end at
// 16, the generic filter at n / 16, the vectorized one at n / 1000 and n / 8192, and the whole
// range is sorted from n - 2n / lg n.
std::vector<int> valoresDeK(int n) {
  const auto raiz = static_cast<int>(std::sqrt(n));
  std::vector<int> ks = {1,     2,      10,        16,    17,    raiz,  n / 100, n / 16,
                         n / 8, n / 10, n / 8 + 1, n / 2, n - 2, n - 1, n};
  ks.erase(std::remove_if(ks.begin(), ks.end(), [n](int k) { return k < 1 || k > n; }), ks.end());
  std::sort(ks.begin(), ks.end());
  ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
  return ks;
}

// Both calls at every k on one input, against a sort by the same order.
template <class T, class Menor>
void confereTodoK(const std::vector<T>& entrada, const std::vector<int>& ks, Menor menor) {
  std::vector<T> esperado = entrada;
  std::sort(esperado.begin(), esperado.end(), menor);
  const int n = static_cast<int>(entrada.size());
  for (int k : ks) {
    SCOPED_TRACE("k=" + std::to_string(k));
    std::vector<T> v = entrada;
    op::ordenaParcial(v.begin(), v.begin() + k, v.end(), menor);
    EXPECT_EQ(teste::confereOrdenaParcial(esperado, v, k, menor), "");
    v = entrada;
    op::selecionaNesimo(v.data(), v.data() + (k - 1), v.data() + n, menor);
    EXPECT_EQ(teste::confereSeleciona(esperado, v, k - 1, menor), "");
  }
}

// Every shape of the grid, both orders of the vectorized path and a lambda (the generic path).
template <class T>
void confereGrade(std::initializer_list<int> tamanhos) {
  for (int n : tamanhos)
    for (FormaDaGrade forma : teste::formasDaGrade) {
      const auto semente = static_cast<std::uint32_t>(31 * n + static_cast<int>(forma));
      SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                   " seed=" + std::to_string(semente));
      const std::vector<T> entrada = valoresDaGrade<T>(forma, n, semente);
      confereTodoK(entrada, valoresDeK(n), std::less<>());
      confereTodoK(entrada, valoresDeK(n), [](const T& a, const T& b) { return a < b; });
      if constexpr (!std::is_same<T, Registro>::value)
        confereTodoK(entrada, valoresDeK(n), std::greater<T>());
    }
}

TEST(OrdenaParcialCaminhos, EveryShapeOfTheGrid) {
  {
    SCOPED_TRACE("int32");
    confereGrade<std::int32_t>({100, 300, 1000, 5000});
  }
  {
    SCOPED_TRACE("uint32");
    confereGrade<std::uint32_t>({300, 5000});
  }
  {
    SCOPED_TRACE("int64");
    confereGrade<std::int64_t>({300, 5000});
  }
  {
    SCOPED_TRACE("uint64");
    confereGrade<std::uint64_t>({300});
  }
  {
    SCOPED_TRACE("float");
    confereGrade<float>({300, 5000});
  }
  {
    SCOPED_TRACE("double");
    confereGrade<double>({100, 1000, 5000});
  }
  {
    SCOPED_TRACE("record");
    confereGrade<Registro>({300, 3000});
  }
  SCOPED_TRACE("string");
  confereGrade<std::string>({300});
}

// The vectorized filter that cuts its candidates back to k (k above limiarFiltroPorInsercao),
// which takes 32-bit keys from n = 8192 (limiarFiltroPorInsercao + 1) and 64-bit keys from
// n = 1000 (limiarFiltroPorInsercao + 1): each shape at those k and those n, at either end.
template <class T>
void confereFiltroVetorial(int n) {
  const int k = n / static_cast<int>(op::rapido::razaoFiltroVetorial(sizeof(T)));
  ASSERT_GT(k, op::rapido::limiarFiltroPorInsercao);
  for (FormaDaGrade forma : teste::formasDaGrade) {
    SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n));
    const std::vector<T> entrada = valoresDaGrade<T>(forma, n, 3);
    std::vector<T> esperado = entrada;
    std::sort(esperado.begin(), esperado.end());
    std::vector<T> v = entrada;
    op::ordenaParcial(v.begin(), v.begin() + k, v.end());
    EXPECT_EQ(teste::confereOrdenaParcial(esperado, v, k, std::less<>()), "");
    v = entrada;
    op::selecionaNesimo(v.begin(), v.end() - k, v.end());  // the k-th largest
    EXPECT_EQ(teste::confereSeleciona(esperado, v, n - k, std::less<>()), "");
  }
}

TEST(OrdenaParcialCaminhos, VectorizedFilterThatCuts) {
  confereFiltroVetorial<std::int32_t>(8192 * 20);
  confereFiltroVetorial<std::uint32_t>(8192 * 20);
  confereFiltroVetorial<std::int64_t>(1000 * 20);
  confereFiltroVetorial<double>(1000 * 20);
}

// Pointers by what they point to: the block partitions of the generic path for pointers, under a
// lambda only (std::less<> orders addresses).
TEST(OrdenaParcialCaminhos, PointersByPointee) {
  for (int n : {300, 5000})
    for (FormaDaGrade forma : teste::formasDaGrade) {
      SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n));
      const std::vector<std::int32_t> chaves = valoresDaGrade<std::int32_t>(forma, n, 5);
      std::vector<const std::int32_t*> v(chaves.size());
      std::transform(chaves.begin(), chaves.end(), v.begin(),
                     [](const std::int32_t& x) { return &x; });
      confereTodoK(v, valoresDeK(n),
                   [](const std::int32_t* a, const std::int32_t* b) { return *a < *b; });
    }
}

// Every k of every n up to 40 and of the sizes where the small-range rules change (the vectorized
// path's generic selection below 64 keys, its generic sort below 48, its whole sort up to 192),
// both paths, keys with and without repeats.
TEST(OrdenaParcialCaminhos, EveryKOfSmallAndMiddlingRanges) {
  const std::uint32_t semente = 404;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  std::vector<int> tamanhos(40);
  std::iota(tamanhos.begin(), tamanhos.end(), 1);
  tamanhos.insert(tamanhos.end(), {47, 48, 49, 63, 64, 65, 100, 191, 192, 193, 300});
  for (int n : tamanhos)
    for (unsigned distintas : {3u, 1000000u}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " distinct=" + std::to_string(distintas));
      std::vector<int> inteiros;
      std::vector<double> reais;
      for (int i = 0; i < n; ++i) {
        inteiros.push_back(static_cast<int>(gerador() % distintas));
        reais.push_back(static_cast<double>(gerador() % distintas) - 1.5);
      }
      std::vector<int> ks;
      for (int k = 1; k <= n; ++k)
        ks.push_back(k);
      confereTodoK(inteiros, ks, std::less<>());
      confereTodoK(inteiros, ks, [](int a, int b) { return a < b; });
      confereTodoK(reais, ks, std::greater<>());
    }
}

// A quiet NaN with `carga` among its payload bits, and its sign bit set where `negativo`.
template <class T>
T nanComCarga(std::uint64_t carga, bool negativo = false) {
  using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  T x = std::numeric_limits<T>::quiet_NaN();
  U bits;
  std::memcpy(&bits, &x, sizeof x);
  bits |= static_cast<U>(carga);
  if (negativo) bits |= U{1} << (8 * sizeof(T) - 1);
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// Doubles and floats of every kind the vectorized path sorts (negative and positive zeros, NaN
// with assorted payloads and signs, infinities, repeats): every call leaves the same keys bit for
// bit. VQSort alone would turn zeros' signs (it orders equal keys by min and max).
template <class T>
void confereBits() {
  const std::uint32_t semente = 2026;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  auto nan = [&](bool negativo) { return nanComCarga<T>(gerador() % 1000 + 1, negativo); };
  for (int n : {10, 47, 100, 300, 1000, 5000, 50000})
    for (unsigned zeros : {2u, 10u, 0u}) {  // one key in `zeros` a zero of either sign; 0: three
                                            // keys alone, the two zeros and a NaN
      std::vector<T> v;
      for (int i = 0; i < n; ++i) {
        const unsigned r = gerador() % 100;
        if (zeros == 0) {
          v.push_back(r < 40 ? -T(0) : r < 80 ? T(0) : std::numeric_limits<T>::quiet_NaN());
        } else if (r < 100 / zeros) {
          v.push_back(gerador() % 2 ? -T(0) : T(0));
        } else if (r < 100 / zeros + 3) {
          v.push_back(nan(gerador() % 2 == 0));
        } else if (r < 100 / zeros + 5) {
          v.push_back(gerador() % 2 ? std::numeric_limits<T>::infinity()
                                    : -std::numeric_limits<T>::infinity());
        } else {
          v.push_back(static_cast<T>(static_cast<int>(gerador() % 40) - 20));
        }
      }
      for (int k : valoresDeK(n))
        for (bool decrescente : {false, true}) {
          SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k) +
                       (decrescente ? " greater" : " less"));
          std::vector<T> w = v;
          if (decrescente) {
            op::ordenaParcial(w.data(), w.data() + k, w.data() + n, std::greater<>());
          } else {
            op::ordenaParcial(w.data(), w.data() + k, w.data() + n, std::less<>());
          }
          EXPECT_TRUE(teste::mesmosBits(v, w)) << "ordenaParcial";
          w = v;
          if (decrescente) {
            op::selecionaNesimo(w.data(), w.data() + (k - 1), w.data() + n, std::greater<>());
          } else {
            op::selecionaNesimo(w.data(), w.data() + (k - 1), w.data() + n, std::less<>());
          }
          EXPECT_TRUE(teste::mesmosBits(v, w)) << "selecionaNesimo";
        }
    }
}

TEST(OrdenaParcialCaminhos, VectorizedPathKeepsEveryKeyBitForBit) {
  {
    SCOPED_TRACE("double");
    confereBits<double>();
  }
  SCOPED_TRACE("float");
  confereBits<float>();
}

#if ORDENACAOINTERNA_COM_HIGHWAY
// The vectorized selection's exit to the generic selection when its budget of keys partitioned
// runs out: with no budget at all, and with one that lets it partition once or twice first.
TEST(OrdenaParcialCaminhos, VectorizedSelectionHandsOverWhenItsBudgetRunsOut) {
  const std::uint32_t semente = 77;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  for (int n : {1000, 100000})
    for (std::size_t orcamento : {0u, 1u, 2u}) {
      std::vector<int> inteiros;
      std::vector<double> reais;
      for (int i = 0; i < n; ++i) {
        inteiros.push_back(static_cast<int>(gerador() % 1000));
        reais.push_back(gerador() % 5 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                           : static_cast<double>(gerador() % 1000));
      }
      for (int alvo : {n / 3, n / 2, 2 * n / 3}) {
        SCOPED_TRACE("n=" + std::to_string(n) + " budget=" + std::to_string(orcamento) +
                     " target=" + std::to_string(alvo));
        std::vector<int> esperado = inteiros, v = inteiros;
        std::sort(esperado.begin(), esperado.end());
        const std::size_t gasto =
            op::rapido::selecionaVetorial(v.data(), static_cast<std::size_t>(n),
                                          static_cast<std::size_t>(alvo), false, orcamento);
        EXPECT_LE(gasto, (orcamento + 1) * static_cast<std::size_t>(n));  // one pass past it
        EXPECT_EQ(teste::confereSeleciona(esperado, v, alvo, std::less<>()), "");
        std::vector<double> w = reais;
        op::rapido::selecionaVetorial(w.data(), static_cast<std::size_t>(n),
                                      static_cast<std::size_t>(alvo), true, orcamento);
        std::vector<double> ordenados = reais;  // descending, NaN last
        std::sort(ordenados.begin(), ordenados.end(), [](double a, double b) {
          if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
          return a > b;
        });
        EXPECT_TRUE(teste::mesmaChave(w[alvo], ordenados[alvo]));
        EXPECT_TRUE(teste::mesmosBits(reais, w));
      }
    }
}

#endif

// The vectorized scans for a run in order compare each key with the next a vector at a time, and
// must stop a key short of the end: inputs in order and reversed, of every length around the
// multiples of every vector width, each in an allocation of exactly its size, where the
// sanitizers see a load past it.
template <class T>
void confereCorridas() {
  for (int n = 1; n <= 2 * 64 + 3; ++n) {
    SCOPED_TRACE("n=" + std::to_string(n));
    for (bool decrescente : {false, true}) {
      std::unique_ptr<T[]> v(new T[static_cast<std::size_t>(n)]);
      auto enche = [&]() {
        for (int i = 0; i < n; ++i)
          v[i] = static_cast<T>(decrescente ? n - i : i);
      };
      for (int k : {1, (n + 1) / 2, n}) {
        enche();
        op::ordenaParcial(v.get(), v.get() + k, v.get() + n, std::less<>());
        EXPECT_TRUE(std::is_sorted(v.get(), v.get() + k));
        enche();
        op::selecionaNesimo(v.get(), v.get() + (k - 1), v.get() + n, std::less<>());
        EXPECT_EQ(v[k - 1], static_cast<T>(decrescente ? k : k - 1));
      }
    }
  }
}

TEST(OrdenaParcialCaminhos, VectorizedRunScansStayInTheirAllocation) {
  confereCorridas<std::int32_t>();
  confereCorridas<std::uint32_t>();
  confereCorridas<std::int64_t>();
  confereCorridas<std::uint64_t>();
  confereCorridas<float>();
  confereCorridas<double>();
}

// The vectorized path looks for keys all equal by reading the four quarters of the range side by
// side, then the keys past the last whole vector of each: one key unlike the rest, smaller (so
// that it must move), at the first and last place of every quarter and of the tail, for lengths
// with a tail and without and vectors of 16, 32 and 64 bytes, is still found.
template <class T>
void confereUmaDiferente(T comum, T diferente) {
  for (int n : {64, 1000, 1027, 4099}) {
    std::vector<int> lugares = {0, n - 1};
    for (int bytes : {16, 32, 64}) {
      const int lanes = bytes / static_cast<int>(sizeof(T));
      const int q = n / 4 / lanes * lanes;  // a quarter, in whole vectors
      for (int j = 1; j <= 4; ++j) {
        lugares.push_back(j * q - 1);
        lugares.push_back(j * q);
      }
    }
    for (int onde : lugares) {
      if (onde < 0 || onde >= n) continue;
      SCOPED_TRACE("n=" + std::to_string(n) + " at=" + std::to_string(onde));
      std::vector<T> entrada(static_cast<std::size_t>(n), comum);
      entrada[static_cast<std::size_t>(onde)] = diferente;
      std::vector<T> v = entrada;
      op::ordenaParcial(v.begin(), v.begin() + 1, v.end(), std::less<>());
      EXPECT_TRUE(teste::mesmaChave(v[0], diferente));
      EXPECT_TRUE(teste::mesmosBits(entrada, v));
      v = entrada;
      op::selecionaNesimo(v.begin(), v.begin() + (n - 1), v.end(), std::greater<>());
      EXPECT_TRUE(teste::mesmaChave(v[static_cast<std::size_t>(n - 1)], diferente));
      EXPECT_TRUE(teste::mesmosBits(entrada, v));
    }
  }
}

TEST(OrdenaParcialCaminhos, KeysAllEqualButOneAreNotTakenForAllEqual) {
  confereUmaDiferente<std::int32_t>(7, -1);
  confereUmaDiferente<std::uint64_t>(7, 3);
  confereUmaDiferente<float>(2.5f, -1.0f);
  confereUmaDiferente<double>(0.0, -1.0);
}

// Keys of two values are sorted by a count of each and a pass that writes them: a key of a third
// value anywhere (either end of a block of the count, its tail, or where the probe saw none) is
// not lost, and a range past the caches, written by streaming stores from the first aligned slot,
// is written whole, starting one slot past a vector's alignment so that a head and a tail remain.
TEST(OrdenaParcialCaminhos, KeysOfTwoValuesAreCountedAndWrittenWhole) {
  const std::uint32_t semente = 515;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  const auto doisValores = [&gerador](std::size_t n) {
    std::vector<std::int32_t> v(n);
    std::generate(v.begin(), v.end(), [&gerador] { return gerador() % 2 == 0 ? 5 : 9; });
    return v;
  };
  const auto confere = [](const std::vector<std::int32_t>& entrada, std::size_t inicio) {
    std::vector<std::int32_t> v = entrada;
    const auto lo = v.begin() + static_cast<std::ptrdiff_t>(inicio);
    op::ordenaParcial(lo, v.end(), v.end(), std::less<>());
    EXPECT_TRUE(std::is_sorted(lo, v.end()));
    EXPECT_TRUE(std::equal(v.begin(), lo, entrada.begin()));
    for (std::int32_t chave : {5, 7, 9})
      EXPECT_EQ(std::count(v.begin(), v.end(), chave),
                std::count(entrada.begin(), entrada.end(), chave))
          << chave;
  };
  constexpr std::size_t n = 5000;
  for (std::size_t onde : {std::size_t{0}, std::size_t{1023}, std::size_t{1024}, n - 9, n - 1}) {
    SCOPED_TRACE("a third value at " + std::to_string(onde));
    std::vector<std::int32_t> v = doisValores(n);
    v[onde] = 7;
    confere(v, 0);
  }
  SCOPED_TRACE("past the caches");
  const std::size_t grande = op::rapido::bytesDaEscritaDireta / sizeof(std::int32_t) + 37;
  confere(doisValores(grande + 1), 1);
}

// An input already in order is left as it is, bit for bit: up to limiarFiltroPorInsercao the
// generic filter takes it as it comes (nothing enters, and equivalent keys among it, as zeros of
// both signs, stay where they are); the vectorized path looks for the run first at any k, as its
// filter's cuts would move repeated keys.
template <class T>
void confereEmOrdem(const char* nome, const std::vector<T>& entrada,
                    std::initializer_list<int> ks) {
  const auto n = static_cast<std::ptrdiff_t>(entrada.size());
  const auto comoEstava = [&entrada](const std::vector<T>& v) {
    return std::memcmp(v.data(), entrada.data(), entrada.size() * sizeof(T)) == 0;
  };
  for (int k : ks) {
    SCOPED_TRACE(std::string(nome) + " n=" + std::to_string(n) + " k=" + std::to_string(k));
    std::vector<T> v = entrada;
    op::ordenaParcial(v.begin(), v.begin() + k, v.end(), std::less<>());
    EXPECT_TRUE(comoEstava(v));
    v = entrada;
    op::selecionaNesimo(v.begin(), v.begin() + (k - 1), v.end(), std::less<>());
    EXPECT_TRUE(comoEstava(v));
    v = entrada;
    op::selecionaNesimo(v.begin(), v.begin() + (n - k), v.end(), std::less<>());
    EXPECT_TRUE(comoEstava(v));
  }
}

TEST(OrdenaParcialCaminhos, InputInOrderIsLeftAsItIs) {
  const int n = 1000;
  std::vector<double> crescente, zeros, nans;
  crescente.reserve(n);
  zeros.reserve(n);
  nans.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double zero = i % 3 == 0 ? -0.0 : 0.0;
    crescente.push_back(i < n / 4   ? zero
                        : i + 8 < n ? i
                                    : nanComCarga<double>(static_cast<std::uint64_t>(i)));
    zeros.push_back(zero);
    nans.push_back(nanComCarga<double>(static_cast<std::uint64_t>(i % 7)));
  }
  const std::initializer_list<int> poucos = {1, 10,
                                             static_cast<int>(op::rapido::limiarFiltroPorInsercao)};
  confereEmOrdem("ascending", crescente, poucos);
#if ORDENACAOINTERNA_COM_HIGHWAY
  // Keys all equivalent are in order too on the vectorized path. The generic path's filter takes
  // them for descending (none comes after the next), and exchanges its ends' equivalent keys.
  confereEmOrdem("zeros", zeros, poucos);
  confereEmOrdem("NaN", nans, poucos);
  // Keys in order, each three times, at a k the vectorized filter takes with its cuts, whose
  // first selection, of 2k keys, samples its pivot (2k >= limiarAmostra).
  const int grande = 1000000;
  std::vector<std::int64_t> repetidas;
  repetidas.reserve(grande);
  for (int i = 0; i < grande; ++i)
    repetidas.push_back(i / 3);
  const int k = grande / static_cast<int>(op::rapido::razaoFiltroVetorial(8));
  ASSERT_GE(2 * k, op::rapido::limiarAmostra);
  confereEmOrdem("repeated", repetidas, {k});
#endif
}

// The vectorized filter starts its scan past the run the input starts with, which the check for
// an input in order has read: the smallest keys just past a run of 3k/2, for k on either side of
// limiarFiltroPorInsercao (the cuts' first takes 2k, more than the run), at an n where the
// vectorized path filters them (64-bit keys: k <= n / 1000), are still found.
template <class T>
void confereDepoisDaCorrida() {
  const int n = 20000;
  for (int k : {10, 20}) {
    SCOPED_TRACE("k=" + std::to_string(k));
    ASSERT_LE(k, n / static_cast<int>(op::rapido::razaoFiltroVetorial(sizeof(T))));
    const int corrida = 3 * k / 2;
    std::vector<T> entrada;
    entrada.reserve(n);
    for (int i = 0; i < n; ++i)
      entrada.push_back(static_cast<T>(i < corrida ? i : i < corrida + k / 2 ? i - 2 * n : n + i));
    std::vector<T> esperado = entrada;
    std::sort(esperado.begin(), esperado.end());
    std::vector<T> v = entrada;
    op::ordenaParcial(v.begin(), v.begin() + k, v.end(), std::less<>());
    EXPECT_EQ(teste::confereOrdenaParcial(esperado, v, k, std::less<>()), "");
    v = entrada;
    op::selecionaNesimo(v.begin(), v.begin() + (k - 1), v.end(), std::less<>());
    EXPECT_EQ(teste::confereSeleciona(esperado, v, k - 1, std::less<>()), "");
  }
}

TEST(OrdenaParcialCaminhos, FilterStartsPastTheRunTheInputStartsWith) {
  confereDepoisDaCorrida<std::int64_t>();
  confereDepoisDaCorrida<double>();
}

// Ranges of 128 or fewer take the median of 3 as their pivot: about 12/7 n ln n = 1.19 n lg n
// comparisons a sort on random keys (measured: 1.16 at n = 100, with the insertion leaves); a
// pivot that is the least of the three instead costs some 12% more (measured: 1.30).
TEST(OrdenaParcialCaminhos, SmallRangesTakeTheMedianOfThree) {
  const std::uint32_t semente = 2026;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  long long comparacoes = 0;
  auto menor = [&comparacoes](int a, int b) { return ++comparacoes, a < b; };
  const int n = 100, vezes = 200;
  for (int vez = 0; vez < vezes; ++vez) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::generate(v.begin(), v.end(), [&gerador] { return static_cast<int>(gerador() % 1000000); });
    op::ordenaParcial(v.begin(), v.end(), v.end(), menor);
    ASSERT_TRUE(std::is_sorted(v.begin(), v.end()));
  }
  EXPECT_LE(static_cast<double>(comparacoes) / vezes, 1.2 * n * std::log2(n));
}

// A selection ends where the pivot lands on the target. Keys 10% below a value, 80% equal to it
// and 10% above, in random order, with the rank of the value's first copy as the target: the
// first pivot (a ninther, below limiarAmostra) is almost surely that value and lands on the
// target, one partition (about n comparisons) in all; going on partitioning there would spend the
// run's budget (6n) first.
TEST(OrdenaParcialCaminhos, SelectionEndsWhereThePivotLandsOnTheTarget) {
  const std::uint32_t semente = 11;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  for (int n : {200, 600, 1000}) {
    std::vector<int> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      v.push_back(i < n / 10 ? static_cast<int>(gerador() % 1000) : i < 9 * n / 10 ? 1000 : 2000);
    std::shuffle(v.begin(), v.end(), gerador);
    long long comparacoes = 0;
    auto menor = [&comparacoes](int a, int b) { return ++comparacoes, a < b; };
    op::selecionaNesimo(v.begin(), v.begin() + n / 10, v.end(), menor);
    EXPECT_EQ(v[static_cast<std::size_t>(n / 10)], 1000) << "n=" << n;
    EXPECT_LE(comparacoes, 2 * n) << "n=" << n;
  }
}

// A descending input that starts with equal keys is still sorted by one scan and a reversal:
// doubles whose largest are NaN under an order that puts NaN last, and integers whose largest
// repeat, both calls and both ends. Sorting them as unordered keys costs about n lg n. And an
// input whose keys are all equal, in order as much as descending, is left as it is, not
// reversed: records of one key, told apart by a field the order does not look at.
TEST(OrdenaParcialCaminhos, DescendingInputThatStartsWithEqualKeys) {
  const int n = 4096, meio = n / 2;
  std::vector<double> numeros;
  std::vector<int> inteiros;
  for (int i = 0; i < n; ++i) {
    numeros.push_back(i < 8 ? std::numeric_limits<double>::quiet_NaN()
                            : static_cast<double>(meio - i));
    inteiros.push_back(std::min(n - i, n - 5));
  }
  long long comparacoes = 0;
  auto nanPorUltimo = [&comparacoes](double a, double b) {
    return ++comparacoes, std::isnan(b) ? !std::isnan(a) : a < b;
  };
  auto menor = [&comparacoes](int a, int b) { return ++comparacoes, a < b; };
  for (int k : {n / 2, n - 1, n}) {
    SCOPED_TRACE("k=" + std::to_string(k));
    std::vector<double> v = numeros;
    comparacoes = 0;
    op::ordenaParcial(v.begin(), v.begin() + k, v.end(), nanPorUltimo);
    EXPECT_LE(comparacoes, 2 * n);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.begin() + k, nanPorUltimo));
    std::vector<int> w = inteiros;
    comparacoes = 0;
    op::ordenaParcial(w.begin(), w.begin() + k, w.end(), menor);
    EXPECT_LE(comparacoes, 2 * n);
    EXPECT_TRUE(std::is_sorted(w.begin(), w.begin() + k));
    w = inteiros;
    comparacoes = 0;
    op::selecionaNesimo(w.begin(), w.begin() + (k - 1), w.end(), menor);
    EXPECT_EQ(w[static_cast<std::size_t>(k - 1)], std::min(k, n - 5));
    EXPECT_LE(comparacoes, 2 * n);
    std::vector<std::pair<int, int>> iguais;
    iguais.reserve(n);
    for (int i = 0; i < n; ++i)
      iguais.emplace_back(7, i);
    const auto original = iguais;
    op::ordenaParcial(iguais.begin(), iguais.begin() + k, iguais.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(iguais, original);
  }
}

// The two calls over the whole of v, one or the other: the selection of its middle, or the sort
// of all of it.
template <class Menor>
void selecionaOuOrdena(bool selecao, std::vector<int>& v, Menor& menor) {
  if (selecao) {
    op::selecionaNesimo(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end(),
                        menor);
  } else {
    op::ordenaParcial(v.begin(), v.end(), v.end(), menor);
  }
}

// The nearly sorted path judges a stretch of cheap elements at once, and a stretch that breaks
// the order is scanned again once, not once for each element left in it. Keys in order with
// `trocas` pairs exchanged far apart set aside q <= 2 trocas: the scan makes at most n - 1 + q
// comparisons and redoes at most q + 1 stretches of larguraFiltro; the sort of the q set aside
// and their binary searches take q(q - 1)/2 + q bitsDe(n) more. A stretch judged again at every
// element costs some 16 comparisons an element near each exchange instead.
TEST(OrdenaParcialCaminhos, NearlySortedScanJudgesEachStretchOnce) {
  const int n = 4096;
  const std::size_t trocas = 12;
  std::vector<int> quase(static_cast<std::size_t>(n));
  std::iota(quase.begin(), quase.end(), 0);
  for (std::size_t t = 0; t < trocas; ++t)
    std::swap(quase[300 * t + 17], quase[300 * t + 140]);
  long long comparacoes = 0;
  auto menor = [&comparacoes](int a, int b) { return ++comparacoes, a < b; };
  const long long q = 2 * static_cast<long long>(trocas);
  const long long largura = cap4_ordenacaointerna::rapido::larguraFiltro;
  const long long limite = (n - 1) + q + largura * (q + 1) + q * (q - 1) / 2 +
                           q * cap4_ordenacaointerna::comum::bitsDe(n) + 1;
  for (bool selecao : {false, true}) {
    SCOPED_TRACE(selecao ? "selecionaNesimo" : "ordenaParcial");
    std::vector<int> v = quase;
    comparacoes = 0;
    selecionaOuOrdena(selecao, v, menor);
    EXPECT_LE(comparacoes, limite);
    EXPECT_EQ(v[n / 2], n / 2);
    if (!selecao) {
      EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    }
  }
}

// A range with more out of place than the nearly sorted path takes is given up early in the
// scan, as soon as what it set aside outgrows its share of the range scanned: here keys in order
// but for a pair exchanged in every 40, 5% out of place throughout. At n = 10^4 a scan that ran to
// its limit (128 set aside) would follow them for some 2500 keys, and this one follows them for
// some 200, within n / 16 comparisons of the sort or the selection alone. At n = 1000 a
// selection's limit is the slack itself (8): that slack cost 320 comparisons more than the
// selection alone, and a quarter of the limit as the slack costs 134 (the scan's stretches judged
// again among them), within n / 5.
TEST(OrdenaParcialCaminhos, NearlySortedScanGivesUpEarly) {
  struct Caso {
    int n;
    bool selecao;
    int alemDoAlgoritmo;  // the comparisons allowed beyond the sort's or the selection's
  };
  for (Caso caso : {Caso{10000, false, 10000 / 16}, Caso{10000, true, 10000 / 16},
                    Caso{1000, true, 1000 / 5}}) {
    const int n = caso.n;
    SCOPED_TRACE(std::string(caso.selecao ? "selecionaNesimo" : "ordenaParcial") +
                 " n=" + std::to_string(n));
    std::vector<int> chaves(static_cast<std::size_t>(n));
    std::iota(chaves.begin(), chaves.end(), 0);
    for (std::size_t i = 0; i + 40 <= chaves.size(); i += 40)
      std::swap(chaves[i + 5], chaves[i + 25]);
    long long comparacoes = 0;
    auto menor = [&comparacoes](int a, int b) { return ++comparacoes, a < b; };
    std::vector<int> v = chaves;
    selecionaOuOrdena(caso.selecao, v, menor);
    const long long nossas = comparacoes;
    v = chaves;
    comparacoes = 0;
    if (caso.selecao) {
      cap4_ordenacaointerna::rapido::selecionaFaixa(v.begin(), v.begin() + n / 2, v.end(), menor);
    } else {
      cap4_ordenacaointerna::rapido::ordenaFaixa(v.begin(), v.end(), menor);
    }
    EXPECT_LE(nossas, comparacoes + caso.alemDoAlgoritmo);
  }
}

// ordenaParcial of a small k (at most n / razaoKForaDeOrdem) allows the nearly sorted path only a
// selection's share out of place: keys in order but for 20 pairs exchanged far apart, 40 out of
// place, more than a selection's limit at n = 4096 (32) and fewer than a sort's (128). At
// k = n / 10 a selection and a sort of k take the place of the sort of the whole (at n = 1000,
// 2% out of place, int32 under a lambda: 1.2 us against 2.3), which leaves the pairs past k as
// they were; at k = n / 2 the whole is sorted. Both paths (the vectorized one sorts the whole
// anyway at n = 1000 and k = n / 10, so n is 4096).
TEST(OrdenaParcialCaminhos, SmallKOfANearlySortedRangeIsNotSortedWhole) {
  const int n = 4096;
  std::vector<int> quase(static_cast<std::size_t>(n));
  std::iota(quase.begin(), quase.end(), 0);
  for (std::size_t t = 0; t < 20; ++t)
    std::swap(quase[200 * t + 10], quase[200 * t + 110]);
  auto lambda = [](int a, int b) { return a < b; };
  for (bool vetorial : {false, true}) {
    for (int k : {n / 10, n / 2}) {
      SCOPED_TRACE(std::string(vetorial ? "std::less<>" : "lambda") + " k=" + std::to_string(k));
      std::vector<int> v = quase;
      if (vetorial) {
        op::ordenaParcial(v.begin(), v.begin() + k, v.end(), std::less<>());
      } else {
        op::ordenaParcial(v.begin(), v.begin() + k, v.end(), lambda);
      }
      EXPECT_TRUE(std::is_sorted(v.begin(), v.begin() + k));
      const bool pequeno = k <= n / cap4_ordenacaointerna::rapido::razaoKForaDeOrdem;
      EXPECT_EQ(std::is_sorted(v.begin() + k, v.end()), !pequeno);
    }
  }
}

// A selection at a rank near an end of an organ pipe (up to a peak, then down) filters without
// counting the range's turns first: the probe's pairs turn once and so do its first
// inicioDaVolta elements. The filter alone makes some 1.3n comparisons; the count of turns read
// all n before it (2.2n in all). Random keys keep the count, which gives them up within a few
// elements.
TEST(OrdenaParcialCaminhos, SelectionNearTheEndOfAnOrganPipeSkipsTheCountOfTurns) {
  for (int n : {1000, 100000}) {
    const auto k = static_cast<int>(std::sqrt(n));
    SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k));
    std::vector<int> v(static_cast<std::size_t>(n));
    const int pico = 2 * n / 5;
    for (int i = 0; i < n; ++i)
      v[static_cast<std::size_t>(i)] = i < pico ? i : n - i;
    std::vector<int> esperado = v;
    std::sort(esperado.begin(), esperado.end());
    long long comparacoes = 0;
    op::selecionaNesimo(v.begin(), v.begin() + (k - 1), v.end(),
                        [&comparacoes](int a, int b) { return ++comparacoes, a < b; });
    EXPECT_EQ(v[static_cast<std::size_t>(k - 1)], esperado[static_cast<std::size_t>(k - 1)]);
    EXPECT_LE(comparacoes, 3 * static_cast<long long>(n) / 2);
  }
}

// The count that tells a range of few long runs (a sawtooth, whose few descents bound what enters
// the filter) from others: a range passes if it turns at most `voltas` times, or descends at most
// `quedas` times and no faster than an even share of them plus one. Keys as cheap elements, which
// it judges a stretch at a time, and as strings, one pair at a time. With the limits a selection
// asks at n = 10^5, a sawtooth of period 4096 is refused by its third descent, not its fifth.
template <class T>
void confereAteVoltas(T (*comoChave)(int)) {
  // (i + fase) mod periodo for i < ate, then i (rising on from there); n keys in all.
  const auto serra = [](int n, int periodo, int fase, int ate) {
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      v[static_cast<std::size_t>(i)] = i < ate ? (i + fase) % periodo : i;
    return v;
  };
  const auto aleatorias = teste::chavesDaGrade(FormaDaGrade::aleatoria, 1000, 7);
  struct Caso {
    const char* nome;
    std::vector<int> chaves;
    long long voltas, quedas;
    bool passa;
  };
  const std::vector<Caso> casos = {
      {"4 descents, 8 turns, allowed 4 descents", serra(1000, 256, 235, 1000), 4, 4, true},
      {"4 descents, allowed 3", serra(1000, 256, 235, 1000), 4, 3, false},
      {"8 turns, allowed 8, no descents", serra(1000, 256, 235, 1000), 8, -1, true},
      {"8 turns, allowed 7, no descents", serra(1000, 256, 235, 1000), 7, -1, false},
      {"3 descents within the first 200 of 1000", serra(1000, 50, 0, 200), 4, 4, false},
      {"3 descents within the first 200, allowed 6 turns", serra(1000, 50, 0, 200), 6, 4, true},
      {"random keys", std::vector<int>(aleatorias.begin(), aleatorias.end()), 4, 4, false},
  };
  const auto comoChaves = [comoChave](const std::vector<int>& chaves) {
    std::vector<T> v(chaves.size());
    std::transform(chaves.begin(), chaves.end(), v.begin(), comoChave);
    return v;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::vector<T> v = comoChaves(c.chaves);
    long long comparacoes = 0;
    auto menor = [&comparacoes](const T& a, const T& b) { return ++comparacoes, a < b; };
    EXPECT_EQ(op::rapido::ateVoltas(v.begin(), v.end(), menor, c.voltas, c.quedas), c.passa);
    EXPECT_LE(comparacoes, static_cast<long long>(v.size() - 1));
  }
  const int n = 100000, periodo = 4096, ponta = 316;
  const std::vector<T> v = comoChaves(serra(n, periodo, 0, n));
  long long comparacoes = 0;
  auto menor = [&comparacoes](const T& a, const T& b) { return ++comparacoes, a < b; };
  EXPECT_FALSE(op::rapido::ateVoltas(v.begin(), v.end(), menor, op::rapido::voltasDoFiltro,
                                     op::rapido::quedasDoFiltro(n, ponta)));
  EXPECT_LE(comparacoes, 3LL * periodo + op::rapido::larguraFiltro);
}

TEST(OrdenaParcialCaminhos, CountOfTurnsAndDescentsTellsAFewLongRuns) {
  confereAteVoltas<int>([](int x) { return x; });
  confereAteVoltas<std::string>([](int x) {
    std::string s = std::to_string(x);
    return std::string(10 - s.size(), '0') + s;  // keys below 2^31: ten digits
  });
}

// The look at a few stretches (longasCorridas) takes the grid's shapes of long runs for what they
// are, and not one instance of random keys, two values, few distinct keys or the median-of-3
// killer, which would send every partition of its selection to Hoare's scan (three times the
// blocks' time on random keys); within its comparisons, and at the smallest range it looks at,
// inside it (the keys in an allocation of that size, for ASan).
TEST(OrdenaParcialCaminhos, LookAtAFewStretchesTellsLongRuns) {
  using F = teste::FormaDaGrade;
  struct Caso {
    F forma;
    bool longas;
  };
  const Caso casos[] = {{F::aleatoria, false},    {F::doisValores, false},
                        {F::poucasChaves, false}, {F::matadorMediana3, false},
                        {F::crescente, true},     {F::decrescente, true},
                        {F::tubos, true},         {F::periodo16, true},
                        {F::periodo256, true}};
  const int instancias = 200;
  for (int n : {static_cast<int>(op::rapido::limiarCorridas), 1000}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(teste::nomeDa(c.forma)) + " n=" + std::to_string(n) +
                   " seeds 0 to " + std::to_string(instancias - 1));
      int passaram = 0;
      for (int semente = 0; semente < instancias; ++semente) {
        const std::vector<std::int64_t> chaves =
            teste::chavesDaGrade(c.forma, n, static_cast<std::uint32_t>(semente));
        const std::vector<int> v(chaves.begin(), chaves.end());
        long long comparacoes = 0;
        auto menor = [&comparacoes](int a, int b) { return ++comparacoes, a < b; };
        passaram += op::rapido::longasCorridas(v.begin(), v.end(), menor) ? 1 : 0;
        EXPECT_LE(comparacoes, op::rapido::comparacoesDasCorridas);
      }
      EXPECT_EQ(passaram, c.longas ? instancias : 0);
    }
  }
}

// A selection near an end of a range of five ascending runs filters it in one scan: the count of
// turns and descents, which reads the first n / parteContada, and the scan make 5n/4 comparisons,
// the filter's first selection and its cuts (one a run at most, each of 2k candidates) the rest
// (read to its end, the count made the sawtooth's 2540). On the sawtooth, which its turns alone
// refused, the count and a selection made 2932; on the runs each below the one before, every run
// gives the filter k elements, and allowed only cortesSondados cuts, the filter handed over to a
// selection at the last run (33548).
TEST(OrdenaParcialCaminhos, SelectionNearTheEndOfFiveRunsFiltersThem) {
  struct Caso {
    const char* nome;
    int n, k;
    std::function<int(int)> chave;
    long long limite;
  };
  const std::vector<Caso> casos = {
      {"sawtooth of period 256, descents at 21, 277, 533 and 789", 1000, 31,
       [](int i) { return (i + 235) % 256; }, 1000 + 1000 / op::rapido::parteContada + 20LL * 31},
      {"five runs of 2000, each below the one before", 10000, 100,
       [](int i) { return (4 - i / 2000) * 2000 + i % 2000; }, 5 * 10000 / 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<int> v(static_cast<std::size_t>(c.n));
    for (int i = 0; i < c.n; ++i)
      v[static_cast<std::size_t>(i)] = c.chave(i);
    std::vector<int> esperado = v;
    std::sort(esperado.begin(), esperado.end());
    long long comparacoes = 0;
    op::selecionaNesimo(v.begin(), v.begin() + (c.k - 1), v.end(),
                        [&comparacoes](int a, int b) { return ++comparacoes, a < b; });
    EXPECT_EQ(v[static_cast<std::size_t>(c.k - 1)], esperado[static_cast<std::size_t>(c.k - 1)]);
    EXPECT_LE(comparacoes, c.limite);
  }
}

// Once a run's budget refuses a charge, it refuses every later one, however small: the bounds
// count on no partition after the first refused.
TEST(OrdenaParcialCaminhos, RefusedBudgetChargeRefusesEveryLaterOne) {
  op::comum::Orcamento orcamento(100);
  EXPECT_TRUE(orcamento.cobra(60));
  EXPECT_FALSE(orcamento.cobra(50));
  EXPECT_FALSE(orcamento.cobra(1));
  EXPECT_FALSE(orcamento.cobra(0));
}

#if ORDENACAOINTERNA_COM_HIGHWAY
// A vectorized selection whose pivot is a NaN splits the numbers off, then finds the target among
// the NaN, which nothing comes after: a pass or two. Keys 70% NaN, the target among them.
TEST(OrdenaParcialCaminhos, VectorizedSelectionProgressesPastANaNPivot) {
  const std::uint32_t semente = 5;
  SCOPED_TRACE("seed=" + std::to_string(semente));
  std::mt19937 gerador(semente);
  for (int n : {1000, 100000}) {
    std::vector<double> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      v.push_back(gerador() % 10 < 7 ? std::numeric_limits<double>::quiet_NaN()
                                     : static_cast<double>(gerador() % 1000));
    const std::vector<double> entrada = v;
    const std::size_t gasto = op::rapido::selecionaVetorial(v.data(), static_cast<std::size_t>(n),
                                                            static_cast<std::size_t>(n / 2), false);
    EXPECT_TRUE(std::isnan(v[static_cast<std::size_t>(n / 2)])) << "n=" << n;
    EXPECT_LE(gasto, 3 * static_cast<std::size_t>(n)) << "n=" << n;
    EXPECT_TRUE(teste::mesmosBits(entrada, v));
  }
}

#endif

// An element that counts the times it is moved onto itself, which some types' move assignment
// does not survive.
struct ContaAutoMovimento {
  int chave = 0;
  static inline int autoMovimentos = 0;
  ContaAutoMovimento() = default;
  explicit ContaAutoMovimento(int c) : chave(c) {}
  ContaAutoMovimento(const ContaAutoMovimento&) = default;
  ContaAutoMovimento(ContaAutoMovimento&&) = default;
  ContaAutoMovimento& operator=(const ContaAutoMovimento&) = default;
  ContaAutoMovimento& operator=(ContaAutoMovimento&& outro) noexcept {
    if (this == &outro) ++autoMovimentos;
    chave = outro.chave;
    return *this;
  }
};

// Hoare's scan meets, under an order that is no strict weak order, a lone element judged to go
// left by one scan and right by the other: it stays where it is (left), and is not exchanged
// with itself.
TEST(OrdenaParcialCaminhos, HoareScanDoesNotExchangeALoneElementWithItself) {
  for (int n : {1, 2, 3, 7}) {
    std::vector<ContaAutoMovimento> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      v.emplace_back(i);
    // Every element but the last goes left; the last is judged right by the left scan (its
    // first question) and left by the right one (its second).
    int perguntasAoUltimo = 0;
    auto vaiAEsquerda = [&](const ContaAutoMovimento& x) {
      return x.chave < n - 1 || ++perguntasAoUltimo % 2 == 0;
    };
    ContaAutoMovimento::autoMovimentos = 0;
    auto l = v.begin(), r = v.end();
    const bool trocou = op::rapido::varreHoare(l, r, vaiAEsquerda);
    EXPECT_EQ(ContaAutoMovimento::autoMovimentos, 0) << "n=" << n;
    EXPECT_FALSE(trocou) << "n=" << n;
    EXPECT_TRUE(l == v.end()) << "n=" << n;
  }
}

}  // namespace
