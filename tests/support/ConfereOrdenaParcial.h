// What the tests and the fuzz target of ordenaParcial and selecionaNesimo share: a total order of
// the keys with NaN after every number (NaNs equal), to compare what a call leaves with what it
// was given; and the guards put on either side of a range, so that a scan which overruns the
// range does not stop at them.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_CONFEREORDENAPARCIAL_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_CONFEREORDENAPARCIAL_H

#include <algorithm>
#include <cmath>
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
