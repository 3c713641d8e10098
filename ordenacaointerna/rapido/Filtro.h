/// @file
/// The fast path's filter of the k smallest, for small k (and for selecionaNesimo's rank near
/// either end): one scan instead of partitions that write every element.
///
/// Design: one scan keeps in [lo, lo + m) the candidates that come before the k-th smallest seen
/// so far, and cuts them back to k by a selection (Selecao.h) whenever m reaches 2k. On random
/// input about k ln(n/k) elements enter, so the scan is n comparisons whose branch is rarely
/// taken; cheap elements are judged larguraFiltro at a time with one branch. An input on which
/// too many enter (more than maximoCortes cuts, or cuts too close together) is handed to one
/// selection of the whole range.
///
/// Costs: at most 2n comparisons for the scan and maximoDeComparacoesCortes(n, k) for the cuts;
/// no allocation. Safety: whatever `menor` answers, every index stays in the range, which keeps
/// its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_FILTRO_H
#define ORDENACAOINTERNA_RAPIDO_FILTRO_H

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"
#include "ordenacaointerna/rapido/Selecao.h"

namespace cap4_ordenacaointerna::rapido {

/// The filter's test of a stretch of cheap elements: whether any of [i, i + larguraFiltro) comes
/// before `limite`, made without a branch on the answers. Integers of 32 bits or fewer are
/// judged one by one into a disjunction, which compilers turn into vector comparisons; other
/// cheap elements (doubles, 64-bit integers, pointers: g++ leaves their comparisons scalar) are
/// reduced to the stretch's least along four independent chains, which runs twice as fast as one
/// comparison flag after another, and that least is compared. Either way a comparison an element.
/// The vectorized path brings its own.
struct TriagemEscalar {
  /// Whether any of [i, i + larguraFiltro) comes before limite.
  template <class It, class V, class Menor>
  bool operator()(It i, const V& limite, Menor& menor) const {
    static_assert(larguraFiltro % 4 == 0, "four chains");
    if constexpr (std::is_integral<V>::value && sizeof(V) <= 4) {
      bool algum = false;
      for (It j = i; j != i + larguraFiltro; ++j)
        algum |= static_cast<bool>(menor(*j, limite));
      return algum;
    } else {
      V a = i[0], b = i[1], c = i[2], d = i[3];
      for (It j = i + 4; j != i + larguraFiltro; j += 4) {  // a, b, c, d: the least of each chain
        a = menor(j[0], a) ? j[0] : a;
        b = menor(j[1], b) ? j[1] : b;
        c = menor(j[2], c) ? j[2] : c;
        d = menor(j[3], d) ? j[3] : d;
      }
      a = menor(b, a) ? b : a;
      c = menor(d, c) ? d : c;
      a = menor(c, a) ? c : a;
      return static_cast<bool>(menor(a, limite));
    }
  }
};

/// Leaves in [lo, lo + k) the k smallest of [lo, hi), *(lo + k - 1) the largest of them and the
/// others before it in no order; requires 1 <= k and 2k <= hi - lo.
template <class It, class Menor, class Triagem = TriagemEscalar>
void filtraMenores(It lo, typename std::iterator_traits<It>::difference_type k, It hi, Menor& menor,
                   Triagem triagem = Triagem()) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  const It limiar = lo + (k - 1);
  selecionaFaixa(lo, limiar, lo + 2 * k, menor);
  D m = k;
  long long cortes = 1;
  // [lo, lo + k) the k smallest seen, *limiar the largest of them; [lo + k, lo + m) later
  // candidates that come before *limiar; [lo + m, i) elements that cannot be among the k.
  It i = lo + 2 * k;
  while (i != hi) {
    const bool trecho = barato<V> && hi - i >= larguraFiltro;
    const It fim = trecho ? i + larguraFiltro : hi;
    if constexpr (barato<V>) {
      // Cheap elements are judged a stretch at a time with one branch, which random input
      // almost never takes; a stretch with a candidate is judged again element by element.
      const V limite = *limiar;
      if (trecho && !triagem(i, limite, menor)) {
        i = fim;
        continue;
      }
    }
    for (; i != fim; ++i) {
      if (!menor(*i, *limiar)) continue;
      std::iter_swap(lo + m, i);
      if (++m < 2 * k) continue;
      selecionaFaixa(lo, limiar, lo + m, menor);
      m = k;
      ++cortes;
      // Too many cuts, or cuts closer than every k further elements on average after the third:
      // the input is not random-like, and one selection of the whole range costs less.
      const D vistos = i - lo + 1;
      if (cortes > maximoCortes(hi - lo, k) || (cortes > 3 && vistos < 2 * (cortes + 1) * k)) {
        selecionaFaixa(lo, limiar, hi, menor);
        return;
      }
    }
  }
  if (m > k) selecionaFaixa(lo, limiar, lo + m, menor);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
