/// @file
/// insercaoParcial and insercaoParcial2: partial insertion sorts, which keep the k smallest seen
/// so far ascending at the front and insert each later element into them when it belongs there.
///
/// Contract, with 1 <= k <= n = ultimo - primeiro: both leave the k smallest in [primeiro,
/// primeiro + k), ascending, and stable (an element stops behind the equal ones already placed,
/// so one equal to the k-th does not enter). They differ in what they leave behind:
///   insercaoParcial   an element past k + 1 that enters is copied in, and the k-th it pushes out
///                     (or the element itself, when it does not enter) is copied into slot k + 1,
///                     over what stood there; so slots past k + 1 keep what they held, slot k + 1
///                     holds what the last step pushed out, and elements may be lost or doubled.
///                     The elements must be copyable, and only this method copies them.
///   insercaoParcial2  an element past k that enters changes places with the old k-th, so the
///                     range stays a permutation of itself; whether it enters is asked once, of
///                     the k-th, and that one answer decides both moves.
/// With k >= n - 1 both are a whole insertion sort and keep a permutation. With ComSentinela the
/// slot before `primeiro` exists and each step writes the element it takes up into it first (the
/// item path's slot 0, which after the call holds the last element); SemSentinela touches nothing
/// outside the range.
///
/// Questions asked, with the receiver first: antes(x, element) in the scans, and for
/// insercaoParcial2 antes(x, k-th) once per element past k. Costs: O(nk) comparisons in the worst
/// case, about n for small k on random keys; no memory.
///
/// Safety: whatever the order answers, every scan stays within the range (or the sentinel), and
/// insercaoParcial2 keeps a permutation.
#ifndef ORDENACAOINTERNA_NUCLEO_INSERCAOPARCIAL_H
#define ORDENACAOINTERNA_NUCLEO_INSERCAOPARCIAL_H

#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/Insercao.h"

namespace cap4_ordenacaointerna::nucleo {

template <typename Sentinela, typename It, typename Ordem, typename Observador>
void insercaoParcial(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                     Ordem& ordem, Observador& /*observador*/) {
  using Elemento = typename std::iterator_traits<It>::value_type;
  const It seguinte = primeiro + k;  // slot k + 1, where what leaves the first k lands
  // Before step i, [primeiro, min(i, seguinte)) holds the least of [primeiro, i), ascending.
  for (It i = primeiro + 1; i != ultimo; ++i) {
    const bool dentro = i <= seguinte;  // x's own slot is the hole: an ordinary insertion
    // Past slot k + 1, x stays in its slot as well: the specified copy.
    Elemento x = dentro ? std::move(*i) : Elemento(*i);
    poeSentinela<Sentinela>(primeiro, x);
    *abreEspaco<Sentinela>(primeiro, dentro ? i : seguinte, x, ordem) = std::move(x);
  }
}

template <typename Sentinela, typename It, typename Ordem, typename Observador>
void insercaoParcial2(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                      Ordem& ordem, Observador& /*observador*/) {
  using Elemento = typename std::iterator_traits<It>::value_type;
  const It kesimo = primeiro + (k - 1);
  // Before step i, [primeiro, min(i, kesimo + 1)) holds the least of [primeiro, i), ascending.
  for (It i = primeiro + 1; i != ultimo; ++i) {
    poeSentinela<Sentinela>(primeiro, *i);
    if (i <= kesimo) {
      Elemento x = std::move(*i);
      *abreEspaco<Sentinela>(primeiro, i, x, ordem) = std::move(x);
    } else if (ordem.antes(*i, *kesimo)) {
      // One answer decides both that x enters and that the k-th leaves, so nothing is lost.
      Elemento x = std::move(*i);
      *i = std::move(*kesimo);
      *abreEspaco<Sentinela>(primeiro, kesimo, x, ordem) = std::move(x);
    }
  }
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
