/// @file
/// ordenaParcial and selecionaNesimo: the k smallest of a range in order, and the element of a
/// given rank, as fast as this library knows how, with a worst case that is stated and counted.
///
/// The six methods of OrdenacaoParcial are there to be studied and compared; these two are the
/// ones to call for speed. Their contracts are those of std::partial_sort and std::nth_element:
/// - `ordenaParcial(primeiro, meio, ultimo, menor)` leaves the meio - primeiro smallest in
///   ascending order in [primeiro, meio) and the others behind them in no given order; meio ==
///   ultimo sorts the whole range, meio == primeiro does nothing.
/// - `selecionaNesimo(primeiro, nesimo, ultimo, menor)` leaves in *nesimo the element a sort would
///   put there, nothing after it before it and nothing before it after it; nesimo == ultimo does
///   nothing.
/// Any random-access iterator, any movable element (move-only ones too), any strict weak order.
///
/// Two paths. Arithmetic keys of 32 and 64 bits in a contiguous range under std::less or
/// std::greater take the vectorized one when the library was built with Highway (see
/// OrdenaParcialVetorial.h: selection by vector partitions, VQSort for the prefix, the best
/// instruction set of the machine chosen at run time). Everything else takes the generic path
/// (OrdenaParcialNucleo.h: sampled pivots, branch-free block partitions for cheap elements, a
/// filter for small k, pattern detection, and budgeted fallbacks for the guarantee).
///
/// Costs on the generic path, counted: at most limiteComparacoesOrdenaParcial(n, k) comparisons
/// (O(n + k log k), hence O(n log k)) and limiteComparacoesSeleciona(n) (O(n)), on every input; no
/// heap allocation; stack O(log n). The vectorized path is linear in expectation for selection,
/// with the generic selection as its guaranteed fallback, plus VQSort's O(k log k) for the prefix.
///
/// Safety: with a `menor` that is no strict weak order (NaN under `<`, random answers, always
/// true) nothing outside [primeiro, ultimo) is read or written, the call ends within the same
/// bounds, and the range keeps its elements; only their order is then unspecified. On the
/// vectorized path NaN keys go after every number, and the numbers before them are in order.
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIAL_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIAL_H

#include <functional>
#include <iterator>
#include <utility>

#include "ordenacaointerna/rapido/OrdenaParcialNucleo.h"
#include "ordenacaointerna/rapido/OrdenaParcialVetorial.h"

namespace cap4_ordenacaointerna {

namespace detalhe {

/// The generic ordenaParcial, 1 <= k <= n, n >= 2.
template <class It, class Menor>
void ordenaParcialGenerico(It primeiro, typename std::iterator_traits<It>::difference_type k,
                           It ultimo, Menor& menor) {
  const auto n = ultimo - primeiro;
  if (k == n) {
    if (!ordenaSeMonotono(primeiro, ultimo, menor)) ordenaFaixa(primeiro, ultimo, menor);
    return;
  }
  const It k_esimo = primeiro + (k - 1);
  if (usaFiltro(n, k)) {
    // An ascending input costs the filter its scan alone, as nothing enters: only a descending
    // one is looked for, which would make every element a candidate, and whose k smallest are
    // its last k.
    if (descendente(primeiro, ultimo, menor)) {
      trocaPontas(primeiro, k, ultimo);
      return;
    }
    filtraMenores(primeiro, k, ultimo, menor);
  } else {
    if (ordenaSeMonotono(primeiro, ultimo, menor)) return;
    selecionaFaixa(primeiro, k_esimo, ultimo, menor);
  }
  ordenaFaixa(primeiro, k_esimo, menor);
}

/// The generic selecionaNesimo, primeiro <= nesimo < ultimo, n >= 2. A rank near either end is
/// the last of the few smallest, or the first of the few largest: the filter finds them in one
/// scan (over the reversed range, under the reversed order, for the largest).
template <class It, class Menor>
void selecionaNesimoGenerico(It primeiro, It nesimo, It ultimo, Menor& menor) {
  const auto n = ultimo - primeiro;
  const auto pequenos = (nesimo - primeiro) + 1;
  const auto grandes = ultimo - nesimo;
  if (pequenos <= n / razaoFiltroSelecao) {
    if (descendente(primeiro, ultimo, menor)) {
      trocaPontas(primeiro, pequenos, ultimo);
    } else {
      filtraMenores(primeiro, pequenos, ultimo, menor);
    }
    return;
  }
  if (grandes <= n / razaoFiltroSelecao) {
    auto maior = [&menor](const auto& a, const auto& b) { return menor(b, a); };
    const std::reverse_iterator<It> rprimeiro(ultimo), rultimo(primeiro);
    if (descendente(rprimeiro, rultimo, maior)) {
      trocaPontas(rprimeiro, grandes, rultimo);
    } else {
      filtraMenores(rprimeiro, grandes, rultimo, maior);
    }
    return;
  }
  if (!ordenaSeMonotono(primeiro, ultimo, menor)) selecionaFaixa(primeiro, nesimo, ultimo, menor);
}

/// The pointer to the first key of a contiguous range, as the vectorized entry points take it.
template <class It>
auto chavesDe(It primeiro) {
  using T = typename std::iterator_traits<It>::value_type;
  return reinterpret_cast<typename ChaveVetorial<T>::Tipo*>(&*primeiro);
}

}  // namespace detalhe

/// Leaves the meio - primeiro smallest of [primeiro, ultimo) in ascending order in
/// [primeiro, meio), the others behind them in no given order.
template <class It, class Menor = std::less<>>
void ordenaParcial(It primeiro, It meio, It ultimo, Menor menor = Menor()) {
  const auto n = ultimo - primeiro;
  const auto k = meio - primeiro;
  if (k <= 0 || n < 2) return;
  if constexpr (detalhe::vetorizavel<It, Menor>()) {
    using T = typename std::iterator_traits<It>::value_type;
    detalhe::ordenaParcialVetorial(detalhe::chavesDe(primeiro), static_cast<std::size_t>(n),
                                   static_cast<std::size_t>(k), detalhe::sentidoDa<Menor, T>() < 0);
  } else {
    detalhe::ordenaParcialGenerico(primeiro, k, ultimo, menor);
  }
}

/// Leaves in *nesimo the element a sort of [primeiro, ultimo) puts there, nothing after it
/// before it and nothing before it after it.
template <class It, class Menor = std::less<>>
void selecionaNesimo(It primeiro, It nesimo, It ultimo, Menor menor = Menor()) {
  if (nesimo == ultimo || ultimo - primeiro < 2) return;
  if constexpr (detalhe::vetorizavel<It, Menor>()) {
    using T = typename std::iterator_traits<It>::value_type;
    detalhe::selecionaVetorial(
        detalhe::chavesDe(primeiro), static_cast<std::size_t>(ultimo - primeiro),
        static_cast<std::size_t>(nesimo - primeiro), detalhe::sentidoDa<Menor, T>() < 0);
  } else {
    detalhe::selecionaNesimoGenerico(primeiro, nesimo, ultimo, menor);
  }
}

}  // namespace cap4_ordenacaointerna

#endif
