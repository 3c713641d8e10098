/// @file
/// The pivots of the parallel calls: a sample spread over the range, sorted, and the step that
/// partitions a range around one of its elements in parallel.
///
/// Design: the sample is s elements, one from each of s equal strata of the range at a position
/// within it that a hash of the stratum and the range's size fixes, exchanged to the range's front
/// and sorted there by the sequential ordenaParcial; a spread sample sees a range's shape
/// wherever it lies, and the hash keeps the positions off any regular pattern of the input while
/// the same call always makes the same choices. The step then keeps its pivot at the front, where
/// no task writes, while the others are partitioned against it in parallel.
///
/// Ownership: none; no allocation but the partition's. Costs: the sample's sort
/// (maximoDeComparacoesAmostra(s)) and s exchanges; a step at most two partitions of the range.
#ifndef ORDENACAOINTERNA_PARALELO_AMOSTRA_H
#define ORDENACAOINTERNA_PARALELO_AMOSTRA_H

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ordenacaointerna/paralelo/Particao.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// A 64-bit mix of x (the finaliser of splitmix64): every bit of x moves about half the bits.
constexpr std::uint64_t mistura(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

/// Brings a sample of s elements of [lo, hi), s <= hi - lo, to [lo, lo + s), sorted.
template <class It, class Menor>
void ordenaAmostra(It lo, It hi, long long s, Menor& menor) {
  const long long m = hi - lo;
  const long long estrato = m / s;
  for (long long i = 0; i < s; ++i) {  // [lo, lo + i) holds one element of each stratum before i
    const auto salto =
        mistura(static_cast<std::uint64_t>(i) ^ (static_cast<std::uint64_t>(m) << 20));
    std::iter_swap(lo + i, lo + (i * estrato + static_cast<long long>(salto % estrato)));
  }
  ordenaParcial(lo, lo + s, lo + s, menor);
}

/// Where a step left [lo, hi): [lo, inicio) before the pivot, [inicio, fim) the pivot and,
/// when nothing was before it, its equals; [fim, hi) after.
template <class It>
struct Divisao {
  It inicio;  ///< the pivot's position
  It fim;     ///< one past the last element known equal to the pivot
};

/// Partitions [lo, hi) around *lo on `threads` threads: the elements before the pivot, the pivot,
/// the others. When none is before it, its equals are split off from the others too, so that a
/// step always leaves at least the pivot behind and a range of equal keys takes one step.
template <class L, class It, class Menor>
Divisao<It> particionaEmTorno(It lo, It hi, Menor& menor, long long threads) {
  auto& pivo = *lo;
  const It meio = particionaParalelo<L>(
      lo + 1, hi, [&](auto& x) { return menor(x, pivo); }, threads);
  if (meio == lo + 1) {
    const It fim = particionaParalelo<L>(
        lo + 1, hi, [&](auto& x) { return !menor(pivo, x); }, threads);
    return {lo, fim};
  }
  std::iter_swap(lo, meio - 1);
  return {meio - 1, meio};
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
