/// @file
/// The fast path's sort of a range that is in order but for a few elements out of place (one
/// moved to the front or into the middle, a few exchanged): those few are taken out, sorted, and
/// merged back, in O(m) instead of the O(m log m) of a sort that does not see the order.
///
/// Design: one read-only scan keeps the elements in order and sets aside those that break it. At
/// a descent (an element before the last one kept), either the last one kept is too large (the
/// element still follows the one kept before it: the last one kept is set aside, and the element
/// kept) or the element is too small (it is set aside); two kept elements are all the scan needs
/// to remember. The scan gives up once more than its `limite` would be set aside, or more than
/// the limit's share of the part scanned and a slack besides, so a range that is not
/// nearly in order costs it about two comparisons for each one set aside (random keys: within
/// twice the slack or so), and one out of order throughout is given up early.
/// Within a run of kept elements, cheap ones are judged a stretch at a time. Otherwise the ones
/// set aside go into a buffer on the stack, the stretches between them close up, the buffer is
/// sorted (Ordenacao.h), and a merge from the back puts each into place, found by a binary
/// search, the stretches moving as blocks: one comparison an element in all, as
/// std::partial_sort's scan of such a range.
///
/// Elements: default-constructible ones of at most bytesForaDeOrdem / 8 bytes (the buffer holds at
/// least 8); others are left to the sort, whose partitions keep a range in order as it was.
///
/// Costs: within maximoDeComparacoesPreOrdenado(m) comparisons; no allocation (the buffer of
/// at most bytesForaDeOrdem bytes and the positions live on the stack). Safety: whatever `menor`
/// answers, every index stays in the range and the range keeps its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_QUASEORDENADO_H
#define ORDENACAOINTERNA_RAPIDO_QUASEORDENADO_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "ordenacaointerna/rapido/EmLinha.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Monotonia.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"

namespace cap4_ordenacaointerna::rapido {

/// For each of xs[0, q), the first of [lo, lo + m) it comes before (std::upper_bound's answer),
/// as an offset from lo, into posicoes[0, q): binary searches without a branch on the answers,
/// which the processor cannot predict for keys out of place at random. All share the range, so
/// they take the same steps, each with its own base, and their loads overlap, where one search at
/// a time waits for each load before its next step (1000 int keys with 8 pairs exchanged, 16 of
/// them set aside: the sort took 2.0 us with the searches one at a time, 1.2 with them side by
/// side). At most bitsDe(m) comparisons a search; whatever `menor` answers, each offset is in
/// [0, m].
template <class It, class V, class D, class Menor>
void primeirosDepois(It lo, D m, const V* xs, D q, D* posicoes, Menor& menor) {
  std::fill(posicoes, posicoes + q, D{0});
  // Each answer lies in [posicoes[j], posicoes[j] + tamanho); the probe halves that, or keeps
  // a part of it no smaller than half, in either case tamanho - metade long.
  for (D tamanho = m + 1; tamanho > 1;) {
    const D metade = tamanho / 2;
    for (D j = 0; j < q; ++j) {
      // A product, not a choice: g++ turned `depois ? metade : 0` into a branch.
      const D depois = menor(xs[j], lo[posicoes[j] + (metade - 1)]) ? D{0} : D{1};
      posicoes[j] += depois * metade;
    }
    tamanho -= metade;
  }
}

/// How many elements of type V the buffer holds: 0 where V takes no buffer.
template <class V>
constexpr long long capacidadeForaDeOrdem() {
  // (A buffer of elements is default-constructed, then assigned.)
  if (!std::is_default_constructible<V>::value) return 0;
  const long long cabem = bytesForaDeOrdem / static_cast<long long>(sizeof(V));
  if (cabem < 8) return 0;
  return cabem < maximoForaDeOrdem ? cabem : maximoForaDeOrdem;
}

/// What the scan learns of the stretch from an element i within a run of kept ones: [i, ate) is
/// in order with *(i - 1) (each element not before the one before it), so all of it is kept; or,
/// where ate == i, that the scan is to judge [i, fim) one element at a time.
template <class It>
struct TrechoEmOrdem {
  It ate;  ///< in [i, hi]
  It fim;  ///< in (i, hi], read where ate == i
};

/// The scan's judgement of a stretch of cheap elements: larguraFiltro of them at once
/// (algumNoTrecho), by the comparisons the scan would make, all kept or all judged again one at a
/// time. Requires hi - i >= larguraFiltro.
struct TrechoEscalar {
  template <class It, class Menor>
  ORDENACAOINTERNA_EM_LINHA TrechoEmOrdem<It> operator()(It i, It, Menor& menor) const {
    using V = typename std::iterator_traits<It>::value_type;
    const bool desce = algumNoTrecho<sizeof(V), larguraFiltro>(
        [&](int j) { return static_cast<bool>(menor(i[j], i[j - 1])); });
    return desce ? TrechoEmOrdem<It>{i, i + larguraFiltro}
                 : TrechoEmOrdem<It>{i + larguraFiltro, i + larguraFiltro};
  }
};

/// Sorts [lo, hi) and returns true when at most `limite` of its elements are out of place; returns
/// false, with [lo, hi) as it was, otherwise. Where the element type takes no buffer, only a range
/// already in order returns true. `trecho` judges stretches within runs of cheap elements
/// (TrechoEscalar; the vectorized path brings one that finds the next descent a vector at a
/// time); whatever it finds in order the scan would have kept, so the result is the same.
template <class It, class Menor, class Trecho = TrechoEscalar>
bool ordenaSeQuaseOrdenado(It lo, It hi, Menor& menor,
                           typename std::iterator_traits<It>::difference_type limite,
                           Trecho trecho = Trecho()) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  constexpr D capacidade = capacidadeForaDeOrdem<V>();
  const D m = hi - lo;
  if (m < 2) return true;
  if (limite > capacidade) limite = capacidade;
  // The slack over the limit's share: folgaForaDeOrdem, or a quarter of the limit where that is
  // less. Where the limit is folgaForaDeOrdem itself (a sort of up to some 300 elements, a
  // selection of up to some 1100), the full slack followed random two-valued keys for some 36
  // elements, their branches unpredictable (a quarter of a sort of 100), and keys 2% out of place
  // for two thirds of 1000 (0.35 of a 1.25 us selection). In the benchmark grid at n = 100 and
  // 1000 this took the generic path's cases behind from 602 to 496, no shape's median 2% slower.
  const D folga = limite / 4 < folgaForaDeOrdem ? limite / 4 : folgaForaDeOrdem;
  // The scan: *ultimo the last element kept, *penultimo the one kept before it (none when
  // penultimo == hi); fora[0, q) the positions set aside, q <= limite.
  D fora[capacidade > 0 ? capacidade : 1];
  D q = 0;
  It penultimo = hi, ultimo = lo;
  D seguidos = 1;                  // the elements kept in a row up to ultimo
  for (It i = lo + 1; i != hi;) {  // [lo, i) scanned
    It fim = i + 1;
    if constexpr (barato<V>) {
      // Within a run of kept elements (corridaAntesDoTrecho of them, which random keys almost
      // never make), a stretch of cheap elements is judged at once (`trecho`), by the
      // comparisons the scan would make: in order, it is all kept, which is nearly every stretch
      // of a range nearly in order (where the scan's own loop, bound to the last one kept, took
      // most of its time); otherwise it is scanned again, which happens at most once for each
      // element set aside and once more, so the scan stays within two comparisons an element.
      if (seguidos >= corridaAntesDoTrecho && hi - i >= larguraFiltro) {
        const TrechoEmOrdem<It> t = trecho(i, hi, menor);
        if (t.ate != i) {
          i = t.ate;
          penultimo = i - 2;
          ultimo = i - 1;
          continue;
        }
        fim = t.fim;
      }
    }
    for (; i != fim; ++i) {
      if (!menor(*i, *ultimo)) {
        penultimo = ultimo;
        seguidos = ultimo == i - 1 ? seguidos + 1 : 1;
        ultimo = i;
        continue;
      }
      // More set aside than the limit, or than its share of the range scanned so far (with a
      // little slack): not nearly in order, and the sooner that is known the less the scan
      // costs (10^4 keys 5% out of place throughout were followed for some 2500 keys to the
      // limit, and are given up after some 200).
      if (q == limite || q * m > folga * m + limite * (i - lo)) return false;
      seguidos = 0;
      if (penultimo == hi || !menor(*i, *penultimo)) {
        fora[q++] = ultimo - lo;
        ultimo = i;  // penultimo stays the one kept before it
      } else {
        fora[q++] = i - lo;
      }
    }
  }
  if constexpr (capacidade > 0) {
    if (q == 0) return true;
    // The positions in order (they are few), then the elements at them into the buffer and the
    // stretches between them closed up, each moved as one block: [lo, escrito) the kept ones.
    std::sort(fora, fora + q);
    V guardados[capacidade];
    It escrito = lo + fora[0];
    for (D j = 0; j < q; ++j) {
      guardados[j] = std::move(lo[fora[j]]);
      const It de = lo + fora[j] + 1, ate = j + 1 < q ? lo + fora[j + 1] : hi;
      escrito = std::move(de, ate, escrito);
    }
    ordenaFaixa(guardados, guardados + q, menor);
    // Where each goes: after the kept elements it does not come before (the positions set aside
    // are done with, and take the answers).
    primeirosDepois(lo, escrito - lo, guardados, q, fora, menor);
    // The merge from the back, the largest set aside first, the kept elements after each moving
    // up as one block. (fim, hi) placed; [lo, escrito) the kept elements and guardados[0, j)
    // still to place. The answers of a consistent `menor` do not grow as j falls; the bound keeps
    // any other's within the elements still to move.
    It fim = hi;
    for (D j = q; j > 0; --j) {
      const It depois = lo + std::min(fora[j - 1], static_cast<D>(escrito - lo));
      fim = std::move_backward(depois, escrito, fim);
      *--fim = std::move(guardados[j - 1]);
      escrito = depois;
    }
  }
  return true;
}

/// Sorts [lo, hi) and returns true when it is in order, reversed (one scan and a reversal), or
/// nearly in order, at most limiteForaDeOrdem(m, razao) of its m elements out of place
/// (razaoForaDeOrdem for a sort, razaoForaDeOrdemSelecao for a selection or a partial sort of a
/// small k, which have less to spare); returns false, with [lo, hi) as it was, otherwise. At most
/// maximoDeComparacoesPreOrdenado(m) comparisons.
/// A range that starts by a descent is scanned for a descent first; one that starts with equal
/// keys only after the scan for order has failed, as it may be in order (all its keys equal, which
/// the reversal would rewrite for nothing) or descending (doubles whose largest are NaN, first
/// under NaN-last orders). Either way each scan runs at most once.
template <class It, class Menor>
bool ordenaSePreOrdenado(It lo, It hi, Menor& menor, long long razao = razaoForaDeOrdem) {
  if (hi - lo < 2) return true;
  const bool desce = static_cast<bool>(menor(lo[1], lo[0]));
  if (desce && descendente(lo, hi, menor)) {
    std::reverse(lo, hi);
    return true;
  }
  if (ordenaSeQuaseOrdenado(lo, hi, menor, limiteForaDeOrdem(hi - lo, razao))) return true;
  if (!desce && descendente(lo, hi, menor)) {
    std::reverse(lo, hi);
    return true;
  }
  return false;
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
