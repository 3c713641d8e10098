// What the tests and the fuzz target of ordenaParcial and selecionaNesimo share: a total order of
// the keys with NaN after every number (NaNs equal), to compare what a call leaves with what it
// was given; the same comparison of the keys' bits, for the promise to keep every element as it
// was; the guards put on either side of a range, so that a scan which overruns the range does not
// stop at them; and the checks of what each call must leave.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_CONFEREORDENAPARCIAL_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_CONFEREORDENAPARCIAL_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace teste {

// Whether x comes before y: by <, with NaN after every number.
template <class T>
bool antesNaNPorUltimo(const T& x, const T& y) {
  if constexpr (std::is_floating_point<T>::value) {
    if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
  }
  return x < y;
}

// Whether x and y are the same key, every NaN the same.
template <class T>
bool mesmaChave(const T& x, const T& y) {
  return !antesNaNPorUltimo(x, y) && !antesNaNPorUltimo(y, x);
}

// Whether a and b hold the same keys, each as many times.
template <class T>
bool mesmosElementos(std::vector<T> a, std::vector<T> b) {
  std::sort(a.begin(), a.end(), antesNaNPorUltimo<T>);
  std::sort(b.begin(), b.end(), antesNaNPorUltimo<T>);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), mesmaChave<T>);
}

// Whether a and b hold the same keys bit for bit (signed zeros and NaN payloads told apart), each
// as many times.
template <class T>
bool mesmosBits(const std::vector<T>& a, const std::vector<T>& b) {
  static_assert(std::is_trivially_copyable<T>::value && (sizeof(T) == 4 || sizeof(T) == 8),
                "keys of 32 or 64 bits, compared by their bits");
  using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  auto bits = [](const std::vector<T>& v) {
    std::vector<U> b(v.size());
    if (!v.empty()) std::memcpy(b.data(), v.data(), v.size() * sizeof(T));
    std::sort(b.begin(), b.end());
    return b;
  };
  return bits(a) == bits(b);
}

// What ordenaParcial must leave for k, given the input sorted by `menor` as `esperado`; "" when it
// does.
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

// What selecionaNesimo must leave at k (0-based); "" when it does.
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

// A key above every other, for before the range, and one below every other, for after it.
template <class T>
std::pair<T, T> guardas() {
  if constexpr (std::is_same<T, std::string>::value) {
    return {"~~~~", ""};
  } else {
    return {std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest()};
  }
}

// The keys with `quantas` guards before them (above every key) and as many after (below every
// key), in an exact-size allocation, so that a scan which overruns the keys does not stop at a
// guard but reaches past the allocation, where the sanitizer sees it.
template <class T>
std::vector<T> entreGuardas(const std::vector<T>& chaves, std::size_t quantas = 1) {
  const auto [antes, depois] = guardas<T>();
  std::vector<T> v;
  v.reserve(chaves.size() + 2 * quantas);
  v.insert(v.end(), quantas, antes);
  v.insert(v.end(), chaves.begin(), chaves.end());
  v.insert(v.end(), quantas, depois);
  return v;
}

}  // namespace teste

#endif
