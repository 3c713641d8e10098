// OrdenacaoParcial<T>: six ways of bringing the k smallest of n items into ascending order
// without ordering the rest, plus the partition helpers they are built on.
//
// Every method takes a 1-based item array v (n + 1 slots, items in v[1..n]), n and k, moves
// pointers only (it never creates, copies, changes or deletes an item), compares only through
// `compara`, and allocates nothing. Within 1 <= k <= n the arrays each method leaves behind
// position k are part of its contract, as documented below. Outside it a method never touches
// memory outside v[0..n]: with n < 1 or k < 1 it does nothing, and a k above n acts as k = n.
// The helpers assert their own requirements.
//
// What each method leaves, and its comparisons:
//   selecaoParcial    the k smallest in v[1..k], ascending; the others behind them; v[0]
//                     untouched. O(nk).
//   insercaoParcial   the k smallest in v[1..k], ascending; v[k+2..n] as at the call and v[k+1]
//                     the item last pushed out, so items may be lost or doubled; the sentinel in
//                     v[0]. O(nk).
//   insercaoParcial2  the k smallest in v[1..k], ascending; the others behind them; the sentinel
//                     in v[0]. O(nk).
//   heapsortParcial   the k smallest in v[n..n-k+1], least last; the others in v[1..n-k] in
//                     min-heap order; v[0] untouched. O(n + k log n).
//   quicksortParcial  the k smallest in v[1..k], ascending; the others behind them; v[0]
//                     untouched. O(n + k log k) expected.
//   tevosortParcial   as quicksortParcial. About n + O(k log n) expected when 2k < n.
//
// The partition-based methods use the item in the middle of each range as pivot, so some inputs
// make them quadratic in time; their stack depth stays O(log n) on every input, because a call in
// tail position is a loop and, where both parts go on, the smaller part is the one recursed into.
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENACAOPARCIAL_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENACAOPARCIAL_H

#include <cassert>
#include <type_traits>
#include <utility>

#include "heap/FPHeapMin.h"
#include "items/Item.h"

namespace cap4_ordenacaointerna {

// Where the two scans of a partition stopped: i > j, i - j is 1 or 2, j >= esq - 1, i <= dir + 1.
struct LimitesParticao {
  int i;  // first slot of the part with no item smaller than the pivot
  int j;  // last slot of the part with no item greater than the pivot
};

template <typename T>
class OrdenacaoParcial {
 public:
  OrdenacaoParcial() = delete;

  // Partial selection sort: k passes, each bringing the least of v[i..n] (the first among equals)
  // to v[i] by one exchange.
  static void selecaoParcial(cap4::Item<T>** v, int n, int k);
  // Partial insertion sort with a sentinel in v[0]: items past k + 1 are inserted into v[1..k] by
  // overwriting v[k+1], so the array afterwards need not be a permutation. Stable within v[1..k].
  static void insercaoParcial(cap4::Item<T>** v, int n, int k);
  // As insercaoParcial, but an item entering v[1..k] changes places with the old v[k], so the
  // array stays a permutation.
  static void insercaoParcial2(cap4::Item<T>** v, int n, int k);
  // Partial heapsort over a non-owning FPHeapMin: the i-th smallest ends in v[n - i + 1]. Items
  // of type Item<int> only.
  static void heapsortParcial(cap4::Item<T>** v, int n, int k);
  // ordena over v[1..n].
  static void quicksortParcial(cap4::Item<T>** v, int n, int k);
  // When 2k < n, one scan gathers in v[1..m] the items not above a pivot that never rises, and
  // each time m reaches 2k, encontraPivo cuts them back to the k smallest (m = k again); the
  // candidates are then ordered by ordena. When 2k >= n, ordena over the whole array.
  static void tevosortParcial(cap4::Item<T>** v, int n, int k);

  // Rearranges v[esq..dir] around the item at (esq + dir) / 2 when the call begins: no item of
  // v[esq..j] is greater than it, none of v[i..dir] smaller, and v[j+1] equals it when
  // i = j + 2. The scans stop at items equal to the pivot. Needs 1 <= esq <= dir.
  static LimitesParticao particao(cap4::Item<T>** v, int esq, int dir);
  // Partial quicksort of v[esq..dir]: v[esq..esq+k-1] ends holding the k smallest, ascending; it
  // goes on into a right part only while the left part holds fewer than k items, counting from
  // that part's own start. Needs 1 <= esq <= dir, k >= 1.
  static void ordena(cap4::Item<T>** v, int esq, int dir, int k);
  // Selection in place: v[k] ends holding the item a full sort of v[esq..dir] puts there, with
  // no greater item before it and no smaller one after. Needs 1 <= esq <= k <= dir.
  static void encontraPivo(cap4::Item<T>** v, int esq, int dir, int k);

 private:
  // Brings k within 1..n; false when there is nothing to do (n < 1 or k < 1).
  static bool limitaK(int n, int& k) {
    if (n < 1 || k < 1) return false;
    if (k > n) k = n;
    return true;
  }
};

template <typename T>
void OrdenacaoParcial<T>::selecaoParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  for (int i = 1; i <= k; ++i) {  // v[1..i-1] holds the i - 1 smallest, ascending
    int p = i;
    for (int j = i + 1; j <= n; ++j)  // v[p] is the first least of v[i..j-1]
      if (v[j]->compara(v[p]) < 0) p = j;
    std::swap(v[i], v[p]);
  }
}

template <typename T>
void OrdenacaoParcial<T>::insercaoParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  // Before step i, v[1..min(i-1, k)] holds the least of the first i - 1 items, ascending.
  for (int i = 2; i <= n; ++i) {
    cap4::Item<T>* x = v[i];
    int j = i <= k ? i - 1 : k;
    v[0] = x;  // x does not come before itself, so the scan stops at slot 0 at the latest
    while (x->compara(v[j]) < 0) {
      v[j + 1] = v[j];
      --j;
    }
    v[j + 1] = x;
  }
}

template <typename T>
void OrdenacaoParcial<T>::insercaoParcial2(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  // Before step i, v[1..min(i-1, k)] holds the least of the first i - 1 items, ascending.
  for (int i = 2; i <= n; ++i) {
    cap4::Item<T>* x = v[i];
    int j = i - 1;
    if (i > k) {
      j = k;
      // The item about to leave v[1..k] takes x's slot, so nothing is lost.
      if (x->compara(v[k]) < 0) v[i] = v[k];
    }
    v[0] = x;
    while (x->compara(v[j]) < 0) {
      if (j < k) v[j + 1] = v[j];
      --j;
    }
    if (j < k) v[j + 1] = x;
  }
}

template <typename T>
void OrdenacaoParcial<T>::heapsortParcial(cap4::Item<T>** v, int n, int k) {
  static_assert(std::is_same<T, int>::value, "FPHeapMin holds Item<int> only");
  if (!limitaK(n, k)) return;
  FPHeapMin heap(v, n);
  heap.constroi();
  for (int m = n; m > n - k; --m) {  // v[1..m] a heap; v[m+1..n] the n - m least, largest first
    std::swap(v[1], v[m]);
    heap.refaz(1, m - 1);
  }
}

template <typename T>
void OrdenacaoParcial<T>::quicksortParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  ordena(v, 1, n, k);
}

template <typename T>
void OrdenacaoParcial<T>::tevosortParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  if (k >= n - k) {
    ordena(v, 1, n, k);
    return;
  }
  encontraPivo(v, 1, k, k);
  cap4::Item<T>* x = v[k];
  int m = k;
  // v[1..k] holds k items not above x; v[k+1..m] further candidates; v[m+1..i-1] items that
  // can no longer be among the k smallest.
  for (int i = k + 1; i <= n; ++i) {
    if (v[i]->compara(x) > 0) continue;
    std::swap(v[++m], v[i]);
    // Only a taken item changes m, so only then can the region have reached 2k.
    if (m == 2 * k) {
      encontraPivo(v, 1, m, k);
      x = v[k];
      m = k;
    }
  }
  ordena(v, 1, m, k);
}

template <typename T>
LimitesParticao OrdenacaoParcial<T>::particao(cap4::Item<T>** v, int esq, int dir) {
  assert(1 <= esq && esq <= dir);
  int i = esq;
  int j = dir;
  cap4::Item<T>* x = v[(esq + dir) / 2];
  // The scans need no bounds: the first pass stops at the pivot, later ones at the items just
  // exchanged.
  do {  // no item of v[esq..i-1] is above x, none of v[j+1..dir] below it
    while (x->compara(v[i]) > 0)
      ++i;
    while (x->compara(v[j]) < 0)
      --j;
    if (i <= j) std::swap(v[i++], v[j--]);
  } while (i <= j);
  return {i, j};
}

template <typename T>
void OrdenacaoParcial<T>::ordena(cap4::Item<T>** v, int esq, int dir, int k) {
  assert(1 <= esq && esq <= dir && k >= 1);
  for (;;) {
    const LimitesParticao p = particao(v, esq, dir);
    const bool esquerda = esq < p.j;
    const bool direita = p.j - esq < k - 1 && p.i < dir;
    if (esquerda && direita) {
      // The parts are disjoint, so the order they are done in changes nothing.
      if (p.j - esq < dir - p.i) {
        ordena(v, esq, p.j, k);
        esq = p.i;
      } else {
        ordena(v, p.i, dir, k);
        dir = p.j;
      }
    } else if (esquerda) {
      dir = p.j;
    } else if (direita) {
      esq = p.i;
    } else {
      return;
    }
  }
}

template <typename T>
void OrdenacaoParcial<T>::encontraPivo(cap4::Item<T>** v, int esq, int dir, int k) {
  assert(1 <= esq && esq <= k && k <= dir);
  for (;;) {  // the item that belongs at k lies in v[esq..dir]
    const LimitesParticao p = particao(v, esq, dir);
    if (p.j >= k) {
      dir = p.j;
    } else if (p.i <= k) {
      esq = p.i;
    } else {
      return;  // j < k < i: v[k] equals the pivot
    }
  }
}

}  // namespace cap4_ordenacaointerna

#endif
