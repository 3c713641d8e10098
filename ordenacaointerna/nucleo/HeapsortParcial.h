/// @file
/// heapsortParcial: partial heapsort, a min-heap over the whole range from which the k smallest
/// are taken out to the end, one at a time.
///
/// Contract: with 1 <= k <= n = ultimo - primeiro, leaves the i-th smallest in slot n - i + 1
/// (the smallest last, so the last k slots read backwards are ascending) and the other n - k in
/// [primeiro, ultimo - k) in min-heap order; the range stays a permutation of itself whatever the
/// order answers. The heap is ordenacaointerna/comum/Peneira.h's, with slots numbered from 1 at
/// `primeiro`: built bottom-up, then k times the root exchanged with the last slot of the heap,
/// which shrinks by one, and sifted down.
///
/// Questions asked: those of constroiHeap and peneiraAbaixo. Costs: O(n + k log n) comparisons;
/// no memory. The observer hears that the heap is about to be built, its bounds after it is built
/// and after each shrink, and every move: each exchange of the root with the last slot of the heap
/// (the root being what leaves it) and the sifts'.
#ifndef ORDENACAOINTERNA_NUCLEO_HEAPSORTPARCIAL_H
#define ORDENACAOINTERNA_NUCLEO_HEAPSORTPARCIAL_H

#include <algorithm>
#include <iterator>

#include "ordenacaointerna/comum/Peneira.h"

namespace cap4_ordenacaointerna::nucleo {

template <typename It, typename Ordem, typename Observador>
void heapsortParcial(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                     Ordem& ordem, Observador& observador) {
  const auto n = ultimo - primeiro;
  observador.constroi(primeiro, ultimo);
  comum::constroiHeap(primeiro, n, ordem, observador);
  observador.heap(primeiro, ultimo);
  // [primeiro, m) a heap; [m, ultimo) the n - m least, largest first
  for (auto m = n; m > n - k; --m) {
    std::iter_swap(primeiro, primeiro + (m - 1));
    observador.troca(primeiro, primeiro + (m - 1));
    observador.heap(primeiro, primeiro + (m - 1));
    comum::peneiraAbaixo(primeiro, 1, m - 1, ordem, observador);
  }
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
