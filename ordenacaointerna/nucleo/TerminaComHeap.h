/// @file
/// terminaComHeap: the guaranteed finish of `ordena`, as std::partial_sort does it.
///
/// Contract: with k >= 1, leaves the m = min(k, L) smallest of the L elements of [primeiro,
/// ultimo) in [primeiro, primeiro + m), ascending, and the others behind them, in place, by
/// exchanges only. A max-heap (ordenacaointerna/comum/Peneira.h under the inverse order) is built
/// over the first m slots; each later element that comes before the heap's top changes places with
/// it and is sifted down; then the heap is sorted, its top going to the end of the heap each time.
///
/// Questions asked, with the receiver first: antes(element, top) once per element past m, and the
/// sifts' antes(left, right) and antes(x, child) (depois under the inverse order). Costs: at most
/// maximoDeComparacoesTerminaComHeap(L, k) = 2L + 2L lg m, lg m the bits of m; no memory, no
/// recursion.
#ifndef ORDENACAOINTERNA_NUCLEO_TERMINACOMHEAP_H
#define ORDENACAOINTERNA_NUCLEO_TERMINACOMHEAP_H

#include <algorithm>
#include <iterator>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/comum/Peneira.h"

namespace cap4_ordenacaointerna::nucleo {

/// The most comparisons terminaComHeap makes on a range of len elements for a given k.
constexpr long long maximoDeComparacoesTerminaComHeap(long long len, long long k) {
  const long long m = k < len ? k : len;
  return 2 * len + 2 * len * comum::bitsDe(m);
}

template <typename It, typename Ordem, typename Observador>
void terminaComHeap(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                    Ordem& ordem, Observador& observador) {
  observador.entra(comum::Rotina::terminaComHeap, primeiro, ultimo);
  const auto tamanho = std::min(k, ultimo - primeiro);
  comum::OrdemInversa<Ordem> inversa{ordem};
  // Slot s of the heap is primeiro[s - 1]; no element of it comes after its parent.
  observador.constroi(primeiro, primeiro + tamanho);
  for (auto s = tamanho / 2; s >= 1; --s)
    comum::peneiraAbaixo(primeiro, s, tamanho, inversa, observador);
  observador.heap(primeiro, primeiro + tamanho);
  for (It i = primeiro + tamanho; i != ultimo; ++i) {  // the heap holds the least of [primeiro, i)
    if (!ordem.antes(*i, *primeiro)) continue;
    std::iter_swap(i, primeiro);
    observador.troca(i, primeiro);
    comum::peneiraAbaixo(primeiro, 1, tamanho, inversa, observador);
  }
  // [primeiro + m + 1, primeiro + tamanho) the largest, ascending
  for (auto m = tamanho - 1; m > 0; --m) {
    std::iter_swap(primeiro, primeiro + m);
    observador.troca(primeiro, primeiro + m);
    observador.heap(primeiro, primeiro + m);
    comum::peneiraAbaixo(primeiro, 1, m, inversa, observador);
  }
  observador.sai(comum::Rotina::terminaComHeap);
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
