/// @file
/// OrdenacaoParcial<T>: six ways of bringing the k smallest of n items into ascending order
/// without ordering the rest, plus the partition helpers they are built on, over 1-based arrays
/// of item pointers.
///
/// Every method takes a 1-based item array v (n + 1 slots, items in v[1..n]), n and k, moves
/// pointers only (it never creates, copies, changes or deletes an item), compares only through
/// `compara`, and allocates nothing. Within 1 <= k <= n the arrays each method leaves behind
/// position k are part of its contract, as documented below. Outside it a method never touches
/// memory outside v[0..n]: with n < 1 or k < 1 it does nothing, and a k above n acts as k = n.
/// The helpers assert their own requirements.
///
/// What each method leaves, and its comparisons (lg m stands for the bits of m, the ceiling of
/// log2(m + 1)):
///   selecaoParcial    the k smallest in v[1..k], ascending; the others behind them; v[0]
///                     untouched. O(nk).
///   insercaoParcial   the k smallest in v[1..k], ascending; v[k+2..n] as at the call and v[k+1]
///                     the item last pushed out, so items may be lost or doubled; the sentinel in
///                     v[0]. O(nk).
///   insercaoParcial2  the k smallest in v[1..k], ascending; the others behind them; the sentinel
///                     in v[0]. O(nk).
///   heapsortParcial   the k smallest in v[n..n-k+1], least last; the others in v[1..n-k] in
///                     min-heap order; v[0] untouched. O(n + k log n).
///   quicksortParcial  the k smallest in v[1..k], ascending; the others behind them; v[0]
///                     untouched. About n + O(k log k) expected; at most
///                     maximoDeComparacoesQuicksortParcial(n, k) = 20n + 256 + (2n + 4k) lg k on
///                     any input.
///   tevosortParcial   as quicksortParcial. About n + O(k log n) expected when 2k < n; at most
///                     maximoDeComparacoesTevosortParcial(n, k) = 133n + 512 + 8k lg k when
///                     2k < n, as quicksortParcial otherwise.
///   encontraPivo      at most maximoDeComparacoesEncontraPivo(len) = 58 len + 256.
///
/// Design: this class is the item path, a thin layer over the one implementation of each
/// algorithm, written over iterator ranges in the headers it includes
/// (ordenacaointerna/nucleo/Particao.h, Ordena.h, EncontraPivo.h, TevosortParcial.h,
/// SelecaoParcial.h, InsercaoParcial.h, HeapsortParcial.h, with their guaranteed finishes
/// TerminaComHeap.h and SelecionaLinear.h); the range path,
/// ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h, is the other layer over it. Here slot i of
/// v is position v + i, the order is OrdemItem<T> (one call of `compara` per question, on the
/// receiver the code always called it on), and the insertion sorts keep their sentinel in slot
/// 0, so every method makes exactly the calls of `compara` and leaves exactly the arrays it always
/// did. Each partition method runs with a work budget (ordenacaointerna/comum/Orcamento.h): while
/// it lasts, the method is the plain middle-pivot one, comparison for comparison; the partition
/// that would reach it is not made, and a finish with a guarantee, in place, takes over: a heap for
/// ordena, the median of medians for encontraPivo. The stack stays O(log n) deep.
///
/// Every method and helper also comes with an observer (ordenacaointerna/comum/Observador.h) as a
/// last argument, which hears the structure of the run (ranges, pivots, the heap's bounds, the
/// finishes), every question before it is asked and every move as it is made, with positions as
/// pointers into v; without one, the hooks compile away.
///
/// Whatever `compara` answers (a < a, random signs, no transitivity), no method reads or writes
/// outside v[0..n], slot 0 is written only by the insertion sorts' sentinel, every call ends after
/// a bounded number of comparisons, and every method but insercaoParcial leaves a permutation of
/// the pointers it was given; only their order is then unspecified.
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENACAOPARCIAL_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENACAOPARCIAL_H

#include <cassert>
#include <utility>

#include "ordenacaointerna/comum/LimiteDeK.h"
#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/items/Item.h"
#include "ordenacaointerna/nucleo/EncontraPivo.h"
#include "ordenacaointerna/nucleo/HeapsortParcial.h"
#include "ordenacaointerna/nucleo/InsercaoParcial.h"
#include "ordenacaointerna/nucleo/InsercaoParcial2.h"
#include "ordenacaointerna/nucleo/Ordena.h"
#include "ordenacaointerna/nucleo/Particao.h"
#include "ordenacaointerna/nucleo/SelecaoParcial.h"
#include "ordenacaointerna/nucleo/TevosortParcial.h"
#include "ordenacaointerna/partialsort/Limites.h"

namespace cap4_ordenacaointerna {

/// Where the two scans of a partition stopped: i > j, j >= esq - 1, i <= dir + 1, and with a
/// consistent `compara` i - j is 1 or 2.
struct LimitesParticao {
  int i;  ///< first slot of the part with no item smaller than the pivot
  int j;  ///< last slot of the part with no item greater than the pivot
};

/// The partial sorts and their partition helpers, as static members over Item<T>* arrays.
template <typename T>
class OrdenacaoParcial {
 public:
  OrdenacaoParcial() = delete;

  /// Partial selection sort: k passes, each bringing the least of v[i..n] (the first among equals)
  /// to v[i] by one exchange.
  static void selecaoParcial(cap4::Item<T>** v, int n, int k) {
    selecaoParcial(v, n, k, ObservadorVazio());
  }
  /// Partial insertion sort with a sentinel in v[0]: items past k + 1 are inserted into v[1..k]
  /// by overwriting v[k+1], so the array afterwards need not be a permutation. Stable within
  /// v[1..k].
  static void insercaoParcial(cap4::Item<T>** v, int n, int k) {
    insercaoParcial(v, n, k, ObservadorVazio());
  }
  /// As insercaoParcial, but an item entering v[1..k] changes places with the old v[k], so the
  /// array stays a permutation. Whether an item past k enters is asked once, of v[k].
  static void insercaoParcial2(cap4::Item<T>** v, int n, int k) {
    insercaoParcial2(v, n, k, ObservadorVazio());
  }
  /// Partial heapsort over a min-heap of v[1..n] (the sifts of FPHeapMin,
  /// ordenacaointerna/comum/Peneira.h): the i-th smallest ends in v[n - i + 1].
  static void heapsortParcial(cap4::Item<T>** v, int n, int k) {
    heapsortParcial(v, n, k, ObservadorVazio());
  }
  /// ordena over v[1..n].
  static void quicksortParcial(cap4::Item<T>** v, int n, int k) {
    quicksortParcial(v, n, k, ObservadorVazio());
  }
  /// When 2k < n, one scan gathers in v[1..m] the items not above a pivot that never rises, and
  /// each time m reaches 2k, encontraPivo cuts them back to the k smallest (m = k again); the
  /// candidates are then ordered by ordena. When 2k >= n, ordena over the whole array.
  static void tevosortParcial(cap4::Item<T>** v, int n, int k) {
    tevosortParcial(v, n, k, ObservadorVazio());
  }

  /// Rearranges v[esq..dir] around the item at (esq + dir) / 2 when the call begins: no item of
  /// v[esq..j] is greater than it, none of v[i..dir] smaller, and v[j+1] equals it when
  /// i = j + 2. The scans stop at items equal to the pivot. Needs 1 <= esq <= dir.
  static LimitesParticao particao(cap4::Item<T>** v, int esq, int dir) {
    return particao(v, esq, dir, ObservadorVazio());
  }
  /// Partial quicksort of v[esq..dir]: v[esq..esq+k-1] ends holding the k smallest, ascending; it
  /// goes on into a right part only while the left part holds fewer than k items, counting from
  /// that part's own start. One run with its own budget. Needs 1 <= esq <= dir, k >= 1.
  static void ordena(cap4::Item<T>** v, int esq, int dir, int k) {
    ordena(v, esq, dir, k, ObservadorVazio());
  }
  /// Selection in place: v[k] ends holding the item a full sort of v[esq..dir] puts there, with
  /// no greater item before it and no smaller one after. One run with its own budget. Needs
  /// 1 <= esq <= k <= dir.
  static void encontraPivo(cap4::Item<T>** v, int esq, int dir, int k) {
    encontraPivo(v, esq, dir, k, ObservadorVazio());
  }

  // Each method and helper again, with an observer (ordenacaointerna/comum/Observador.h) that hears
  // the structure of the run; positions are pointers into v (slot s is v + s).

  /// selecaoParcial, told to `observador`.
  template <typename Observador>
  static void selecaoParcial(cap4::Item<T>** v, int n, int k, Observador&& observador) {
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    if (comum::limitaK(n, k)) nucleo::selecaoParcial(v + 1, v + 1 + n, k, ordem, observador);
  }
  /// insercaoParcial, told to `observador`.
  template <typename Observador>
  static void insercaoParcial(cap4::Item<T>** v, int n, int k, Observador&& observador) {
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    if (comum::limitaK(n, k))
      nucleo::insercaoParcial<comum::ComSentinela>(v + 1, v + 1 + n, k, ordem, observador);
  }
  /// insercaoParcial2, told to `observador`.
  template <typename Observador>
  static void insercaoParcial2(cap4::Item<T>** v, int n, int k, Observador&& observador) {
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    if (comum::limitaK(n, k))
      nucleo::insercaoParcial2<comum::ComSentinela>(v + 1, v + 1 + n, k, ordem, observador);
  }
  /// heapsortParcial, told to `observador`.
  template <typename Observador>
  static void heapsortParcial(cap4::Item<T>** v, int n, int k, Observador&& observador) {
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    if (comum::limitaK(n, k)) nucleo::heapsortParcial(v + 1, v + 1 + n, k, ordem, observador);
  }
  /// quicksortParcial, told to `observador`.
  template <typename Observador>
  static void quicksortParcial(cap4::Item<T>** v, int n, int k, Observador&& observador) {
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    if (comum::limitaK(n, k)) nucleo::ordena(v + 1, v + 1 + n, k, ordem, observador);
  }
  /// tevosortParcial, told to `observador`.
  template <typename Observador>
  static void tevosortParcial(cap4::Item<T>** v, int n, int k, Observador&& observador) {
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    if (comum::limitaK(n, k)) nucleo::tevosortParcial(v + 1, v + 1 + n, k, ordem, observador);
  }
  /// particao, told to `observador`.
  template <typename Observador>
  static LimitesParticao particao(cap4::Item<T>** v, int esq, int dir, Observador&& observador) {
    assert(1 <= esq && esq <= dir);
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    const auto p = nucleo::particao(v + esq, v + dir + 1, ordem, observador);
    return {static_cast<int>(p.inicioDireita - v), static_cast<int>(p.fimEsquerda - v) - 1};
  }
  /// ordena, told to `observador`.
  template <typename Observador>
  static void ordena(cap4::Item<T>** v, int esq, int dir, int k, Observador&& observador) {
    assert(1 <= esq && esq <= dir && k >= 1);
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    nucleo::ordena(v + esq, v + dir + 1, k, ordem, observador);
  }
  /// encontraPivo, told to `observador`.
  template <typename Observador>
  static void encontraPivo(cap4::Item<T>** v, int esq, int dir, int k, Observador&& observador) {
    assert(1 <= esq && esq <= k && k <= dir);
    auto ordem = comum::observada(comum::OrdemItem<T>(), observador);
    nucleo::encontraPivo(v + esq, v + k, v + dir + 1, ordem, observador);
  }

  /// The budget of a run over len slots that orders the m smallest (m = min(k, len) for ordena,
  /// 0 for encontraPivo): 16 len + 4 m lg m + 256, lg m being the bits of m.
  static constexpr long long orcamento(int len, int m) { return comum::orcamento(len, m); }
};

}  // namespace cap4_ordenacaointerna

#endif
