/// @file
/// The six partial sorts and encontraPivo over any random-access range, with any strict weak
/// order: the same algorithms as OrdenacaoParcial<T>, for a std::vector<int>, an array of
/// structs or of strings, with no item to wrap and nothing to index from 1.
///
/// @code
/// std::vector<int> v{52, 47, 61, 45, 58, 49};
/// cap4_ordenacaointerna::quicksortParcial(v.begin(), v.end(), 3);  // v starts 45 47 49
/// @endcode
///
/// Contract: `menor(a, b)` is a strict weak order, as in the standard algorithms (std::less<> by
/// default). Element i of [primeiro, ultimo) plays slot i + 1 of the item path, so with such an
/// order each method leaves exactly the array that OrdenacaoParcial<T> leaves over the same keys
/// (equal keys told apart by where they started), and encontraPivo(primeiro, primeiro + (k - 1),
/// ultimo) what OrdenacaoParcial<T>::encontraPivo(v, 1, n, k) leaves. With n = ultimo - primeiro:
///   selecaoParcial    the k smallest in [primeiro, primeiro + k), ascending; the others behind.
///   insercaoParcial   the k smallest in [primeiro, primeiro + k), ascending; the elements past
///                     k + 1 as at the call, and in position k + 1 (primeiro[k]) a copy of what
///                     the last step pushed out: elements may be lost or doubled. It copies
///                     elements (the others only move them), so they must be copyable.
///   insercaoParcial2  as selecaoParcial; the others behind, in another order.
///   heapsortParcial   the k smallest at the end, the least last: ultimo[-1] the smallest,
///                     ultimo[-k] the k-th; the others in [primeiro, ultimo - k) in min-heap
///                     order (no element of slot s, counted from 1, comes after one of slot 2s
///                     or 2s + 1).
///   quicksortParcial  as selecaoParcial.
///   tevosortParcial   as selecaoParcial.
///   encontraPivo      at `alvo` the element a full sort puts there, nothing before it that comes
///                     after it, nothing after it that comes before it.
/// The insertion sorts have no sentinel here: nothing before `primeiro` or from `ultimo` on is
/// read or written, by any method. k <= 0 does nothing, and k > n acts as k = n; encontraPivo
/// needs `alvo` in [primeiro, ultimo] (asserted) and does nothing on an empty range or with
/// alvo == ultimo. Elements are moved (or swapped through ADL's swap), never copied, so move-only
/// elements such as std::unique_ptr work with every method but insercaoParcial.
///
/// Costs, in calls of `menor` (lg k the bits of k): as on the item path but for the sentinel's
/// comparisons, which a range does not make; the bounds are the named constexpr functions
/// maximoDeComparacoesQuicksortParcial(n, k), maximoDeComparacoesTevosortParcial(n, k) and
/// maximoDeComparacoesEncontraPivo(n), and where the item path makes one call of `compara`, the
/// range path makes one call of `menor`, but for the three-way partition of the median-of-medians
/// finish, which asks at most two. No memory is allocated; the stack is O(log n).
///
/// With an order that is not a strict weak order (NaN doubles under std::less, random answers,
/// always true), every method stays inside the range, ends after a bounded number of calls, and
/// leaves a permutation of the elements (insercaoParcial excepted, as on the item path); only
/// their order is then unspecified. An exception from `menor` passes through and leaves the range
/// partly rearranged: selecaoParcial and the partitions move by exchanges alone, but the
/// insertions and the heap's sifts carry an element in hand, which is then out of the range and
/// its slot moved-from.
///
/// Each function takes an observer (ordenacaointerna/comum/Observador.h) as an optional last
/// argument, by reference, which hears the structure of the run, every question before it is asked
/// and every move as it is made, with positions as iterators into the range.
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENACAOPARCIALFAIXA_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENACAOPARCIALFAIXA_H

#include <cassert>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/LimiteDeK.h"
#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/comum/Requisitos.h"
#include "ordenacaointerna/nucleo/EncontraPivo.h"
#include "ordenacaointerna/nucleo/HeapsortParcial.h"
#include "ordenacaointerna/nucleo/InsercaoParcial.h"
#include "ordenacaointerna/nucleo/InsercaoParcial2.h"
#include "ordenacaointerna/nucleo/Ordena.h"
#include "ordenacaointerna/nucleo/SelecaoParcial.h"
#include "ordenacaointerna/nucleo/TevosortParcial.h"
#include "ordenacaointerna/partialsort/Limites.h"

namespace cap4_ordenacaointerna {

/// Partial selection sort of [primeiro, ultimo): k passes, each bringing the first least of the
/// rest to the front by one exchange.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void selecaoParcial(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor = Menor(),
                    Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    if (!comum::limitaK(ultimo - primeiro, k)) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::selecaoParcial(primeiro, ultimo, k, ordem, observador);
  }
}

/// Partial insertion sort that copies: see the file's description for what it leaves past k.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void insercaoParcial(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor = Menor(),
                     Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixaQueCopia<It, Menor>()) {
    if (!comum::limitaK(ultimo - primeiro, k)) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::insercaoParcial<comum::SemSentinela>(primeiro, ultimo, k, ordem, observador);
  }
}

/// Partial insertion sort that keeps a permutation: an element entering the first k changes
/// places with the old k-th.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void insercaoParcial2(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor = Menor(),
                      Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    if (!comum::limitaK(ultimo - primeiro, k)) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::insercaoParcial2<comum::SemSentinela>(primeiro, ultimo, k, ordem, observador);
  }
}

/// Partial heapsort: the k smallest end at the end of the range, the least last.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void heapsortParcial(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor = Menor(),
                     Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    if (!comum::limitaK(ultimo - primeiro, k)) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::heapsortParcial(primeiro, ultimo, k, ordem, observador);
  }
}

/// Partial quicksort with a middle pivot, a work budget and a heap finish.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void quicksortParcial(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor = Menor(),
                      Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    if (!comum::limitaK(ultimo - primeiro, k)) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::ordena(primeiro, ultimo, k, ordem, observador);
  }
}

/// The buffered partial sort: candidates gathered at the front, cut back to k at 2k.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void tevosortParcial(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor = Menor(),
                     Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    if (!comum::limitaK(ultimo - primeiro, k)) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::tevosortParcial(primeiro, ultimo, k, ordem, observador);
  }
}

/// Selection in place: the element a full sort puts at `alvo` brought there.
template <typename It, typename Menor = std::less<>, typename Observador = ObservadorVazio>
void encontraPivo(It primeiro, It alvo, It ultimo, Menor menor = Menor(),
                  Observador&& observador = Observador()) {
  if constexpr (comum::confereFaixa<It, Menor>()) {
    assert(primeiro <= alvo && alvo <= ultimo);
    if (primeiro == ultimo || alvo == ultimo) return;
    auto ordem = comum::observada(comum::OrdemMenor<Menor>{std::move(menor)}, observador);
    nucleo::encontraPivo(primeiro, alvo, ultimo, ordem, observador);
  }
}

}  // namespace cap4_ordenacaointerna

#endif
