/// @file
/// The fast path's detection of monotone inputs: an input in order costs one scan, a reversed
/// one a scan and a reversal (or, for a small prefix, only the exchanges of its few elements).
///
/// Costs: ordenaSeMonotono at most maximoDeComparacoesMonotonia(m); descendente at most m - 1;
/// trocaPontas none. Safety: the scans are bounded by the range, whatever `menor` answers.
#ifndef ORDENACAOINTERNA_RAPIDO_MONOTONIA_H
#define ORDENACAOINTERNA_RAPIDO_MONOTONIA_H

#include <algorithm>
#include <iterator>

namespace cap4_ordenacaointerna::rapido {

/// Tells whether [lo, hi) is descending: one scan that stops at the first element out of step.
template <class It, class Menor>
bool descendente(It lo, It hi, Menor& menor) {
  if (hi - lo < 2) return true;
  It i = lo + 1;
  while (i != hi && !menor(*(i - 1), *i))
    ++i;  // [lo, i) descending
  return i == hi;
}

/// For a descending [lo, hi) and 2m <= hi - lo: brings its m smallest, ascending, to the front
/// (they are its last m, reversed), in m exchanges; the others stay behind them, so the m-th is
/// where a sort puts it. What a small k needs of a descending input, without reversing all of it.
template <class It>
void trocaPontas(It lo, typename std::iterator_traits<It>::difference_type m, It hi) {
  for (typename std::iterator_traits<It>::difference_type i = 0; i < m; ++i)
    std::iter_swap(lo + i, hi - 1 - i);
}

/// Tells whether [lo, hi) is ascending, or descending and then reversed into ascending order: one
/// scan that stops at the first element out of step, so that other inputs pay two comparisons.
template <class It, class Menor>
bool ordenaSeMonotono(It lo, It hi, Menor& menor) {
  if (hi - lo < 2) return true;
  It i = lo + 1;
  while (i != hi && !menor(*i, *(i - 1)))
    ++i;  // [lo, i) ascending
  if (i == hi) return true;
  if (i != lo + 1 || !descendente(lo, hi, menor)) return false;
  std::reverse(lo, hi);
  return true;
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
