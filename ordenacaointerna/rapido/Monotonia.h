/// @file
/// The fast path's detection of descending inputs, and of inputs of a few long runs: a reversed
/// input costs a scan and a reversal, or, for a small prefix, only the exchanges of its few
/// elements (QuaseOrdenado.h takes the inputs in order and nearly so); a few long runs tell that
/// few elements would enter the filter.
///
/// Costs: descendente at most m - 1 + larguraFiltro comparisons, ateVoltas 2(m - 2); trocaPontas
/// none. Safety: the
/// scans are bounded by the range, whatever `menor` answers.
#ifndef ORDENACAOINTERNA_RAPIDO_MONOTONIA_H
#define ORDENACAOINTERNA_RAPIDO_MONOTONIA_H

#include <algorithm>
#include <iterator>

#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"

namespace cap4_ordenacaointerna::rapido {

/// Tells whether [lo, hi) is descending: one scan that stops at the first element out of step.
/// Cheap elements are judged larguraFiltro pairs at a time (algumNoTrecho); the stretch that
/// holds one out of step is judged again pair by pair.
template <class It, class Menor>
bool descendente(It lo, It hi, Menor& menor) {
  using V = typename std::iterator_traits<It>::value_type;
  if (hi - lo < 2) return true;
  It i = lo + 1;
  if constexpr (barato<V>) {
    while (hi - i >= larguraFiltro &&  // [lo, i) descending
           !algumNoTrecho<sizeof(V), larguraFiltro>(
               [&](int j) { return static_cast<bool>(menor(i[j - 1], i[j])); }))
      i += larguraFiltro;
  }
  while (i != hi && !menor(*(i - 1), *i))
    ++i;  // [lo, i) descending
  return i == hi;
}

/// Tells whether [lo, hi) turns at most `limite` times: between each pair of neighbours and the
/// next, a descent where there was none, or the reverse. A range in order, reversed or an organ
/// pipe turns at most once; random keys at 2 pairs in 3, so the scan, which stops at the turn
/// past `limite`, costs them some 3 limite / 2 comparisons. At most 2(m - 2) comparisons.
template <class It, class Menor>
bool ateVoltas(It lo, It hi, Menor& menor, long long limite) {
  if (hi - lo < 3) return true;
  long long voltas = 0;
  bool desceu = static_cast<bool>(menor(lo[1], lo[0]));
  for (It i = lo + 2; i != hi; ++i) {  // the turns among [lo, i) counted
    const bool desce = static_cast<bool>(menor(i[0], i[-1]));
    if (desce != desceu && ++voltas > limite) return false;
    desceu = desce;
  }
  return true;
}

/// For a descending [lo, hi) and 2m <= hi - lo: brings its m smallest, ascending, to the front
/// (they are its last m, reversed), in m exchanges; the others stay behind them, so the m-th is
/// where a sort puts it. What a small k needs of a descending input, without reversing all of it.
template <class It>
void trocaPontas(It lo, typename std::iterator_traits<It>::difference_type m, It hi) {
  for (typename std::iterator_traits<It>::difference_type i = 0; i < m; ++i)
    std::iter_swap(lo + i, hi - 1 - i);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
