// What ordenaParcial's benchmark grid measures, shared by the grid's own program
// (GradeOrdenaParcial.cpp) and by the suite's op/ and sel/ benchmarks (OrdenaParcialBench.cpp):
// the key types, made from the shapes of tests/support/FormasDaGrade.h; the orders (std::less<>
// and an equivalent lambda); the values of k; and the contenders, ours and every peer that
// accepts the same call.
//
// A call is ordenaParcial(v, v + k, v + n, order) or selecionaNesimo(v, v + k - 1, v + n, order):
// k counts the keys asked for, so k = n selects the largest. A peer accepts the call when what it
// leaves meets the call's contract with the same order: std::partial_sort, std::nth_element
// followed by std::sort of the first k, and the full sorts (std::sort, pdqsort, pdqsort's
// branch-free variant, and VQSort for arithmetic keys under std::less<>) meet both contracts;
// std::nth_element meets the selection's. Double keys hold NaN and signed zeros: our calls take
// them under std::less<> (NaN last, on the vectorized path) and under the lambda that puts NaN
// last; the peers cannot take NaN under std::less<> (no strict weak order), so both rows' peers
// run with that lambda, and VQSort, which does not order NaN, is given the numbers alone after
// std::partition has moved the NaN behind them. Pointers are ordered by what they point to, which
// no std::less<> does: they have the lambda row only.
#ifndef ORDENACAOINTERNA_BENCH_GRADEORDENAPARCIAL_H
#define ORDENACAOINTERNA_BENCH_GRADEORDENAPARCIAL_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"
#include "tests/support/FormasDaGrade.h"

#ifdef ORDENACAOINTERNA_BENCH_BOOST
#include <boost/sort/pdqsort/pdqsort.hpp>
#endif
#ifdef ORDENACAOINTERNA_BENCH_VQSORT
#include "hwy/contrib/sort/vqsort.h"
#endif

namespace grade {

namespace op = cap4_ordenacaointerna;
using teste::FormaDaGrade;

// A record ordered by one field, as a user's row ordered by its key.
struct Registro {
  std::int64_t chave;
  std::int64_t carga;  // the row's position in the input, carried along
  friend bool operator<(const Registro& a, const Registro& b) { return a.chave < b.chave; }
};

// The order of double keys with NaN after every number, NaNs equivalent: what ordenaParcial gives
// double under std::less<> on its vectorized path, written as a user would.
inline bool antesComNaN(double a, double b) {
  return std::isnan(b) ? !std::isnan(a) : a < b;
}

// One key type: its name, how its keys are made from the grid's, and its lambda.
template <class T>
struct Tipo;

template <>
struct Tipo<std::int32_t> {
  static constexpr const char* nome = "int32";
  static std::int32_t de(std::int64_t chave) {
    return static_cast<std::int32_t>(chave - (1 << 30));
  }
  static auto lambda() {
    return [](const std::int32_t& a, const std::int32_t& b) { return a < b; };
  }
};
template <>
struct Tipo<std::uint32_t> {
  static constexpr const char* nome = "uint32";
  static std::uint32_t de(std::int64_t chave) { return static_cast<std::uint32_t>(2 * chave + 1); }
  static auto lambda() {
    return [](const std::uint32_t& a, const std::uint32_t& b) { return a < b; };
  }
};
template <>
struct Tipo<std::int64_t> {
  static constexpr const char* nome = "int64";
  static std::int64_t de(std::int64_t chave) { return (chave - (1 << 30)) * 4294967311LL; }
  static auto lambda() {
    return [](const std::int64_t& a, const std::int64_t& b) { return a < b; };
  }
};
template <>
struct Tipo<float> {
  static constexpr const char* nome = "float";
  // Exact below 2^24, as a float's 24 bits hold (a shape's keys up to 16 million stay distinct).
  static float de(std::int64_t chave) { return static_cast<float>(chave) - 1.0e6f; }
  static auto lambda() {
    return [](const float& a, const float& b) { return a < b; };
  }
};
template <>
struct Tipo<double> {
  static constexpr const char* nome = "double";
  static auto lambda() {
    return [](const double& a, const double& b) { return antesComNaN(a, b); };
  }
};
template <>
struct Tipo<Registro> {
  static constexpr const char* nome = "record";
  static auto lambda() {
    return [](const Registro& a, const Registro& b) { return a.chave < b.chave; };
  }
};
template <>
struct Tipo<std::string> {
  static constexpr const char* nome = "string";
  static std::string de(std::int64_t chave) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%011lld", static_cast<long long>(chave));
    return texto;
  }
  static auto lambda() {
    return [](const std::string& a, const std::string& b) { return a < b; };
  }
};
template <>
struct Tipo<const std::int32_t*> {
  static constexpr const char* nome = "pointer";
  static auto lambda() {
    return [](const std::int32_t* a, const std::int32_t* b) { return *a < *b; };
  }
};

// One instance of the input: the keys of a call, and what pointer keys point to.
template <class T>
struct Entrada {
  std::vector<T> chaves;
  std::shared_ptr<std::vector<std::int32_t>> apontados;  // for pointer keys only
};

// The keys of type T for the grid's keys of one shape and seed, in the shape's order (equal keys
// may merge). Doubles: the keys of the middle 1% become zeros, negative or positive at random,
// and those of the top 0.1% NaN with assorted payloads, so that the arrangement under the order
// with NaN last is the shape's.
template <class T>
Entrada<T> faz(FormaDaGrade forma, std::int64_t n, std::uint32_t semente) {
  const std::vector<std::int64_t> chaves = teste::chavesDaGrade(forma, n, semente);
  Entrada<T> e;
  e.chaves.reserve(chaves.size());
  if constexpr (std::is_same<T, double>::value) {
    std::vector<std::int64_t> ordenadas = chaves;
    std::sort(ordenadas.begin(), ordenadas.end());
    const auto quantil = [&](double q) {
      return ordenadas[static_cast<std::size_t>(q * static_cast<double>(n - 1))];
    };
    const std::int64_t zeroDe = quantil(0.495), zeroAte = quantil(0.505), nanAcima = quantil(0.999);
    const std::int64_t meio = quantil(0.5);
    std::mt19937 sinal(semente);
    for (std::int64_t c : chaves) {
      double x = static_cast<double>(c - meio) * 0.25;
      if (c >= zeroDe && c <= zeroAte) x = sinal() % 2 ? -0.0 : 0.0;
      if (c > nanAcima) {
        const std::uint64_t bits = 0x7FF8000000000000ull | (static_cast<std::uint64_t>(c) & 0xFFFF);
        std::memcpy(&x, &bits, sizeof x);
      }
      e.chaves.push_back(x);
    }
  } else if constexpr (std::is_same<T, Registro>::value) {
    for (std::size_t i = 0; i < chaves.size(); ++i)
      e.chaves.push_back({chaves[i] - (1 << 30), static_cast<std::int64_t>(i)});
  } else if constexpr (std::is_pointer<T>::value) {
    e.apontados = std::make_shared<std::vector<std::int32_t>>();
    for (std::int64_t c : chaves)
      e.apontados->push_back(static_cast<std::int32_t>(c - (1 << 30)));
    for (const std::int32_t& x : *e.apontados)
      e.chaves.push_back(&x);
  } else {
    for (std::int64_t c : chaves)
      e.chaves.push_back(Tipo<T>::de(c));
  }
  return e;
}

// The values of k for n, each with its class, the same across n: 1, 10, sqrt n, n/100, n/10,
// n/2, n - 1, n; the first class of a value that repeats at a small n keeps it.
struct ValorDeK {
  std::int64_t k;
  const char* classe;
};
inline std::vector<ValorDeK> valoresDeK(std::int64_t n) {
  const ValorDeK todos[] = {{1, "1"},
                            {10, "10"},
                            {static_cast<std::int64_t>(std::sqrt(static_cast<double>(n))), "sqrt"},
                            {n / 100, "n/100"},
                            {n / 10, "n/10"},
                            {n / 2, "n/2"},
                            {n - 1, "n-1"},
                            {n, "n"}};
  std::vector<ValorDeK> ks;
  for (const ValorDeK& v : todos)
    if (v.k >= 1 && v.k <= n &&
        std::none_of(ks.begin(), ks.end(), [&](const ValorDeK& w) { return w.k == v.k; }))
      // cppcheck-suppress useStlAlgorithm ; each value is tested against those kept so far
      ks.push_back(v);
  return ks;
}

// What a contender's call asks: the k smallest in order, the k-th smallest, or a whole sort.
enum class Chamada { parcial, selecao, inteira };

// One contender: its name (with the order's row, "<less>" or "<lambda>", where it has one), our
// code or a peer's, what its call asks, and the call on v[0, n) for k.
template <class T>
struct Concorrente {
  std::string nome;
  bool nosso;
  Chamada chamada;
  void (*chama)(T* v, std::int64_t n, std::int64_t k);
};

// The order our calls take in a row, and the one the peers take.
template <class T>
struct Ordens {
  static constexpr bool temLess = !std::is_pointer<T>::value;
  // The peers' order in the std::less<> row: std::less<> but for double (see the head).
  static auto dosPares() {
    if constexpr (std::is_same<T, double>::value) {
      return Tipo<T>::lambda();
    } else {
      return std::less<>();
    }
  }
};

// The orders of the two rows, as the peers take them.
template <class T>
struct OrdemLess {
  static auto menor() { return Ordens<T>::dosPares(); }
};
template <class T>
struct OrdemLambda {
  static auto menor() { return Tipo<T>::lambda(); }
};

template <class T, class Ordem>
void acrescentaPares(std::vector<Concorrente<T>>& c, const std::string& linha) {
  c.push_back({"std::partial_sort" + linha, false, Chamada::parcial,
               [](T* v, std::int64_t n, std::int64_t k) {
                 std::partial_sort(v, v + k, v + n, Ordem::menor());
               }});
  c.push_back({"std::nth_element+sort" + linha, false, Chamada::parcial,
               [](T* v, std::int64_t n, std::int64_t k) {
                 const auto menor = Ordem::menor();
                 if (k < n) std::nth_element(v, v + k - 1, v + n, menor);
                 std::sort(v, v + k, menor);
               }});
  c.push_back({"std::nth_element" + linha, false, Chamada::selecao,
               [](T* v, std::int64_t n, std::int64_t k) {
                 std::nth_element(v, v + k - 1, v + n, Ordem::menor());
               }});
  c.push_back({"std::sort" + linha, false, Chamada::inteira,
               [](T* v, std::int64_t n, std::int64_t) { std::sort(v, v + n, Ordem::menor()); }});
#ifdef ORDENACAOINTERNA_BENCH_BOOST
  c.push_back({"pdqsort" + linha, false, Chamada::inteira, [](T* v, std::int64_t n, std::int64_t) {
                 boost::sort::pdqsort(v, v + n, Ordem::menor());
               }});
  c.push_back({"pdqsort_branchless" + linha, false, Chamada::inteira,
               [](T* v, std::int64_t n, std::int64_t) {
                 boost::sort::pdqsort_branchless(v, v + n, Ordem::menor());
               }});
#endif
}

// Every contender for keys of type T.
template <class T>
std::vector<Concorrente<T>> concorrentes() {
  std::vector<Concorrente<T>> c;
  if constexpr (Ordens<T>::temLess) {
    c.push_back(
        {"ordenaParcial<less>", true, Chamada::parcial, [](T* v, std::int64_t n, std::int64_t k) {
           op::ordenaParcial(v, v + k, v + n, std::less<>());
         }});
    c.push_back(
        {"selecionaNesimo<less>", true, Chamada::selecao, [](T* v, std::int64_t n, std::int64_t k) {
           op::selecionaNesimo(v, v + k - 1, v + n, std::less<>());
         }});
  }
  c.push_back(
      {"ordenaParcial<lambda>", true, Chamada::parcial, [](T* v, std::int64_t n, std::int64_t k) {
         op::ordenaParcial(v, v + k, v + n, Tipo<T>::lambda());
       }});
  c.push_back(
      {"selecionaNesimo<lambda>", true, Chamada::selecao, [](T* v, std::int64_t n, std::int64_t k) {
         op::selecionaNesimo(v, v + k - 1, v + n, Tipo<T>::lambda());
       }});
  // Double's peers take the lambda in both rows: one set, named for the lambda row.
  if constexpr (Ordens<T>::temLess && !std::is_same<T, double>::value)
    acrescentaPares<T, OrdemLess<T>>(c, "<less>");
  acrescentaPares<T, OrdemLambda<T>>(c, "<lambda>");
#ifdef ORDENACAOINTERNA_BENCH_VQSORT
  if constexpr (std::is_arithmetic<T>::value) {
    c.push_back({"vqsort<less>", false, Chamada::inteira, [](T* v, std::int64_t n, std::int64_t) {
                   static const hwy::Sorter ordenador;
                   std::int64_t numeros = n;
                   if constexpr (std::is_floating_point<T>::value)
                     numeros = std::partition(v, v + n, [](T x) { return !std::isnan(x); }) - v;
                   ordenador(v, static_cast<std::size_t>(numeros), hwy::SortAscending());
                 }});
  }
#endif
  return c;
}

// Whether two keys are equivalent under the order of the type's lambda.
template <class T>
bool equivalentes(const T& a, const T& b) {
  const auto menor = Tipo<T>::lambda();
  return !menor(a, b) && !menor(b, a);
}

// "" when v, which held the keys sorted as `ordenadas`, meets the contract of a call for k; the
// fault otherwise. A selection is checked at its element and its two sides.
template <class T>
std::string confere(Chamada chamada, const std::vector<T>& ordenadas, const T* v, std::int64_t n,
                    std::int64_t k) {
  const auto menor = Tipo<T>::lambda();
  if (chamada == Chamada::selecao) {
    const T& x = v[k - 1];
    if (!equivalentes(x, ordenadas[static_cast<std::size_t>(k - 1)])) return "wrong element";
    for (std::int64_t i = 0; i < k - 1; ++i)
      if (menor(x, v[i])) return "a later key before it";
    for (std::int64_t i = k; i < n; ++i)
      if (menor(v[i], x)) return "an earlier key after it";
    return "";
  }
  const std::int64_t ate = chamada == Chamada::inteira ? n : k;
  for (std::int64_t i = 0; i < ate; ++i)
    if (!equivalentes(v[i], ordenadas[static_cast<std::size_t>(i)])) return "prefix differs";
  return "";
}

}  // namespace grade

#endif
