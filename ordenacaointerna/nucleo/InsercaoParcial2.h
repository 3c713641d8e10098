/// @file
/// insercaoParcial2: partial insertion sort that keeps a permutation, the k smallest seen so far
/// ascending at the front and each later element inserted into them when it belongs there.
///
/// Contract, with 1 <= k <= n = ultimo - primeiro: leaves the k smallest in [primeiro,
/// primeiro + k), ascending, and stable (an element stops behind the equal ones already placed,
/// so one equal to the k-th does not enter). An element past k that enters changes places with
/// the old k-th, so the range stays a permutation of itself; whether it enters is asked once, of
/// the k-th, and that one answer decides both moves. With ComSentinela the slot before `primeiro`
/// exists and each step writes the element it takes up into it first (the item path's slot 0,
/// which after the call holds the last element); SemSentinela touches nothing outside the range.
///
/// Questions asked, with the receiver first: antes(x, element) in the scans, and antes(x, k-th)
/// once per element past k. Costs: O(nk) comparisons in the worst case, about n for small k on
/// random keys; no memory.
///
/// Safety: whatever the order answers, every scan stays within the range (or the sentinel), and
/// the range stays a permutation of itself.
#ifndef ORDENACAOINTERNA_NUCLEO_INSERCAOPARCIAL2_H
#define ORDENACAOINTERNA_NUCLEO_INSERCAOPARCIAL2_H

#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/Insercao.h"

namespace cap4_ordenacaointerna::nucleo {

template <typename Sentinela, typename It, typename Ordem, typename Observador>
void insercaoParcial2(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                      Ordem& ordem, Observador& observador) {
  using Elemento = typename std::iterator_traits<It>::value_type;
  const It kesimo = primeiro + (k - 1);
  // Before step i, [primeiro, min(i, kesimo + 1)) holds the least of [primeiro, i), ascending.
  for (It i = primeiro + 1; i != ultimo; ++i) {
    comum::copiaSentinela<Sentinela>(primeiro, i, observador);
    if (i <= kesimo) {
      Elemento x = std::move(*i);
      observador.toma(i);
      comum::insereEmOrdem<Sentinela>(primeiro, i, x, ordem, observador);
    } else if (ordem.antes(*i, *kesimo)) {
      // One answer decides both that x enters and that the k-th leaves, so nothing is lost.
      Elemento x = std::move(*i);
      observador.toma(i);
      *i = std::move(*kesimo);
      observador.escreve(i, kesimo);
      comum::insereEmOrdem<Sentinela>(primeiro, kesimo, x, ordem, observador);
    }
  }
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
