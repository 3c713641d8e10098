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
/// Any random-access iterator, any movable element (move-only ones too), any strict weak order;
/// other arguments are refused at compile time with one message that names the requirement
/// (ordenacaointerna/comum/Requisitos.h).
///
/// Two paths. Arithmetic keys of 32 and 64 bits in a contiguous range under std::less or
/// std::greater take the vectorized one when the library was built with Highway (see
/// ordenacaointerna/rapido/Vetorial.h: selection by vector partitions, a sorting network of its
/// own for small prefixes and VQSort for large ones, the best instruction set of the machine chosen
/// at run time). Everything else takes the generic path (ordenacaointerna/rapido/Generico.h:
/// pivots drawn at pseudo-random places, branch-free block partitions for elements that move
/// cheaply, a filter for small k, the detection of inputs in order, reversed or nearly so, and
/// budgeted fallbacks for the guarantee). Both take the same first turns: a small k, or a rank
/// near either end, is one scan; an input in order is one scan, one nearly in order a scan and a
/// few moves; a k near n sorts the whole range.
///
/// Costs on the generic path, counted: at most maximoDeComparacoesOrdenaParcial(n, k) comparisons
/// (O(n + k log k), hence O(n log k)) and maximoDeComparacoesSelecionaNesimo(n) (O(n)), on every
/// input; no heap allocation; stack O(log n) and a few KiB. The vectorized path is linear in
/// expectation for selection, with the generic selection as its guaranteed fallback, plus the
/// O(k log k) of the sort of the prefix (VQSort's, or the network's O(k log^2 k) for at most 16
/// vectors of keys).
///
/// Safety: with a `menor` that is no strict weak order (NaN under `<`, random answers, always
/// true) nothing outside [primeiro, ultimo) is read or written, the call ends within the same
/// bounds, and the range keeps its elements; only their order is then unspecified. On the
/// vectorized path NaN keys go after every number, the numbers before them are in order, and every
/// key comes out bit for bit as it went in (the signs of zeros, the payloads of NaN).
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIAL_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIAL_H

#include <functional>
#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/Requisitos.h"
#include "ordenacaointerna/rapido/Generico.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Vetorial.h"

namespace cap4_ordenacaointerna {

/// The bounds of the generic path (ordenacaointerna/rapido/Limites.h).
using rapido::maximoDeComparacoesOrdenaParcial;
using rapido::maximoDeComparacoesSelecionaNesimo;

/// Leaves the meio - primeiro smallest of [primeiro, ultimo) in ascending order in
/// [primeiro, meio), the others behind them in no given order.
template <class It, class Menor = std::less<>>
void ordenaParcial(It primeiro, It meio, It ultimo, Menor menor = Menor()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    const auto n = ultimo - primeiro;
    const auto k = meio - primeiro;
    if (k <= 0 || n < 2) return;
    if constexpr (rapido::vetorizavel<It, Menor>()) {
      using T = typename std::iterator_traits<It>::value_type;
      rapido::ordenaParcialVetorial(rapido::chavesDe(primeiro), static_cast<std::size_t>(n),
                                    static_cast<std::size_t>(k), rapido::sentidoDa<Menor, T>() < 0);
    } else {
      rapido::ordenaParcialGenerico(primeiro, k, ultimo, menor);
    }
  }
}

/// Leaves in *nesimo the element a sort of [primeiro, ultimo) puts there, nothing after it
/// before it and nothing before it after it.
template <class It, class Menor = std::less<>>
void selecionaNesimo(It primeiro, It nesimo, It ultimo, Menor menor = Menor()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    if (nesimo == ultimo || ultimo - primeiro < 2) return;
    if constexpr (rapido::vetorizavel<It, Menor>()) {
      using T = typename std::iterator_traits<It>::value_type;
      rapido::selecionaVetorial(
          rapido::chavesDe(primeiro), static_cast<std::size_t>(ultimo - primeiro),
          static_cast<std::size_t>(nesimo - primeiro), rapido::sentidoDa<Menor, T>() < 0);
    } else {
      rapido::selecionaNesimoGenerico(primeiro, nesimo, ultimo, menor);
    }
  }
}

}  // namespace cap4_ordenacaointerna

#endif
