/// @file
/// insercaoParcial: partial insertion sort that copies, keeping the k smallest seen so far
/// ascending at the front and inserting each later element into them when it belongs there.
///
/// Contract, with 1 <= k <= n = ultimo - primeiro: leaves the k smallest in [primeiro,
/// primeiro + k), ascending, and stable (an element stops behind the equal ones already placed,
/// so one equal to the k-th does not enter). An element past k + 1 that enters is copied in, and
/// the k-th it pushes out (or the element itself, when it does not enter) is copied into slot
/// k + 1, over what stood there; so slots past k + 1 keep what they held, slot k + 1 holds what
/// the last step pushed out, and elements may be lost or doubled. The elements must be copyable,
/// and only this method copies them (InsercaoParcial2.h is the variant that keeps a
/// permutation). With k >= n - 1 it is a whole insertion sort and keeps a permutation. With
/// ComSentinela the slot before `primeiro` exists and each step writes the element it takes up
/// into it first (the item path's slot 0, which after the call holds the last element);
/// SemSentinela touches nothing outside the range.
///
/// Questions asked, with the receiver first: antes(x, element) in the scans. Costs: O(nk)
/// comparisons in the worst case, about n for small k on random keys; no memory.
///
/// Safety: whatever the order answers, every scan stays within the range (or the sentinel).
#ifndef ORDENACAOINTERNA_NUCLEO_INSERCAOPARCIAL_H
#define ORDENACAOINTERNA_NUCLEO_INSERCAOPARCIAL_H

#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/Insercao.h"

namespace cap4_ordenacaointerna::nucleo {

template <typename Sentinela, typename It, typename Ordem, typename Observador>
void insercaoParcial(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                     Ordem& ordem, Observador& observador) {
  using Elemento = typename std::iterator_traits<It>::value_type;
  const It seguinte = primeiro + k;  // slot k + 1, where what leaves the first k lands
  // Before step i, [primeiro, min(i, seguinte)) holds the least of [primeiro, i), ascending.
  for (It i = primeiro + 1; i != ultimo; ++i) {
    if (i <= seguinte) {  // x's own slot is the hole: an ordinary insertion
      Elemento x = std::move(*i);
      observador.toma(i);
      comum::poeSentinela<Sentinela>(primeiro, x, observador);
      comum::insereEmOrdem<Sentinela>(primeiro, i, x, ordem, observador);
    } else {  // x stays in its slot as well: the specified copy
      Elemento x(*i);
      observador.segura(i);
      comum::poeSentinela<Sentinela>(primeiro, x, observador);
      // What slot k + 1 holds is written over: the step where an element may be lost.
      observador.descarta(seguinte);
      comum::insereEmOrdem<Sentinela>(primeiro, seguinte, x, ordem, observador);
    }
  }
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
